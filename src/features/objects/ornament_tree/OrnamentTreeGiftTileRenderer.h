#pragma once

#include "engine/world/Component.h"

class Animator;

/// The look of a tree's gift: it shakes open when hit.
class OrnamentTreeGiftTileRenderer : public Component {
public:
    static void Describe(TypeBuilder<OrnamentTreeGiftTileRenderer>& type);

    void GiftMatched();
    const Ref<SceneObject>& DestroyEffect() const { return destroyEffect; }

    /// Shown where the gift opens.
    Ref<SceneObject> destroyEffect;

protected:
    void OnWake() override;

private:
    Ref<Animator> animator;
};
