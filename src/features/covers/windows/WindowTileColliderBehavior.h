#pragma once

#include "features/covers/windows/WindowTile.h"

/// One side's sensor of a window, which lines and blasts break as they reach it.
class WindowTileColliderBehavior : public Component {
public:
    static void Describe(TypeBuilder<WindowTileColliderBehavior>& type);

    void OnTriggerEnter(Collider& other) override;

    TriggerSides colliderPos = TriggerSides::Top;

protected:
    void OnWake() override;

private:
    Ref<WindowTile> owner;
};
