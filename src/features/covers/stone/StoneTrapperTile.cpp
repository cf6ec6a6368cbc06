/*
 * Plays a stone trap that loses one layer for each hit or neighbouring match. Both ways end in
 * SetNumLayers, which swaps the material, shows the crack and, at no layers, starts the delayed
 * break. The goal hears of the trap through the event raised as its object goes.
 */
#include "features/covers/stone/StoneTrapperTile.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(StoneTrapperTile, BlockerTile);

namespace {

const GrammarEntry trapCode{TileCodeRow{.code = 17, .kind = TileSpawnType::StoneTrapperTile, .isColorless = true}};

}  // namespace

void StoneTrapperTile::Describe(TypeBuilder<StoneTrapperTile>& type) {
    type.Field("numberOfLayers", &StoneTrapperTile::numberOfLayers)
        .Field("tileHitAnimationTrigger", &StoneTrapperTile::tileHitAnimationTrigger)
        .Field("delayBeforeTileDestruction", &StoneTrapperTile::delayBeforeTileDestruction)
        .Field("layerMaterials", &StoneTrapperTile::layerMaterials);
}

void StoneTrapperTile::OnWake() {
    BlockerTile::OnWake();
    animator = GetComponent<Animator>();
    currentNumberOfLayers = numberOfLayers;
}

void StoneTrapperTile::OnDestroy() {
    if (!Scenes::IsUnloading()) OnStoneTileDestroy.Raise(*this);
    BlockerTile::OnDestroy();
}

bool StoneTrapperTile::PreDestroy() {
    // While layers are left, a hit costs one and the answer is false, so the tile stays: from 3
    // layers, hits leave 2, 1 and 0.
    if (currentNumberOfLayers == 0) return BlockerTile::PreDestroy();
    SetNumLayers(currentNumberOfLayers - 1);
    return false;
}

void StoneTrapperTile::SetNumLayers(int value) {
    // Once BreakOpen has marked the tile, further hits change nothing and start no second break.
    if (IsDestroying()) return;
    currentNumberOfLayers = Clamp(value, 0, numberOfLayers);
    if (currentNumberOfLayers < std::ssize(layerMaterials)) {
        tileModelRenderer->SetMaterial(layerMaterials[currentNumberOfLayers]);
    }
    // A full count sets the material only, with no crack or effect.
    if (currentNumberOfLayers == numberOfLayers) return;

    ShowCrack();
    if (currentNumberOfLayers == 0) {
        StartRoutine(BreakOpen());
    } else {
        SpawnDestroyEffect({0, 0, 1});
    }
}

void StoneTrapperTile::ShowCrack() {
    if (animator) animator->SetTrigger(tileHitAnimationTrigger);
}

Routine StoneTrapperTile::BreakOpen() {
    neighbours->ListenNeighborMatches(false);
    SetIsDestroying(true);
    co_await Seconds{delayBeforeTileDestruction};
    TileDestroy(true);
}
