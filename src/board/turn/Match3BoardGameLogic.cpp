/*
 * Loads a level's board, switches it on and off, and takes a swap from request to result. `OnWake`
 * loads, `InitComponent` subscribes and leaves the board disabled, and `StartGame` enables it, in
 * that order. `TryToMoveTile` only starts an animation; its end leads to
 * `OnTilesSwitchAnimFinished`, which commits the swap, searches for matches and decides whether it
 * stands. Destroyed matches and tiles that stop moving both ask for a settle check.
 */
#include "board/turn/Match3BoardGameLogic.h"

#include "board/BoardHost.h"
#include "board/goals/ScoreSystem.h"
#include "board/level_text/LevelData.h"
#include "board/level_text/LevelValidator.h"
#include "board/moves/PossibleMatchesController.h"
#include "board/spawning/TileSpawnerBehavior.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/view/Match3BoardAnimations.h"
#include "board/view/Match3BoardRenderer.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

REGISTER_TYPE(Match3BoardGameLogic, Component);

namespace {

void SetSwitching(NormalTile& a, NormalTile& b, bool isSwitching) {
    a.isTileSwitching = isSwitching;
    b.isTileSwitching = isSwitching;
}

/// Leaves the grid alone if either tile has been lost during the animation.
void CommitSwap(NormalTile& src, NormalTile& dst) {
    if (src.IsInPlace() && dst.IsInPlace()) BoardData::SwitchTiles(src, dst);
}

}  // namespace

void Match3BoardGameLogic::Describe(TypeBuilder<Match3BoardGameLogic>& type) {
    type.Field("boardAnimations", &Match3BoardGameLogic::boardAnimations)
        .Field("boardVisualContainer", &Match3BoardGameLogic::boardVisualContainer)
        .Field("gameCamera", &Match3BoardGameLogic::gameCamera)
        .Field("freeFallInitialDelay", &Match3BoardGameLogic::freeFallInitialDelay)
        .Field("freeFallMatchDelay", &Match3BoardGameLogic::freeFallMatchDelay)
        .Field("OnWinPending", &Match3BoardGameLogic::OnWinPending)
        .Field("OnFreeFall", &Match3BoardGameLogic::OnFreeFall)
        .Field("OnFreeFallFinished", &Match3BoardGameLogic::OnFreeFallFinished)
        .Field("OnWinFinished", &Match3BoardGameLogic::OnWinFinished)
        .Field("OnLosePending", &Match3BoardGameLogic::OnLosePending)
        .Field("OnLoseFinished", &Match3BoardGameLogic::OnLoseFinished);
}

TileMoveDirection Match3BoardGameLogic::GetTileMoveDirection(Vec2 swipeTotalAmount) {
    // The longer axis decides and a tie goes to the horizontal: (3, -3) is Right and (-2, 5) is
    // Top. A swipe of zero also comes out as Right, so callers must rule that out first.
    if (std::abs(swipeTotalAmount.x) >= std::abs(swipeTotalAmount.y)) {
        return swipeTotalAmount.x >= 0 ? TileMoveDirection::Right : TileMoveDirection::Left;
    }
    return swipeTotalAmount.y >= 0 ? TileMoveDirection::Top : TileMoveDirection::Bottom;
}

std::int64_t Match3BoardGameLogic::TimeDaysSinceBaseUtc() {
    using namespace std::chrono;
    constexpr sys_days baseDate = 2013y / January / 1;
    // Whole days only: noon UTC on 2 January 2013 gives 1.
    return duration_cast<days>(Time::UtcNow() - baseDate).count();
}

std::string Match3BoardGameLogic::GetLevelIndexByGroup(int level) {
    constexpr int levelsInFirstGroup = 285;
    // Numbering starts again after the first group: 285 stays "285", 286 becomes "1" and 300
    // becomes "15". The result alone therefore does not identify a level.
    return std::to_string(level > levelsInFirstGroup ? level - levelsInFirstGroup : level);
}

void Match3BoardGameLogic::OnWake() {
    instance = this;
    Physics::ReportLayersLast(LayerMask::Of("BoardPiece"));  // a sweep meets a tile before the cell under it
    if (const Ref<SceneObject> cameraObject = SceneObject::Find("EffectsCamera")) {
        effectsCamera = cameraObject->GetComponent<Camera>();
    }
    level = BoardHost::Current().CurrentLevelData();
    // With a missing or faulty level, waking ends here and the renderer, the board and both
    // conditions stay unset. Methods that use them must not run then, which is why `InitComponent`
    // and `StartGame` ask `HasLevel` first.
    if (const auto fault = level ? LevelValidator::FindFault(*level) : "There is no level to load") {
        Log::Error("[Match3BoardGameLogic] {}", *fault);
        return;
    }
    LoadLevel();
}

