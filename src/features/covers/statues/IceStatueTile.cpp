/*
 * Runs an ice statue through its cycle of breaking, scattering and being rebuilt, with the shards
 * as further tiles of the same class. A hit on a whole statue starts one routine for each shard
 * and one that moves the statue. Each returning shard lowers the statue's count, and the fall to 0
 * completes a level and shows the next model. Flags guard each stage against a second hit, while
 * the routines hold the board and reserve the cells they are about to use.
 */
#include "features/covers/statues/IceStatueTile.h"

#include "board/goals/WinConditionList.h"
#include "board/grid/BoardData.h"
#include "board/special_tiles/BombTile.h"
#include "board/turn/Holds.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "features/covers/statues/IceStatueController.h"
#include "features/covers/statues/ShardsInfo.h"
#include "features/covers/statues/WinDestroyIceStatues.h"

REGISTER_TYPE(IceStatueTile, NormalTile);

namespace {

// Model 3 is the one hidden at the first break, while activeStatueNum is still -1, and also the
// one hidden on every new shard.
constexpr int templateModel = 3;
constexpr int finalModel = 4;
constexpr int repeatedModels = 4;

const SoundRow breakSound{IceStatueTile::OnGlobalIceStatueBreak, PooledSound{.id = "statue_break"}};
const SoundRow levelSound{IceStatueTile::OnGlobalIceStatueLevelCompleted, PooledSound{.id = "statue_complete"}};
const SoundRow shardSound{IceStatueTile::OnGlobalIceShardReturned, PooledSound{.id = "statue_shard_returned"}};

}  // namespace

void IceStatueTile::Describe(TypeBuilder<IceStatueTile>& type) {
    type.Field("numPointsShard", &IceStatueTile::numPointsShard)
        .Field("numPointsStatue", &IceStatueTile::numPointsStatue)
        .Field("numShards", &IceStatueTile::numShards)
        .Field("wholeStatues", &IceStatueTile::wholeStatues)
        .Field("statueShards", &IceStatueTile::statueShards)
        .Field("shardBack", &IceStatueTile::shardBack)
        .Field("transformationEffect", &IceStatueTile::transformationEffect)
        .Field("corePartSyst", &IceStatueTile::corePartSyst);
}

void IceStatueTile::OnWake() {
    NormalTile::OnWake();
    statueController = IceStatueController::Exists() ? IceStatueController::Instance() : nullptr;
    matchesListener = NeighbourMatchesListener::AddTo(*this);
    // Listening waits for InitAfterAttachedToBoard, when the tile has a cell and therefore
    // neighbours.
    matchesListener->listensOnStart = false;
    matchesListener->OnNeighborTileDestroy.Subscribe(this, &IceStatueTile::HandleOnNeighborTileDestroy);
    Match3BoardGameLogic::OnStartGame.Subscribe(this, &IceStatueTile::HandleOnStartGame);
}

void IceStatueTile::OnDestroy() {
    if (matchesListener) matchesListener->OnNeighborTileDestroy.UnsubscribeAll(this);
    // The event is static and outlives the tile, so the subscription has to end with it.
    Match3BoardGameLogic::OnStartGame.UnsubscribeAll(this);
    NormalTile::OnDestroy();
}

void IceStatueTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    matchesListener->ListenNeighborMatches(true);
    (isMainStatue ? OnMainStatueSpawned : OnStatueShardSpawned).Raise(*this);
}

RuleEntry IceStatueTile::DefaultRuleEntry() const {
    RuleEntry entry{Class().Kind(), TileColorType::None};
    entry.randomColor = false;
    entry.colorSelection = ColorSelectionMethod::ColorBased;
    return entry;
}

void IceStatueTile::HandleOnStartGame() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    const Ref<WinDestroyIceStatues> goal =
        logic && logic->winConditions ? logic->winConditions->Get<WinDestroyIceStatues>() : nullptr;
    if (!goal || goal->destroyTiles.empty()) {
        Log::Warning("[IceStatueTile] a statue without its goal keeps {} levels", maxLevels);
    } else {
        maxLevels = goal->destroyTiles.front().number;
    }
    // Setting the full number only stores it, as no level has been won yet. A goal of 0 would
    // bring up the final model at once.
    SetRemainingLevels(maxLevels);
}

