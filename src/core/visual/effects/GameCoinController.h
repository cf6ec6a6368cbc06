#pragma once

#include "engine/world/Component.h"

/// A coin on its way to the level's coin counter.
class GameCoinController : public Component {
public:
    static void Describe(TypeBuilder<GameCoinController>& type);

    void UpdateAlpha(float value);

    Vec3 targetScale{1};
};