void Match3BoardGameLogic::LoadLevel() {
    // The search starts at the parent, if there is one, so that a level placed beside this object
    // is found too.
    const SceneObject& surroundings = Object().Parent() ? *Object().Parent() : Object();
    boardRenderer = surroundings.GetComponentInChildren<Match3BoardRenderer>();
    if (boardRenderer) {
        const std::string& name = boardRenderer->Object().Name();
        Log::Info("[Match3BoardGameLogic] Level already found in the scene! Loading that one: {}", name);
        defaultLevelLoaded = Strings::Contains(Strings::ToLower(name), "default");
    } else {
        boardRenderer = QuillaryAssetBundleManager::Instance()
                            ->InstantiateAsset("level", boardVisualContainer)
                            ->GetComponent<Match3BoardRenderer>();
    }
    // Woken before its board and level properties are read below.
    boardRenderer->Wake();
    boardAnimations->boardRenderer = boardRenderer;
    boardData = boardRenderer->Board();
    matchesFinder.SetBoard(boardData);
    winConditions = boardRenderer->levelPropsInstance->winConditions;
    loseConditions = boardRenderer->levelPropsInstance->loseConditions;
}

void Match3BoardGameLogic::InitComponent() {
    if (!HasLevel()) return;
    boardRenderer->InitComponent();
    boardAnimations->InitComponent();
    Object().AddComponent<InGameSoundEventsHandler>();
    boardAnimations->OnTilesSwitchAnimFinished.Subscribe(this, &Match3BoardGameLogic::OnTilesSwitchAnimFinished);
    AbstractTile::OnTileMovingChanged.Subscribe(this, &Match3BoardGameLogic::OnTileMovingChanged);
    loseConditions->OnLoseChecked.Subscribe(this, &Match3BoardGameLogic::OnLoseChecked);
    winConditions->OnWinChecked.Subscribe(this, &Match3BoardGameLogic::OnWinChecked);
    SetBoardEnabledState(false);
}

void Match3BoardGameLogic::StartGame() {
    if (!HasLevel()) return;
    Log::Info("[Match3BoardGameLogic] StartGame called...");
    isGameOver = false;
    SetBoardEnabledState(true);
    OnStartGame.Raise();
    // A board on which no tile moves sends no `OnTileMovingChanged`, so the first check is asked
    // for here.
    TryCheckStableBoard();
}

// Calls must alternate between off and on, because each moves the hint count by one: two disables
// in a row would need two enables. The disable in `InitComponent` is paired with the enable in
// `StartGame`.
void Match3BoardGameLogic::SetBoardEnabledState(bool isEnabled) {
    if (const Ref<PossibleMatchesController> hints = PossibleMatchesController::Instance()) {
        hints->SetEnabledCount(hints->EnabledCount() + (isEnabled ? 1 : -1));
    }
    loseConditions->Pause(!isEnabled);
    winConditions->Pause(!isEnabled);
    for (const Ref<Match3BoardPiece>& cell : boardData->Cells()) {
        if (cell->HasTile()) cell->Tile()->SetEnabled(isEnabled);
        if (const auto spawner = cell->GetComponent<TileSpawnerBehavior>()) spawner->SetEnabled(isEnabled);
    }
}

void Match3BoardGameLogic::Pause(bool pause) {
    OnGamePaused.Raise(pause);
    // Once the game is over the lose conditions are left alone, so closing a pause cannot set them
    // going again. Listeners still hear of the pause.
    if (!isGameOver) loseConditions->Pause(pause);
}

bool Match3BoardGameLogic::TryToMoveTile(const Ref<NormalTile>& tile, TileMoveDirection moveDirection) {
    if (!tile || !tile->BoardPiece()) return false;
    BoardCoord target = tile->BoardPiece()->BoardPosition();
    // At the edge the clamp leads back to the tile's own cell: from column 0, a move to the left
    // stays in column 0. Source and target are then the same tile, which the other overload
    // refuses.
    target.OffsetByAndClamp(OffsetOf(moveDirection), boardData->NumRows() - 1, boardData->NumColumns() - 1);
    return TryToMoveTile(tile, boardData->At(target).Tile());
}

bool Match3BoardGameLogic::TryToMoveTile(const Ref<NormalTile>& srcTile, const Ref<NormalTile>& dstTile) {
    if (!srcTile || !dstTile || srcTile == dstTile) return false;
    // Raised before the checks, so listeners also hear of attempts that are refused, and anything
    // they change is taken into account below.
    OnTryingToSwitchTiles.Raise(*srcTile, *dstTile);
    if (!srcTile->IsOnItsCell() || !dstTile->IsOnItsCell() || !CanMoveTile(*srcTile, dstTile->BoardPiece())) {
        return false;
    }
    OnUserStartedTilesSwitch.Raise(*srcTile, *dstTile);
    srcTile->RaiseEventTileTappedFirst();
    // The mark stays on until the outcome is known, and for a failed swap until the tiles have
    // moved back.
    SetSwitching(*srcTile, *dstTile, true);
    boardAnimations->SwitchTilesAnim(true, *srcTile, *dstTile);
    return true;
}

