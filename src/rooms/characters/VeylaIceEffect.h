#pragma once

#include "engine/world/Component.h"

class Animator;

/// Makes a short-lived effect beside an object when a character's state graph asks for one.
class VeylaIceEffect : public Component {
public:
    static void Describe(TypeBuilder<VeylaIceEffect>& type);

    void SetFSM(const Ref<Animator>& fsm) { myFsm = fsm; }
    /// A delayed effect is dropped if the graph has moved on by then.
    void CreateIceEffect(const Ref<SceneObject>& parentObj);

private:
    Routine CreateAfterDelay(Ref<SceneObject> parentObj);
    void CreateBeside(const SceneObject& object) const;

    Ref<SceneObject> effectPrefab;
    float delay = 0;
    float lifeTime = 3;
    Ref<Animator> myFsm;
};
