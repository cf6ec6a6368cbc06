/*
 * Builds the star spawn controller from its level-text row and, whenever the board turns stable,
 * looks for groups of neighbouring stars. CheckTilesGroup waits for a quiet board, makes groups
 * with a new link glow and passes stars from groups of at least minTilesToDestroy to
 * DestroyTilesGroup. RemoveGroup then takes a board hold and an input hold, swells the stars and
 * leaves DoExitAnim to send them off one after another along the path of DoExitCurveAnim. The list
 * starTiles, kept by the create and remove events, feeds the check, and the removing flag turns
 * away a check that comes during a removal.
 */
#include "features/objects/star/StarTileController.h"

#include <algorithm>

#include "board/level_text/LevelGrammar.h"
#include "board/moves/BoardShuffleController.h"
#include "board/turn/Holds.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "core/extensions/ParticleSystemExtension.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "features/objects/star/StarTile.h"
#include "features/objects/star/StarTileRenderer.h"

REGISTER_TYPE(StarTileController, GenericTileSpawnController);

namespace {

// The indices follow the argument order in starTileControllerRow below: index 3 is the decimal one
// and is read with Float, the others with Int. A change to one list needs the same change in the
// other.
void CreateStarTileController(BoardBuild& /*build*/, const Token& token) {
    const auto controller = Match3BoardRenderer::SpawnSpecialController<StarTileController>();
    controller->ruleEntry = {TileSpawnType::StarTile, TileColorType::None};
    controller->maxNumOnBoard = token.Int(0);
    controller->maxNumInQueue = token.Int(1);
    controller->numOfExecutions = token.Int(2);
    controller->spawnProbability = token.Float(3);
    controller->minWaitMovesOrTime = token.Int(4);
    controller->maxWaitMovesOrTime = token.Int(5);
    controller->minMovesOrTimeUntilPossibleSpawn = token.Int(6);
    controller->maxMovesOrTimeBeforeNecessarySpawn = token.Int(7);
}

const GrammarEntry starTileControllerRow{
    ControllerRow{.name = "StarTileController",
                  .arguments = {Argument::Integer, Argument::Integer, Argument::Integer, Argument::Decimal,
                                Argument::Integer, Argument::Integer, Argument::Integer, Argument::Integer},
                  .tiles = {TileSpawnType::StarTile},
                  .create = CreateStarTileController}};

/// Top row first, and left to right along a row.
float FlightKey(const Ref<StarTile>& star) {
    // DoExitAnim filters out null stars but not stars without a cell, so those fall back on a
    // default coordinate.
    const BoardCoord position = star->BoardPiece() ? star->BoardPiece()->BoardPosition() : BoardCoord{};
    // Row 0, column 3 gives -3 and row 1, column 0 gives -8; the sort in DoExitAnim takes larger
    // keys first, so the star in row 0 leaves first.
    return 8.0f * static_cast<float>(-position.row) - static_cast<float>(position.col);
}

}  // namespace

void StarTileController::Describe(TypeBuilder<StarTileController>& type) {
    type.Field("minTilesToDestroy", &StarTileController::minTilesToDestroy)
        .Field("minStarFlyTime", &StarTileController::minStarFlyTime)
        .Field("maxStarFlyTime", &StarTileController::maxStarFlyTime)
        .Field("timeBetweenStarsFactor", &StarTileController::timeBetweenStarsFactor)
        .Field("curveRange", &StarTileController::curveRange)
        .Field("curveEaseType", &StarTileController::curveEaseType)
        .Field("destinationPos", &StarTileController::destinationPos);
}

void StarTileController::OnEnable() {
    GenericTileSpawnController::OnEnable();
    StarTile::OnCreated.Subscribe(this, &StarTileController::HandleOnCreated);
    StarTile::OnStarRemoved.Subscribe(this, &StarTileController::HandleOnStarRemoved);
    Match3BoardGameLogic::OnStableBoard.Subscribe(this, &StarTileController::HandleOnStableBoard);
}

void StarTileController::OnDisable() {
    StarTile::OnCreated.Unsubscribe(this, &StarTileController::HandleOnCreated);
    StarTile::OnStarRemoved.Unsubscribe(this, &StarTileController::HandleOnStarRemoved);
    Match3BoardGameLogic::OnStableBoard.Unsubscribe(this, &StarTileController::HandleOnStableBoard);
    GenericTileSpawnController::OnDisable();
}

void StarTileController::AddToImmediateSpawnList() {
    // Set again here, so the entry handed over is a star whatever ruleEntry held before.
    ruleEntry = {TileSpawnType::StarTile, TileColorType::None};
    Match3BoardGameLogic::Instance()->AddToImmediateSpawnList(ruleEntry, numOfExecutions);
}

// A star that leaves by any way at all leaves the list, or every later group check would walk a dead star.
void StarTileController::HandleOnStarRemoved(StarTile& star) {
    std::erase_if(starTiles, [&](const Ref<StarTile>& listed) { return !listed || listed == Ref<StarTile>(star); });
}