bool Match3BoardGameLogic::CanMoveTile(const NormalTile& tile, const Ref<Match3BoardPiece>& targetBoardPiece) const {
    // Both tiles must agree, each to the other's cell; an empty target cell refuses the swap.
    return targetBoardPiece && targetBoardPiece->HasTile() && tile.CanMoveAt(targetBoardPiece) &&
           targetBoardPiece->Tile()->CanMoveAt(tile.BoardPiece());
}

void Match3BoardGameLogic::OnTilesSwitchAnimFinished(NormalTile& srcTile, NormalTile& dstTile) {
    // The grid has to hold the swapped tiles before the search, or `FindMatches` would judge the
    // old arrangement.
    CommitSwap(srcTile, dstTile);
    // A match that includes neither swapped tile does not make the swap good, but it is still
    // destroyed at the end of this method.
    const bool hasMatched = matchesFinder.FindMatches() && (srcTile.IsMatched() || dstTile.IsMatched());
    if (hasMatched) {
        SetSwitching(srcTile, dstTile, false);
        OnUserTilesSwitchGood.Raise(srcTile, dstTile);
        loseConditions->NewMove();
        srcTile.RaiseEventSwitchSuccess(dstTile);
        dstTile.RaiseEventSwitchSuccess(srcTile);
    } else if (srcTile.switchBackOnMatchFail && dstTile.switchBackOnMatchFail) {
        SwitchBack(srcTile, dstTile);
    } else {
        // A combination: the special tiles spend the move themselves.
        SetSwitching(srcTile, dstTile, false);
    }
    DestroyLastFoundMatches();
}

void Match3BoardGameLogic::SwitchBack(NormalTile& srcTile, NormalTile& dstTile) {
    OnUserTilesSwitchBad.Raise(srcTile, dstTile);
    // The grid already holds the swapped pair, so committing the same swap again restores it. The
    // callback holds its own Refs and does not depend on the references passed in here.
    boardAnimations->SwitchTilesAnim(false, srcTile, dstTile, [src = Ref(srcTile), dst = Ref(dstTile)] {
        // A tile that has lost its partner is left off its cell, and gravity brings it home.
        CommitSwap(*src, *dst);
        SetSwitching(*src, *dst, false);
    });
    srcTile.RaiseEventSwitchBackOnFail(dstTile);
    dstTile.RaiseEventSwitchBackOnFail(srcTile);
}

void Match3BoardGameLogic::DestroyLastFoundMatches() {
    // A copy, since what a tile sets off may search the board again.
    const TileList batch = matchesFinder.LastFoundMatches();
    // Destroying one tile may take a later one of the batch with it, hence the test of each.
    for (const Ref<NormalTile>& tile : batch)
        if (tile) tile->Destroy();
    matchesFinder.ForgetAnnouncedMatches();
    if (batch.empty()) return;
    // One step for the whole batch, however many matches it holds. It comes before the event
    // because the combo sound reads the multiplier.
    ScoreSystem::Instance()->IncreaseMultiplier();
    OnDestroyLastFoundMatches.Raise();
    TryCheckStableBoard();
}

void Match3BoardGameLogic::OnTileMovingChanged(NormalTile& tile) {
    if (!tile.IsMoving()) TryCheckStableBoard();
}

std::shared_ptr<TileSpawnRule> Match3BoardGameLogic::AddToImmediateSpawnList(const RuleEntry& entry,
                                                                             int numberOfExecutions) {
    const auto rule = std::make_shared<TileSpawnRule>(RuleEntries{entry});
    rule->numberOfExecutions = numberOfExecutions;
    // The rule is told which list holds it, and the caller shares ownership of it with that list.
    rule->ownerList = &immediateSpawnList;
    return immediateSpawnList.emplace_back(rule);
}

int Match3BoardGameLogic::NumInImmediateSpawnList(TileType tileType) const {
    // Counts rules, not the tiles they will yield: a rule with three executions counts once. Only
    // its first entry is compared, which is the only one that `AddToImmediateSpawnList` puts in.
    return static_cast<int>(std::ranges::count_if(immediateSpawnList, [&](const std::shared_ptr<TileSpawnRule>& rule) {
        return !rule->ruleEntries.empty() && rule->ruleEntries.front().RuleTileType() == tileType;
    }));
}

void Match3BoardGameLogic::DisableLogic(Match3BoardPiece& cell) {
    // A cell that is already listed keeps its entry, so repeated calls add up there instead of
    // starting afresh.
    lockedPieces.try_emplace(cell.BoardPosition(), cell).first->second.DisableLogic();
}

void Match3BoardGameLogic::EnableLogic(Match3BoardPiece& cell) {
    const auto locked = lockedPieces.find(cell.BoardPosition());
    if (locked == lockedPieces.end()) return;
    locked->second.EnableLogic();
    // The entry goes only with the last lock: after two disables, the first enable keeps it and
    // the second removes it. An enable for a cell that is not listed does nothing.
    if (locked->second.LockCount() == 0) lockedPieces.erase(locked);
}
