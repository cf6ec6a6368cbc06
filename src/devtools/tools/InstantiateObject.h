#pragma once

#include "engine/world/Component.h"

/// A comparison bed for animated instances: each click on something places the next template, or a copy of a mesh
/// animation, where it landed.
class InstantiateObject : public Component {
public:
    static void Describe(TypeBuilder<InstantiateObject>& type);

    void SetInstance(const std::string& type) { _instance = type; }
    void Reset();
    void CreateGrid();
    /// What a click on that point places.
    Ref<SceneObject> PlaceAt(Vec3 point);
    int AnimatorIndex() const { return _animatorIndex; }

    std::vector<std::string> VantleAnimator;
    Ref<SceneObject> MAnimator;
    Ref<SceneObject> Parent;

private:
    void OnStart() override;
    void OnFrame() override;
    Ref<SceneObject> CopyMeshAnimation(Vec3 point);

    std::string _instance = "VantleAnimator";
    int _animatorLength = 0;
    int _animatorIndex = 0;
};