Routine StarTileController::CheckTilesGroup() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    while (logic && (BoardShuffleController::IsReshuffling() || !logic->IsBoardStable())) co_await NextFrame{};
    // The flag is read after the wait and not before it, since a removal can begin while this
    // check sleeps.
    if (!logic || removing) co_return;

    std::vector<Ref<StarTile>> glowing;
    std::vector<Ref<StarTile>> toRemove;
    // A copy, so the walk stays valid if a call below changes starTiles.
    const std::vector<Ref<StarTile>> stars = starTiles;
    for (const Ref<StarTile>& star : stars) {
        if (!star || !star->BoardPiece()) continue;
        const std::vector<Ref<StarTile>> group = star->GetNearStarTiles({});
        const bool isNew = std::ranges::any_of(group, [](const Ref<StarTile>& each) {
            return each->Renderer() && each->Renderer()->newConnectionsInTurn > 0;
        });
        for (const Ref<StarTile>& each : group) {
            if (isNew && std::ranges::find(glowing, each) == glowing.end()) glowing.push_back(each);
            // Stars of one group lead back to the same group, hence the look-up before each push.
            // With the default of 4, a group of 3 can glow but stays, while a group of 4 is marked
            // pending and listed.
            if (std::ssize(group) >= minTilesToDestroy && std::ranges::find(toRemove, each) == toRemove.end()) {
                each->SetPendingActions(true);
                toRemove.push_back(each);
            }
        }
    }
    for (const Ref<StarTile>& star : glowing) {
        if (star->Renderer()) star->Renderer()->DoGlowEffect();
    }
    if (!toRemove.empty()) DestroyTilesGroup(std::move(toRemove));
}

void StarTileController::DestroyTilesGroup(std::vector<Ref<StarTile>> tiles) {
    StartRoutine(RemoveGroup(std::move(tiles)));
}

Routine StarTileController::RemoveGroup(std::vector<Ref<StarTile>> tiles) {
    // Both are given back however the removal ends, which is its finishing step.
    const BoardHold hold;
    const InputHold input;
    removing = true;
    // Locals are destroyed in reverse order, so removing is false again before the input and board
    // holds are released.
    struct Finish {
        StarTileController* controller;
        ~Finish() { controller->removing = false; }
    } finish{this};
    Match3BoardGameLogic::Instance()->UnsettleBoard();
    for (const Ref<StarTile>& star : tiles) {
        if (star && star->Renderer()) star->Renderer()->ScaleUp();
    }
    // The tweens of ScaleUp take half a second, so the stars stand at full size for the other half
    // before the exit starts.
    co_await Seconds{1};
    co_await DoExitAnim(std::move(tiles), nullptr);
}

Routine StarTileController::DoExitAnim(std::vector<Ref<StarTile>> tilesToAnim, std::function<void()> onFinish) {
    std::erase_if(tilesToAnim, [](const Ref<StarTile>& star) { return !star; });
    std::ranges::stable_sort(tilesToAnim, std::ranges::greater{}, FlightKey);
    // The spins start 0.05 seconds apart, so 4 stars take 0.2 seconds before the first one flies.
    for (const Ref<StarTile>& star : tilesToAnim) {
        if (star && star->Renderer()) star->Renderer()->ActiveRotationEffect();
        co_await Seconds{0.05f};
    }
    float duration = maxStarFlyTime;
    // With the defaults the first star flies for 0.45 seconds and the second sets off after
    // 0.3375; the second flies for 0.3375 and the third follows about 0.253 later. Both values
    // shrink by the factor until the clamp stops them at minStarFlyTime.
    float gap = duration * timeBetweenStarsFactor;
    for (const Ref<StarTile>& star : tilesToAnim) {
        // Tested again because a star may have gone during the waits; a missing one still uses up
        // its gap.
        if (star) {
            if (const Ref<StarTileRenderer> look = star->Renderer()) {
                // The look leaves its parent before the star is destroyed below, so it can fly on
                // alone until the end of the tween destroys it.
                look->Object().SetParent(nullptr);
                look->DisableConnections();
                DoExitCurveAnim(look, destinationPos, duration, curveRange, 0, [](const Ref<StarTileRenderer>& flown) {
                    if (!flown) return;
                    // The trail is cut loose with both emission values at 0 and lives 2 more
                    // seconds, so particles already out can finish instead of vanishing with the
                    // look.
                    if (const Ref<SceneObject> trail = flown->starTrail) {
                        trail->SetParent(nullptr);
                        for (const Ref<ParticleSystem>& particles : trail->GetComponentsInChildren<ParticleSystem>()) {
                            ParticleSystemExtension::SetEmissionRate(*particles, 0);
                            particles->emissionPerUnit = 0;
                        }
                        trail->DestroyAfter(2);
                    }
                    flown->Object().Destroy();
                });
            }
            // Takes back the pending mark set in CheckTilesGroup before the star is destroyed.
            star->SetPendingActions(false);
            star->isDestructible = true;
            star->Destroy();
        }
        co_await Seconds{gap};
        gap = Clamp(gap * timeBetweenStarsFactor, minStarFlyTime, maxStarFlyTime);
        duration = Clamp(duration * timeBetweenStarsFactor, minStarFlyTime, maxStarFlyTime);
    }
    // Runs when the last gap is over, not when the last star lands, because the flights are
    // started without being awaited.
    if (onFinish) onFinish();
}

Tween StarTileController::DoExitCurveAnim(const Ref<StarTileRenderer>& from, Vec3 to, float duration, float curveIdx,
                                          float delay, std::function<void(const Ref<StarTileRenderer>&)> onDone) {
    const Vec3 start = from->Object().Position();
    const Vec3 v = to - start;
    // The path bends through a point beside the middle of the straight line, offset at a right
    // angle in the board's plane. From (0, 0, 0) to (4, 0, 0) with curveIdx -3, the offset is (0,
    // -3, 0) and the middle point (2, -3, 0).
    const Vec3 middle = (to + start) * 0.5f + Normalized(Vec3{-v.y, v.x, v.z}) * curveIdx;
    StarTileRenderer::OnStarOut.Raise(*from);
    return Tween::On(Ref<SceneObject>(from->Object()), duration)
        .Delay(delay)
        .Eased(curveEaseType)
        .Path(start, middle, to)
        .LocalScale(0.4f)
        .OnComplete([from, onDone = std::move(onDone)] {
            if (onDone) onDone(from);
        });
}