void IceStatueTile::SetIsFullStatue(bool value) {
    isFullStatue = value;
    isDestructible = value;
}

bool IceStatueTile::PreDestroy() { return CanBeHit(); }

// A hit never takes the tile away: it breaks a statue or sends a shard home.
void IceStatueTile::TileDestroy(bool /*useEffect*/) { DoHit(); }

void IceStatueTile::HandleOnNeighborTileDestroy(NeighbourMatchesListener& /*sender*/, Match3BoardPiece& /*neighbor*/,
                                                NormalTile& tile) {
    // Neighbours that go for another reason than a match leave the statue alone.
    if (tile.IsMatched()) DoHit();
}

// Splits by role. A shard starts its way home once, and ignores hits while it is still landing or
// already returning. A statue breaks only when whole, and clears that flag before anything else
// starts, so that a second hit in the same turn finds nothing to break.
void IceStatueTile::DoHit() {
    if (!isMainStatue) {
        if (isShardReturning || isSpawning) return;
        isShardReturning = true;
        StartRoutine(ReturnToShard(mainStatue));
        return;
    }
    if (!isFullStatue) return;
    OnGlobalIceStatueBreak.Raise(*this);
    SetIsFullStatue(false);
    ShowWhole(activeStatueNum < 0 ? templateModel : activeStatueNum, false);
    activeShardNum = 0;
    // With five levels the breaks use models 0, 1, 2, 3 and then 4, since the last level always
    // takes the final model. The old model has to be hidden before the number changes.
    activeStatueNum = remainingLevels == 1 ? finalModel : activeStatueNum + 1;
    for (int shard = 0; shard < numShards; ++shard) {
        CreateRandomShard(true);
        // SpawnShardAt reads this counter before its first wait, so the shards take pieces 0, 1, 2
        // and so on.
        ++activeShardNum;
    }
    PlayCore(true);
    StartRoutine(MoveMainStatue());
}

bool IceStatueTile::IsShardCandidate(const Match3BoardPiece& piece) const {
    if (dynamic_cast<const EmptyBoardPiece*>(&piece) || piece.IsEmpty() || piece.IsBorderPiece()) return false;
    // The statue's own points are left out because it may move to one of them while the shards
    // land.
    if (piece.willHaveSpecialTile || (statueController && statueController->IsStatueSpawnPoint(piece))) return false;
    const Ref<NormalTile> tile = piece.Tile();
    return !tile || (tile->IsPlain() && !tile->IsMoving() && !tile->IsDestroying());
}

// Picks a random cell and reserves it. With distance, the cell must hold a tile and have no
// reserved neighbour, which spreads the shards out. If no cell qualifies, one more try drops both
// demands; if that fails too, no shard is made.
void IceStatueTile::CreateRandomShard(bool withDistance) {
    const Ref<BoardData> board = Board();
    if (!board) return;
    CellList candidates;
    for (const Ref<Match3BoardPiece>& piece : board->Cells()) {
        if (!piece || !IsShardCandidate(*piece)) continue;
        if (withDistance) {
            if (!piece->HasTile()) continue;
            const bool isBesideReserved = std::ranges::any_of(allLinkTypes, [&](LinkType link) {
                const Ref<Match3BoardPiece>& neighbour = piece->GetNeighbor(link);
                return neighbour && neighbour->willHaveSpecialTile;
            });
            if (isBesideReserved) continue;
        }
        candidates.push_back(piece);
    }
    if (candidates.empty()) {
        if (withDistance) CreateRandomShard(false);
        return;
    }
    const Ref<Match3BoardPiece> target = Random::Pick(candidates);
    // Reserved before the routine starts, so that the next shard of the same break avoids this
    // cell and, at first, its neighbours.
    target->willHaveSpecialTile = true;
    StartRoutine(SpawnShardAt(target));
}

