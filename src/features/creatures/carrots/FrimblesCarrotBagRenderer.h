#pragma once

#include "engine/world/Component.h"

class Animator;

/// The carrot basket's look: open while it has carrots to give, shaken by each hit.
class FrimblesCarrotBagRenderer : public Component {
public:
    static void Describe(TypeBuilder<FrimblesCarrotBagRenderer>& type);

    void OpenBasket(bool open);
    void HitBasket();
    bool IsOpen() const { return isOpen; }

    Ref<Animator> basketAnimator;
    Ref<SceneObject> hitParticles;
    /// The seconds that a hit's effect lives.
    float delatyToDestroy = 2;
    bool isOpen = true;

protected:
    void OnStart() override;
};
