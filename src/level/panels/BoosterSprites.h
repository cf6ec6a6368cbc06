/*
 * Keeps one sprite reference per booster kind with the lookup beside them, so that a panel can
 * embed the set.
 */
#pragma once

#include "engine/widgets/Image.h"
#include "level/Boosters.h"

/// A picture for each booster.
struct BoosterSprites {
    static void Describe(TypeBuilder<BoosterSprites>& type);

    AssetRef<Sprite> GetSprite(Boosters::Kind kind) const;

    AssetRef<Sprite> hammerSprite;
    AssetRef<Sprite> colorBombSprite;
    AssetRef<Sprite> directionalSprite;
    AssetRef<Sprite> bombSprite;
};