// Replaces the target's tile with a shard that flies out from the statue. The shard is a full
// statue tile with its own models hidden and a single piece of the current model shown. The hold
// and the cell's block last until the routine ends.
Routine IceStatueTile::SpawnShardAt(Ref<Match3BoardPiece> targetBoardPiece) {
    const BoardHold hold;
    Match3BoardPiece& target = *targetBoardPiece;
    const CellBlock block(target);
    // Counted before the shard exists, so the statue expects it back from the start of the flight.
    SetRemainingShards(remainingShards + 1);
    if (const Ref<NormalTile> tile = target.Tile()) tile->Destroy();

    const Ref<Match3BoardRenderer> renderer = target.BoardRenderer();
    const Ref<IceStatueTile> shard =
        renderer ? renderer->SpawnSpecificTileAt<IceStatueTile>(target.BoardPosition()) : nullptr;
    const Ref<Renderer> piece = shard ? shard->Piece(activeStatueNum, activeShardNum) : nullptr;
    if (!piece) {
        Log::Error("[IceStatueTile] no shard {} of model {} lands on {}", activeShardNum, activeStatueNum,
                   target.BoardPosition().Label());
        // Lowered directly, since SetRemainingShards would take a fall to 0 for a finished level
        // and award its points.
        --remainingShards;
        target.willHaveSpecialTile = false;
        if (shard) {
            shard->LeaveCell();
            shard->Object().Destroy();
        }
        co_return;
    }
    shard->shardIndex = activeShardNum;
    shard->activeStatueNum = activeStatueNum;
    shard->ShowWhole(templateModel, false);
    if (shard->tileModelRenderer) shard->tileModelRenderer->SetEnabled(false);
    if (shard->shardBack) shard->shardBack->SetActive(true);
    piece->SetEnabled(true);
    // The piece's place within the model is kept before it is centred on the cell; ReturnToShard
    // needs it to start the flight home.
    shard->defaultShardPosition = piece->Object().LocalPosition();
    shard->defaultShardScale = piece->Object().LocalScale();
    piece->Object().SetLocalPosition(Vec3{0});
    piece->Object().SetLocalScale(Vec3{1.5f});
    shard->isMainStatue = false;
    shard->mainStatue = Ref(this);
    shard->isSpawning = true;

    const Ref<SceneObject> info(&shard->statueShards[activeStatueNum]->Object());
    const Vec3 scale = info->LocalScale();
    // The group starts at the statue with no size, then slides to the centre of its own cell while
    // growing to its former scale.
    info->SetPosition(Object().Position());
    info->SetLocalScale(Vec3{0});
    Tween::On(info, 0.6f).LocalPosition(Vec3{0});
    Tween::On(info, 0.6f).LocalScale(scale);
    co_await Seconds{0.6f};

    // The reservation is lifted even if the shard has gone during the flight. Only a shard that is
    // still there becomes movable, subject to gravity and open to hits.
    target.willHaveSpecialTile = false;
    if (!shard) co_return;
    shard->isSpawning = false;
    shard->isUserMoveable = shard->defaultIsUserMoveable = true;
    shard->gravityEnabled = true;
    shard->SetGravityUpdateEnabled(true);
}

// Flies a shard back and puts its piece into the statue; the argument is the main statue. If that
// is gone, the shard ends where it is and no count changes.
Routine IceStatueTile::ReturnToShard(Ref<IceStatueTile> ownerShard) {
    const BoardHold hold;
    const Ref<IceStatueTile> statue = ownerShard;
    const Ref<ShardsInfo> info =
        activeStatueNum >= 0 && activeStatueNum < std::ssize(statueShards) ? statueShards[activeStatueNum] : nullptr;
    const Ref<Renderer> ownPiece = Piece(activeStatueNum, shardIndex);
    const Ref<Renderer> homePiece = statue ? statue->Piece(activeStatueNum, shardIndex) : nullptr;
    const Vec3 home = homePiece ? homePiece->Object().Position() : Object().Position();
    // A third of a second for each unit of distance, at most half a second: 0.9 units take 0.3
    // seconds, and 1.5 or more take 0.5.
    const float seconds =
        std::min(glm::distance(Object().Position(), statue ? statue->Object().Position() : home) / 3, 0.5f);
    isUserMoveable = false;
    SetGravityUpdateEnabled(false);
    numPoints = numPointsShard;
    AddScore();
    if (info) {
        info->Object().SetLocalPosition(defaultShardPosition);
        // The piece has sat at the group's origin since it was spawned, so moving the group to the
        // home position brings the piece there.
        Tween::On(Ref(&info->Object()), seconds).Position(home + Vec3{0, 0, -10});
    }
    if (ownPiece) {
        const float turn = ToEuler(ownPiece->Object().LocalRotation()).z;
        Tween::On(Ref(&ownPiece->Object()), seconds).LocalScale(Vec3{1});
        Tween::On(Ref(&ownPiece->Object()), seconds).LocalRotation(FromEuler(Vec3{0, 0, turn + 180}));
    }
    // The return is announced two thirds of the way, so a flight of 0.3 seconds raises the event
    // after 0.2.
    co_await Seconds{seconds * 2 / 3};
    OnGlobalIceShardReturned.Raise(*this);
    co_await Seconds{seconds / 3};

    // The cell is freed and the statue's piece shown before the count drops, because the last
    // shard's count starts the rebuilding.
    LeaveCell();
    if (homePiece) homePiece->SetEnabled(true);
    if (ownPiece) ownPiece->SetEnabled(false);
    if (statue) statue->SetRemainingShards(statue->remainingShards - 1);
    Object().Destroy();
}

