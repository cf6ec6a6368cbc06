/*
 * Runs one blast from start to end. On waking it takes a hold on the board, and on starting it
 * blocks the owner's tiles and raises the owner's blast count. Its trigger listener then reports
 * cells, which get snow, and tiles, which are destroyed. The end of the animation destroys the
 * object, and OnDestroy undoes the block, the count and the hold.
 */
#include "features/covers/iceblasts/IceBlastEffect.h"

#include "board/effects/TilesTriggerListener.h"
#include "board/tiles/TilesInteractionSystem.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "features/covers/iceblasts/IceBlastTile.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileKinds.h"

REGISTER_TYPE(IceBlastEffect, Component);

namespace {

constexpr std::string_view blastState = "IceBlastEffect";

}  // namespace

void IceBlastEffect::Describe(TypeBuilder<IceBlastEffect>& type) {
    type.Field("triggerListener", &IceBlastEffect::triggerListener)
        .Field("rotationAnimSpeedFactor", &IceBlastEffect::rotationAnimSpeedFactor)
        .Method("OnEffectAnimFinished", &IceBlastEffect::OnEffectAnimFinished);
}

void IceBlastEffect::OnWake() {
    hold.emplace();  // given back, with a settle check, whenever the blast goes
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        // The factor scales the speed the state already has: a speed of 1.5 with a factor of 2
        // gives 3.
        animator->SetStateSpeed(blastState, animator->StateSpeed(blastState) * rotationAnimSpeedFactor);
    }
}

void IceBlastEffect::OnStart() {
    if (triggerListener) {
        triggerListener->OnBoardPieceEntered.Subscribe(this, &IceBlastEffect::OnBoardPieceEntered);
        triggerListener->OnTileEntered.Subscribe(this, &IceBlastEffect::OnTileEntered);
    }
    // The owner is assigned by SetOff after it has instantiated the blast, so the work that needs
    // it is done here and not in OnWake.
    if (!owner) return;
    owner->BlockTilesInDiamond();
    ++owner->ownedEffects;
    maxSnowLayersAllowed = owner->maxSnowLayersAllowed;
}

void IceBlastEffect::OnDestroy() {
    // Blasts of one owner can overlap, and the tiles stay blocked until the last has gone: with
    // two running, the first to end brings the count to 1 and frees nothing.
    if (owner && owner->IsAlive() && --owner->ownedEffects == 0) owner->UnblockTiles();
    if (triggerListener) {
        triggerListener->OnBoardPieceEntered.UnsubscribeAll(this);
        triggerListener->OnTileEntered.UnsubscribeAll(this);
    }
    hold.reset();
}

void IceBlastEffect::OnEffectAnimFinished() { Object().Destroy(); }

void IceBlastEffect::OnBoardPieceEntered(Match3BoardPiece& boardPiece) {
    // The volume can meet a cell more than once in a sweep; the list keeps one blast from adding a
    // second layer there.
    if (std::ranges::find(boardPiecesToCreateOn, &boardPiece) != boardPiecesToCreateOn.end()) return;
    boardPiecesToCreateOn.emplace_back(&boardPiece);
    CreateSnowTile(boardPiece);
}

void IceBlastEffect::OnTileEntered(NormalTile& tile) {
    if (!tile.HasTag(TilesInteractionTag::NotIceBlastTarget)) tile.Destroy();
}

void IceBlastEffect::CreateSnowTile(Match3BoardPiece& boardPiece) {
    if (dynamic_cast<EmptyBoardPiece*>(&boardPiece)) return;
    const Ref<NormalTile> tile = boardPiece.Tile();
    // Snow below the limit grows by one layer and stays in place: with a limit of 3, two layers
    // become three. Snow at the limit goes on to the tests below.
    if (TileLayers* snow = AnswersOf<TileLayers>(tile, TileSpawnType::SnowTile);
        snow && snow->NumLayers() < maxSnowLayersAllowed) {
        snow->SetNumLayers(snow->NumLayers() + 1);
        return;
    }
    // A tile in the middle of a swap is left alone, and so is one with neither of the two tags. A
    // cell without a tile passes and simply receives snow.
    if (tile && (tile->isTileSwitching || (!tile->HasTag(TilesInteractionTag::IceBlastSnow) &&
                                           !tile->HasTag(TilesInteractionTag::NotSpecial)))) {
        return;
    }
    if (tile) tile->Destroy();
    Match3BoardRenderer::Instance()->SpawnSpecificTileAt(boardPiece.BoardPosition(), TileType(TileSpawnType::SnowTile),
                                                         TileColorType::None);
}
