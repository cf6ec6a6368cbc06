/*
 * Sends lines along a row, a column or both, gathers what they touch and destroys it once the last
 * line has ended. TileDestroy leads to StartDirectionalDestroy, whose lines report tiles and cells
 * through trigger callbacks; numEffectsFinished counts the lines still under way, and at zero
 * DestroyTilesAfterDelay applies the hits. Swapped with another line destroyer, the tile becomes a
 * cross; with a bomb, it runs the same sequence twice, first for the row and then for the column.
 * The lists must be emptied between those two passes, which DestroyHits does.
 */
#include "board/special_tiles/DirectionalDestroyTile.h"

#include "board/effects/CrossBombCombineVisualEffect.h"
#include "board/grid/LayeredBoardPiece.h"
#include "board/special_tiles/BombTile.h"
#include "board/special_tiles/ColorBombTile.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

REGISTER_TYPE(DirectionalDestroyTile, ColoredTriggerTile);
REGISTER_TYPE(RowDestroyTile, DirectionalDestroyTile);
REGISTER_TYPE(ColumnDestroyTile, DirectionalDestroyTile);
REGISTER_TYPE(CrossDestroyTile, DirectionalDestroyTile);

namespace {

// Degrees clockwise from the right.
constexpr float rightAngle = 0;
constexpr float downAngle = 90;
constexpr float leftAngle = 180;
constexpr float upAngle = 270;

constexpr float mergeSeconds = 0.2f;

}  // namespace

void DirectionalDestroyTile::Describe(TypeBuilder<DirectionalDestroyTile>& type) {
    type.Field("tilesDestroyEffectTemplate", &DirectionalDestroyTile::tilesDestroyEffectTemplate)
        .Field("bombCombineDestroyEffectTemplate", &DirectionalDestroyTile::bombCombineDestroyEffectTemplate)
        .Field("bombCombinedTileEffectTemplate", &DirectionalDestroyTile::bombCombinedTileEffectTemplate)
        .Field("additionalChildAnimationComponent", &DirectionalDestroyTile::additionalChildAnimationComponent)
        .Field("parentDestroyAnimationName", &DirectionalDestroyTile::parentDestroyAnimationName)
        .Field("childIdleAnimationName", &DirectionalDestroyTile::childIdleAnimationName)
        .Field("childDestroyAnimationName", &DirectionalDestroyTile::childDestroyAnimationName);
}

void DirectionalDestroyTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    if (additionalChildAnimationComponent) additionalChildAnimationComponent->Play(childIdleAnimationName);
}

void DirectionalDestroyTile::OnDestroy() {
    // Drops the column entries even if the tile goes away before its column pass could end.
    columnBlocks.clear();
    NormalTile::OnDestroy();
}

void DirectionalDestroyTile::TileDestroy(bool useEffect) {
    CheckForSpawnPatterns();
    // Read from the template, as no line has been spawned yet; it serves for settings only.
    const Ref<WinterchillEffect> lineSettings = tilesDestroyEffectTemplate->GetComponent<WinterchillEffect>();
    if (!useEffect) return lineSettings->waitBetweenTiles ? Fizzle() : NormalTile::TileDestroy(false);

    // BreakIntoFragments below takes its lifetime from destroyEffect, so the line's settings stand
    // in when no effect was spawned.
    if (!SpawnDestroyEffect({0, 0, breakEffectZOffset})) destroyEffect = lineSettings;
    TriggerTileAbility(*lineSettings);
    // StartCombineWithBombEffect clears this flag, so a tile merged with a bomb shows neither
    // fragments nor its own animation.
    if (useDestroyEffect) {
        SetModelActive(true);
        BreakIntoFragments();
        PlayDestroyAnimation();
    }
    if (IsBrimora()) freezeEffect->Destroy();
}

void DirectionalDestroyTile::TriggerTileAbility(const WinterchillEffect& lineSettings) {
    StartDirectionalDestroy();
    StartRoutine(lineSettings.waitBetweenTiles ? DelayedTileRelease(lineSettings.destroyTileTime) : DelayedDestroy());
}