void IceStatueTile::ReturnToMainShard() { StartRoutine(ReturnToShard(mainStatue)); }

void IceStatueTile::SetRemainingShards(int value) {
    const int was = std::exchange(remainingShards, value);
    // Only a fall from a positive count to 0 completes a level. Going from 5 to 4 is merely
    // stored, and setting 0 over 0 neither scores nor starts a second rebuild.
    if (value != 0 || was <= 0) return;
    numPoints = numPointsStatue;
    AddScore();
    StartRoutine(StatueLevelCompleted());
}

Routine IceStatueTile::StatueLevelCompleted() {
    const BoardHold hold;
    // Stays set until MakeStatue ends, so the tile reports a pending action through the whole
    // change.
    isTransforming = true;
    PlayCore(false);
    co_await Seconds{0.1f};
    if (transformationEffect) {
        const Ref<SceneObject> flash = Instantiate(transformationEffect, Ref(&Object()));
        flash->SetLocalPosition({0, 0, 10});
        flash->DestroyAfter(3);
    }
    co_await Seconds{0.4f};
    // The pieces are hidden under the current number, which SetRemainingLevels may wrap, so this
    // has to come before the call below.
    if (activeStatueNum >= 0 && activeStatueNum < std::ssize(statueShards) && statueShards[activeStatueNum]) {
        for (const Ref<Renderer>& piece : statueShards[activeStatueNum]->shards) {
            if (piece) piece->SetEnabled(false);
        }
    }
    SetRemainingLevels(remainingLevels - 1);
}

// At 0 the final model goes up for good. At any other number below the maximum the current model
// goes up, ready to be broken again.
void IceStatueTile::SetRemainingLevels(int value) {
    remainingLevels = value;
    if (value == 0) {
        StartRoutine(MakeStatue(finalModel, false));
    } else if (value != maxLevels) {
        // Levels beyond the fifth reuse the first models: 4 becomes 0, while 0 to 3 stay as they
        // are.
        activeStatueNum %= repeatedModels;
        StartRoutine(MakeStatue(activeStatueNum, true));
    }
}

Routine IceStatueTile::MakeStatue(int index, bool canBeDestroyed) {
    const BoardHold hold;
    ShowWhole(index, true);
    OnGlobalIceStatueLevelCompleted.Raise(*this);
    co_await Seconds{0.5f};
    isTransforming = false;
    // The statue can be hit only after the half second has passed. For the final model the flag
    // stays false, so no later hit breaks it.
    SetIsFullStatue(canBeDestroyed);
}

