/*
 * Grows a freezer into neighbouring cells and takes it off the board when it is destroyed. Each
 * freezer registers with the shared FreezerController, which refreshes the target lists and then
 * calls Replicate on the one it chose. Replicate relies on that order, as it picks from the lists
 * without checking the cells again.
 */
#include "features/covers/freezer/FreezerTile.h"

#include <algorithm>

#include "board/level_text/LevelGrammar.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "config/SonvardEvents.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "features/covers/freezer/FreezerController.h"

REGISTER_TYPE(FreezerTile, BlockerTile);

namespace {

const GrammarEntry freezerCode{TileCodeRow{.code = 14, .kind = TileSpawnType::FreezerTile, .isColorless = true}};
const SoundRow freezerGrows{FreezerTile::OnFreezerTileCreated, GameConstants::SonvardEvents::Blocker5CreateSfx};
const SoundRow shatters{FreezerTile::OnFreezerTileDestroyed, GameConstants::SonvardEvents::RadiusbombDestroySfx};

/// The vine's picture points up.
float VineAngle(BoardCoord step) {
    // A step of one column to the left gives 90, to the right 270, one row down 180 and one row up
    // 0. The column is tested first, so a step that changes both would point sideways.
    if (step.col != 0) return step.col < 0 ? 90 : 270;
    return step.row > 0 ? 180 : 0;
}

}  // namespace

void FreezerTile::Describe(TypeBuilder<FreezerTile>& type) {
    type.Field("customInvalidReplicationBoardPieces", &FreezerTile::customInvalidReplicationBoardPieces)
        .Field("animator", &FreezerTile::animator)
        .Field("tileVineAnimator", &FreezerTile::tileVineAnimator)
        .Field("delayDestruction", &FreezerTile::delayDestruction);
}

void FreezerTile::InitComponent() {
    BlockerTile::InitComponent();
    // The first freezer creates the controller, whose OnWake must have set the instance by the
    // next line.
    if (!FreezerController::Instance()) Match3BoardGameLogic::Instance()->Object().AddComponent<FreezerController>();
    FreezerController::Instance()->Add(*this);
}

void FreezerTile::ShowStartAnim() { animator->SetTrigger("Create"); }

void FreezerTile::TileDestroy(bool /*useEffect*/) {
    OnFreezerTileDestroyed.Raise(*this);
    // Taken off the list now rather than after the delay, so a dying freezer can't be chosen to
    // spread.
    FreezerController::Instance()->ReportDestroyed(*this);
    // Matches beside it during the delay no longer reach it.
    neighbours->ListenNeighborMatches(false);
    animator->SetTrigger("Destroy");
    StartRoutine(DelayedDestroy(delayDestruction));
}

void FreezerTile::OnDestroy() {
    // Covers a freezer that goes without TileDestroy; after a ReportDestroyed there is nothing
    // left to remove. The controller may already have gone.
    if (const Ref<FreezerController> controller = FreezerController::Instance()) controller->Remove(*this);
    BlockerTile::OnDestroy();
}

bool FreezerTile::IsSpecialTile(const Ref<NormalTile>& target) {
    return target && (target->IsTriggerTile() || target->Class().IsA(TileSpawnType::SunTile));
}

void FreezerTile::RefreshValidIndexList() {
    validReplicationList.clear();
    validReplicationListSpecial.clear();
    for (const Ref<Match3BoardPiece>& cell : neighbours->Cells()) {
        // An empty cell is not special, so it goes on the ordinary list, which is used before the
        // special one.
        if (cell->IsBlocked() || !CanReplicateOverBoardPiece(*cell)) continue;
        (IsSpecialTile(cell->Tile()) ? validReplicationListSpecial : validReplicationList).push_back(cell);
    }
}

bool FreezerTile::CanReplicateOverBoardPiece(const Match3BoardPiece& targetBoardPiece) const {
    const auto isOfItsClass = [&](const Ref<Match3BoardPiece>& cell) {
        // Cells are compared by the identity of their type, so one listed piece rules out all of
        // its type.
        return &cell->Type() == &targetBoardPiece.Type();
    };
    if (targetBoardPiece.IsEmpty() || std::ranges::any_of(customInvalidReplicationBoardPieces, isOfItsClass)) {
        return false;
    }
    const Ref<NormalTile> tile = targetBoardPiece.Tile();
    // A cell without a tile can be overgrown. A tile must be at rest and unmatched, so that none
    // is replaced while it falls or is being cleared.
    return !tile || (tile->IsAtRest() && !tile->IsMatched() && !tile->IsBrimora() &&
                     tile->HasTag(TilesInteractionTag::NotSpecial));
}

void FreezerTile::Replicate() {
    // At least one of the two lists must hold a cell.
    const Ref<Match3BoardPiece> target =
        Random::Pick(validReplicationList.empty() ? validReplicationListSpecial : validReplicationList);
    // Kept before the new freezer is spawned into the same cell, after which the cell may no
    // longer lead to the old tile.
    const Ref<NormalTile> overgrown = target->Tile();
    const Ref<FreezerTile> newFreezerTile = boardRenderer->SpawnSpecificTileAt<FreezerTile>(target->BoardPosition());
    SpawnMovingVine(*newFreezerTile);
    OnFreezerTileCreated.Raise(*newFreezerTile);
    if (overgrown) {
        overgrown->DisableTileLogic();
        // The object is removed directly, without going through the tile's own Destroy.
        overgrown->Object().Destroy();
    }
    // The spread comes after the board has settled, and the new tile changes it again.
    Match3BoardGameLogic::Instance()->UnsettleBoard();
}

void FreezerTile::SpawnMovingVine(const FreezerTile& newFreezerTile) {
    const Ref<SceneObject> pivot = tileVineAnimator ? tileVineAnimator->Object().Parent() : nullptr;
    if (!pivot) return;
    // The vine belongs to the old freezer and points at the new one: from row 4, column 2 to row
    // 4, column 3 the step is one column right, so the pivot turns to 270.
    const BoardCoord step = newFreezerTile.BoardPiece()->BoardPosition() - BoardPiece()->BoardPosition();
    pivot->SetLocalEulerAngles({0, 0, VineAngle(step)});
    tileVineAnimator->SetTrigger("SpawnVine");
}