void DirectionalDestroyTile::PlayDestroyAnimation() {
    if (const Ref<ClipPlayer> clips = GetComponent<ClipPlayer>()) {
        clips->Play(parentDestroyAnimationName);
    } else if (const Ref<Animator> animator = GetComponent<Animator>()) {
        animator->SetTrigger("destroy");
    }
    if (additionalChildAnimationComponent) additionalChildAnimationComponent->Play(childDestroyAnimationName);
}

void DirectionalDestroyTile::StartDirectionalDestroy() {
    Vibrate();
    cachedCollider->SetEnabled(false);
    const BoardCoord position = BoardPiece()->BoardPosition();
    // The tests are negated so that Cross passes both and sends lines all four ways.
    if (direction != Direction::Vertical) LaunchLines(position.col, Board()->NumColumns(), leftAngle, rightAngle);
    if (direction != Direction::Horizontal) LaunchLines(position.row, Board()->NumRows(), upAngle, downAngle);
    (direction == Direction::Cross ? OnDirectionalDirectionalCombine : OnTriggerDirectional).Raise(*this);

    // On a board one cell across there is no line to wait for.
    if (numEffectsFinished == 0) StartRoutine(DestroyTilesAfterDelay());
}

// Lengths are fractions of the board. In column 2 of 8, the line to the left gets 2/8 = 0.25 and
// the one to the right 5/8 = 0.625, and both are told the longer 0.625. At column 0 the backward
// length is 0, so no line is spawned on that side.
void DirectionalDestroyTile::LaunchLines(int place, int numCells, float backwardAngle, float forwardAngle) {
    const float backward = static_cast<float>(place) / static_cast<float>(numCells);
    const float forward = static_cast<float>(numCells - 1 - place) / static_cast<float>(numCells);
    const float longer = std::max(backward, forward);
    if (backward > 0) SpawnEffect(backwardAngle).Launch(backward, longer);
    if (forward > 0) SpawnEffect(forwardAngle).Launch(forward, longer);
}

WinterchillEffect& DirectionalDestroyTile::SpawnEffect(float angle) {
    const Vec3 lineOffset{0, 0, -19};
    const NormalTile& origin = winterchilOriginTile ? *winterchilOriginTile : *this;
    SceneObject& object = *Instantiate(tilesDestroyEffectTemplate, Object().Parent());
    object.SetLocalPosition(origin.LocalPosition() + lineOffset);
    // The angle constants count clockwise, hence the sign: 90 for down becomes a z rotation of
    // -90.
    object.SetLocalEulerAngles({0, 0, -angle});

    WinterchillEffect& line = *winterchillEffects.emplace_back(object.GetComponent<WinterchillEffect>());
    line.owner = this;
    line.TriggerListener().OnTileEntered.Subscribe(this, &DirectionalDestroyTile::OnTileEnteredFreezeTrigger);
    line.TriggerListener().OnBoardPieceEntered.Subscribe(this,
                                                         &DirectionalDestroyTile::OnBoardPieceEnteredFreezeTrigger);
    line.OnEffectFinished.Subscribe(this, &DirectionalDestroyTile::OnWinterchillEffectFinished);
    object.DestroyAfter(line.lifeTime);
    // Despite its name, this counts lines that have not finished: up here, down in
    // OnWinterchillEffectFinished. A row destroyer in mid-row goes to 2, and the hits are applied
    // when it is back at 0.
    ++numEffectsFinished;
    return line;
}

void DirectionalDestroyTile::OnTileEnteredFreezeTrigger(NormalTile& tile) {
    // Freeze comes last because it acts on the tile; the tile itself and indestructible ones must
    // be ruled out before that.
    if (&tile == this || !tile.isDestructible || !tile.Freeze()) return;
    if (std::ranges::find(tilesToDestroy, Ref(tile)) != tilesToDestroy.end()) return;
    // A plain tile takes its cell with it, while a special one doesn't.
    if (tile.IsPlain() && tile.BoardPiece()) AddBoardPieceToDestructionList(*tile.BoardPiece());
    tilesToDestroy.emplace_back(tile);
}