// Slides the statue to its next point and takes over that cell. It stays put if there is no
// controller, no point left, or another statue on the chosen point.
Routine IceStatueTile::MoveMainStatue() {
    const BoardHold hold;
    isMainStatueMoving = true;
    Ref<Match3BoardPiece> destination;
    if (!statueController) {
        Log::Warning("[IceStatueTile] no statue controller: the statue stays where it is");
    } else if (statueController->randomSpawn) {
        destination = ChooseRandomUnvisitedPiece();
    } else if (const int point = maxLevels - remainingLevels;
               point >= 0 && point < std::ssize(statueController->statueSpawnPoints)) {
        destination = statueController->statueSpawnPoints[point];
    } else {
        Log::Warning("[IceStatueTile] no statue point {}: the statue stays where it is", point);
    }
    // Another statue is never pushed off its point.
    if (destination && destination->Tile() && destination->Tile() != this) {
        if (const Ref<IceStatueTile> other = destination->Tile().As<IceStatueTile>(); other && other->isMainStatue)
            destination = nullptr;
    }
    const Ref<Match3BoardPiece> origin = BoardPiece();
    if (!destination || destination == origin || !origin) {
        // Cleared on this way out too, or the tile would report a pending action forever.
        isMainStatueMoving = false;
        co_return;
    }
    const CellBlock block(*destination);
    Tween::On(Ref(&Object()), 0.6f).Position(destination->WorldPosition());
    co_await Seconds{0.6f};

    // Looked up only after the slide, since the cell's content may have changed in the meantime.
    if (const Ref<NormalTile> tile = destination->Tile(); tile && tile != this) {
        if (const Ref<IceStatueTile> shard = tile.As<IceStatueTile>()) {
            // A shard that has come to rest on the point is sent home rather than lost.
            shard->LeaveCell();
            // DoHit ignores a shard that is still spawning, so the flag has to go first.
            shard->isSpawning = false;
            shard->DoHit();
        } else if (tile.As<TriggerTile>()) {
            if (const Ref<BombTile> bomb = tile.As<BombTile>()) bomb->spawnTimeBomb = false;
            tile->Destroy();
        } else {
            tile->LeaveCell();
            tile->Object().Destroy();
        }
    }
    if (origin) origin->RemoveTile(*this);
    destination->SetTile(Ref(this));
    isMainStatueMoving = false;
}

// Picks at random among the points not yet visited and marks the choice. When no unvisited point
// is free, a second pass clears all marks and starts a new round. After that the statue's present
// point may be drawn again, in which case MoveMainStatue leaves it there.
Ref<Match3BoardPiece> IceStatueTile::ChooseRandomUnvisitedPiece() {
    IceStatueController& controller = *statueController;
    const CellList& points = controller.statueSpawnPoints;
    controller.hasVisitedSpawnPoints.resize(points.size(), false);
    const auto isFree = [&](int index) {
        const Ref<NormalTile> tile = points[index] ? points[index]->Tile() : nullptr;
        const Ref<IceStatueTile> statue = tile ? tile.As<IceStatueTile>() : nullptr;
        // A point under this very statue, a shard or an ordinary tile counts as free; only another
        // main statue blocks it.
        return points[index] && !(statue && statue != this && statue->isMainStatue);
    };
    std::vector<int> unvisited;
    for (int pass = 0; pass < 2 && unvisited.empty(); ++pass) {
        if (pass == 1) controller.hasVisitedSpawnPoints.assign(points.size(), false);
        for (int index = 0; index < std::ssize(points); ++index) {
            if (!controller.hasVisitedSpawnPoints[index] && isFree(index)) unvisited.push_back(index);
        }
    }
    if (unvisited.empty()) {
        Log::Warning("[IceStatueTile] no statue point is free: the statue stays where it is");
        return nullptr;
    }
    const int chosen = Random::Pick(unvisited);
    controller.hasVisitedSpawnPoints[chosen] = true;
    return points[chosen];
}

// An index without a model is passed over, so templates may have fewer models.
void IceStatueTile::ShowWhole(int index, bool show) {
    if (index >= 0 && index < std::ssize(wholeStatues) && wholeStatues[index]) wholeStatues[index]->SetEnabled(show);
}

Ref<Renderer> IceStatueTile::Piece(int model, int index) const {
    if (model < 0 || model >= std::ssize(statueShards) || !statueShards[model]) return nullptr;
    const std::vector<Ref<Renderer>>& pieces = statueShards[model]->shards;
    return index >= 0 && index < std::ssize(pieces) ? pieces[index] : nullptr;
}

void IceStatueTile::PlayCore(bool play) {
    for (const Ref<ParticleSystem>& system : corePartSyst) {
        if (!system) continue;
        if (play) {
            system->Play();
        } else {
            system->Stop();
        }
    }
}
