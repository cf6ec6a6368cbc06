#pragma once

#include "engine/world/Component.h"

class NormalTile;

/// What the running creature of a carrot basket does to the tiles it touches.
class FrimblesCarrotCollision : public Component {
public:
    static bool IsValidTarget(const Ref<NormalTile>& targetTile);

    void OnTriggerEnter(Collider& other) override;
};