void DirectionalDestroyTile::OnBoardPieceEnteredFreezeTrigger(Match3BoardPiece& boardPiece) {
    if (!boardPiece.HasTile() || boardPiece.Tile()->IsPlain()) AddBoardPieceToDestructionList(boardPiece);
}

void DirectionalDestroyTile::AddBoardPieceToDestructionList(Match3BoardPiece& boardPiece) {
    CellList& cells = layeredBoardPiecesToDestroy;
    // The same cell can arrive through its tile and through its own trigger, or from two lines of
    // a cross. Listing it once means it loses a single layer in a pass.
    if (std::ranges::find(cells, Ref(boardPiece)) == cells.end()) cells.emplace_back(boardPiece);
}

void DirectionalDestroyTile::OnWinterchillEffectFinished() {
    if (--numEffectsFinished == 0) StartRoutine(DestroyTilesAfterDelay());
}

Routine DirectionalDestroyTile::DestroyTilesAfterDelay() {
    constexpr float delay = 0.1f;
    co_await Seconds{delay};
    // Moves the lines out, so the column pass of a bomb combination starts with an empty list.
    for (const Ref<WinterchillEffect>& line : std::exchange(winterchillEffects, {})) {
        if (line) line->DisableTrigger();
    }
    DestroyHits();
    // True only after the row pass of a bomb combination. Reading it also clears it, so the next
    // time round the column pass takes the other branch and ends the tile.
    if (std::exchange(isSweepingRow, false)) {
        SweepColumn();
    } else {
        columnBlocks.clear();
        NormalTile::TileDestroy(false);
    }
}

void DirectionalDestroyTile::DestroyHits() {
    // A listed cell loses a layer, or the mist over it.
    for (const Ref<Match3BoardPiece>& cell : std::exchange(layeredBoardPiecesToDestroy, {})) {
        cell->LoseLayer();
        cell->RemoveCover();
    }
    for (const Ref<NormalTile>& tile : std::exchange(tilesToDestroy, {})) {
        if (!tile) continue;
        tile->OnLineHit(direction, BoardPiece()->BoardPosition());
        // Raised before Destroy, so listeners still get the tile as it was when hit.
        OnDirectionalDestroyTile.Raise(*this, *tile);
        tile->Destroy();
    }
}

void DirectionalDestroyTile::RaiseEventTileSwitchAnimBegan(NormalTile& neighborTile) {
    NormalTile::RaiseEventTileSwitchAnimBegan(neighborTile);
    if (lastNeighborTile.Is<DirectionalDestroyTile>()) {
        switchBackOnMatchFail = false;
        SetCanBeMatched(false);
    } else if (lastNeighborTile.Is<BombTile>()) {
        if (BoardPiece().Is<LayeredBoardPiece>()) AddBoardPieceToDestructionList(*BoardPiece());
        DisableTileLogic();
        neighborTile.DisableTileLogic();
        // Has to happen before any line is spawned, since SpawnEffect copies whatever template is
        // set at that time.
        tilesDestroyEffectTemplate = bombCombineDestroyEffectTemplate;
    }
}

void DirectionalDestroyTile::RaiseEventTileSwitchAnimEnded(NormalTile& neighborTile) {
    // Read before the base call, so the result doesn't depend on what that call does to
    // tappedFirst.
    const bool wasMoved = tappedFirst;
    NormalTile::RaiseEventTileSwitchAnimEnded(neighborTile);

    const Ref<NormalTile> partner = neighborTile;
    const Ref<BombTile> bomb = partner.As<BombTile>();
    // Set only on the tile that was moved. Both line destroyers get this event, and this way just
    // one of them builds the cross and spends the move.
    const Ref<DirectionalDestroyTile> line = wasMoved ? partner.As<DirectionalDestroyTile>() : nullptr;
    if (bomb || line || (wasMoved && partner.Is<ColorBombTile>())) SpendMove();
    if (!bomb && !line) return;

    if (!IsInPlace() || !partner->IsInPlace()) {
        // One of the two was hit during the swap, so each fires on its own.
        Destroy();
        partner->Destroy();
    } else if (bomb) {
        StartRoutine(StartCombineWithBombEffect(bomb, wasMoved));
    } else {
        CombineIntoCross(*line);
    }
}

