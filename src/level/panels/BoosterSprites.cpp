/*
 * Maps a booster kind to its picture through a switch over four sprite references.
 */
#include "level/panels/BoosterSprites.h"

#include "engine/Engine.h"

void BoosterSprites::Describe(TypeBuilder<BoosterSprites>& type) {
    type.Field("hammerSprite", &BoosterSprites::hammerSprite);
    type.Field("colorBombSprite", &BoosterSprites::colorBombSprite);
    type.Field("directionalSprite", &BoosterSprites::directionalSprite);
    type.Field("bombSprite", &BoosterSprites::bombSprite);
}

AssetRef<Sprite> BoosterSprites::GetSprite(Boosters::Kind kind) const {
    switch (kind) {
        case Boosters::Kind::Hammer: return hammerSprite;
        case Boosters::Kind::ColorBomb: return colorBombSprite;
        case Boosters::Kind::Directional: return directionalSprite;
        // Bomb leaves the switch for the last return, which also covers a value outside the enum,
        // so that every path returns a sprite.
        case Boosters::Kind::Bomb: break;
    }
    return bombSprite;
}