void DirectionalDestroyTile::CombineIntoCross(DirectionalDestroyTile& partner) {
    // Marked before the cross is spawned, so checks such as
    // ColorBombTile::IsGlacierShardTargetValid already turn both tiles down.
    SetIsDestroying(true);
    partner.SetIsDestroying(true);
    boardRenderer->SpawnSpecificTileAt<CrossDestroyTile>(BoardPiece()->BoardPosition(), TileColor())
        ->DisableTileLogic();
    partner.LeaveCell();
    partner.Object().Destroy();
    Object().Destroy();
}

// The bomb is held by value because the routine goes on after the wait, when the bomb may be gone.
Routine DirectionalDestroyTile::StartCombineWithBombEffect(Ref<BombTile> bomb, bool wasMoved) {
    SetIsDestroying(true);
    bomb->SetIsDestroying(true);
    OnDirectionalBombCombine.Raise(*this);
    combinedBomb = bomb;

    // The tile that the player moved stays as the origin, and the other one shrinks into it.
    NormalTile& origin = wasMoved ? static_cast<NormalTile&>(*this) : *bomb;
    NormalTile& traveller = wasMoved ? static_cast<NormalTile&>(*bomb) : *this;
    winterchilOriginTile = origin;
    // Taken before the wait, while the origin surely still has its cell.
    const int centerColumn = origin.BoardPiece()->BoardPosition().col;
    const auto visual =
        Instantiate(bombCombinedTileEffectTemplate,
                    {.parent = Object().Parent(), .position = origin.WorldPosition() + Axis::back * 0.5f})
            ->GetComponent<CrossBombCombineVisualEffect>();
    visual->InitComponent();
    Tween::On(traveller.Object(), mergeSeconds)
        .LocalPosition(origin.LocalPosition())
        .LocalScale(0)
        .Eased(Ease::OutQuad);
    co_await Seconds{mergeSeconds};

    constexpr float releaseSeconds = 0.1f;
    if (bomb) bomb->Object().SetActive(false);
    useDestroyEffect = false;
    StartRoutine(DelayedTileRelease(releaseSeconds));
    visual->Object().DestroyAfter(visual->TotalAnimTime());
    // The columns are held before the row pass starts, and stay held until the column pass has
    // ended.
    SetVerticalColumnsLock(centerColumn);
    // Both must be set before the launch: the flag tells DestroyTilesAfterDelay that a column pass
    // follows, and the direction decides which lines are sent.
    isSweepingRow = true;
    direction = Direction::Horizontal;
    StartDirectionalDestroy();
}

// Covers the centre column and its neighbours, skipping those off the board: a centre of 0 on 8
// columns gives columns 0 and 1.
void DirectionalDestroyTile::SetVerticalColumnsLock(int centerColumnIdx) {
    for (const int column : {centerColumnIdx, centerColumnIdx - 1, centerColumnIdx + 1}) {
        if (column < 0 || column >= Board()->NumColumns()) continue;
        Board()->ApplyActionToColumn(column, [this](Match3BoardPiece& cell) { columnBlocks.emplace_back(cell); });
    }
}

void DirectionalDestroyTile::SweepColumn() {
    direction = Direction::Vertical;
    StartDirectionalDestroy();
    // The bomb, hidden since the merge, keeps its cell through the row pass and gives it up only
    // now. The exchange makes sure that this happens once.
    if (const Ref<BombTile> bomb = std::exchange(combinedBomb, nullptr)) {
        bomb->LeaveCell();
        bomb->Object().DestroyAfter(mergeSeconds);
    }
}

void CrossDestroyTile::Describe(TypeBuilder<CrossDestroyTile>& type) {
    type.Field("destroyDelay", &CrossDestroyTile::destroyDelay);
}

CrossDestroyTile::CrossDestroyTile() : DirectionalDestroyTile(Direction::Cross) {
    parentDestroyAnimationName = "effect_winterchill2_cross";
}

void CrossDestroyTile::OnWake() {
    DirectionalDestroyTile::OnWake();
    // A cross needs no swap or hit to go off: the countdown starts as soon as it wakes.
    StartRoutine(FireAfter(destroyDelay));
}
