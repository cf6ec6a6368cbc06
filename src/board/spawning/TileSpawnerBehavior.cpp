/*
 * Feeds new tiles into one board cell from just above it. When the cell loses its tile, a routine
 * waits until it is unblocked and then asks for a refill, which goes to the first immediate rule
 * that may be served or else to the spawner's own rules in turn. The tile is made at once but
 * stays inactive in a queue, and a second routine lets it in when the cell is free and the
 * previous tile has come down far enough. Attaching it hands it to the board, and the next time
 * the cell empties the cycle starts again.
 */
#include "board/spawning/TileSpawnerBehavior.h"

#include "board/moves/BoardShuffleController.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"

REGISTER_TYPE(TileSpawnerBehavior, Component);

void TileSpawnerBehavior::OnWake() {
    boardPiece = GetComponent<Match3BoardPiece>();
    boardPiece->SetIsTileSpawner(true);
}

void TileSpawnerBehavior::OnStart() {
    spawnPoint = boardPiece->LocalPosition() + Axis::up * Match3BoardRenderer::vertTileDistance;
    CreateMask();
    boardPiece->OnTileChanged.Subscribe(this, &TileSpawnerBehavior::OnBoardPieceTileChanged);
    BoardShuffleController::OnBoardShuffleFinished.Subscribe(this, &TileSpawnerBehavior::OnBoardShuffleFinishedHandler);
    InitComponent();
    // A cell that is open from the start needs no later check of the colour islands; a blocked one
    // gets it with its first spawned tile.
    unblockedDirty = !boardPiece->IsBlocked();
    OnTileSpawnerDetected.Raise(*this);
    // The cell may be empty already, and then no change would come to start the first refill.
    OnBoardPieceTileChanged();
}

void TileSpawnerBehavior::InitComponent() {
    if (tileSpawnRules.empty()) tileSpawnRules.push_back(std::make_shared<TileSpawnRule>());
    for (const std::shared_ptr<TileSpawnRule>& rule : tileSpawnRules) {
        // A rule that already belongs to another list keeps it, so that it ends itself there.
        if (!rule->ownerList) rule->ownerList = &tileSpawnRules;
    }
}

void TileSpawnerBehavior::CreateMask() {
    const Vec3 maskOffset{0, 1, 1.5f};
    topSpawnMaskTransform =
        QuillaryAssetBundleManager::Instance()->InstantiateAsset("TileSpawnerMask", Object().Parent());
    topSpawnMaskTransform->SetName("SpawnMask_" + Object().Name());
    topSpawnMaskTransform->SetLocalPosition(boardPiece->LocalPosition() +
                                            maskOffset * Match3BoardRenderer::vertTileDistance);
    EnlargeMask();
}

void TileSpawnerBehavior::EnlargeMask() {
    SceneObject& mask = *topSpawnMaskTransform;
    // Calls add up: a scale of 1 becomes 1.2 and then 1.44, and the mask moves further up each
    // time.
    mask.SetLocalPosition(mask.LocalPosition() + Axis::up * (0.1f * Match3BoardRenderer::vertTileDistance));
    mask.SetLocalScale(mask.LocalScale() * Vec3(1.2f, 1.2f, 1));
}

void TileSpawnerBehavior::OnBoardPieceTileChanged() {
    // The flag keeps several changes during one wait from starting several routines, each of which
    // would refill the cell.
    if (!boardPiece->HasTile() && !isWaitingForUnblock) StartRoutine(RefillOnceUnblocked());
}

Routine TileSpawnerBehavior::RefillOnceUnblocked() {
    isWaitingForUnblock = true;
    while (boardPiece->IsBlocked() && !boardPiece->HasTile()) co_await NextFrame{};
    isWaitingForUnblock = false;
    // The wait also ends when a tile arrives by another way, and then nothing must be spawned.
    if (!boardPiece->HasTile()) Refill();
}

void TileSpawnerBehavior::Refill() {
    OnGlobalTileSpawnerPieceEmpty.Raise(*this);
    // A copy, since a rule that is served may leave the list.
    const SpawnRuleList waiting = Match3BoardGameLogic::Instance()->immediateSpawnList;
    for (const std::shared_ptr<TileSpawnRule>& rule : waiting)
        if (MayServe(*rule) && SpawnImmediateRule(rule)) return;
    SpawnNormalTileSpawnRules();
}

bool TileSpawnerBehavior::MayServe(const TileSpawnRule& rule) const {
    if (rule.ruleEntries.empty()) return false;
    const RuleEntry& first = rule.ruleEntries.front();
    // The time is shared through the game logic, so one spawner's immediate tile delays the others
    // too. With the last one at 10 s and a delay of 1, the rule may be served from 11 s on.
    const double dueAt = Match3BoardGameLogic::Instance()->lastImmediateRuleSpawnTime + first.minDelayForceSpawnRules;
    return Time::Now() >= dueAt && std::ranges::any_of(boardPiece->eligibleSpawnList,
                                                       [&](const RuleEntry& entry) { return first.Equals(entry); });
}

bool TileSpawnerBehavior::SpawnImmediateRule(const std::shared_ptr<TileSpawnRule>& rule) {
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    logic.lastImmediateRuleSpawnTime = Time::Now();
    // A rule without an owner list cannot take itself out, so it is removed here and serves only
    // once. One with a list stays until its own count runs out.
    if (!rule->ownerList) std::erase(logic.immediateSpawnList, rule);
    return SpawnNewTileInQueue(rule, true);
}

void TileSpawnerBehavior::SpawnNormalTileSpawnRules() {
    if (tileSpawnRules.empty()) return;
    if (currentSpawnRuleIdx >= tileSpawnRules.size()) currentSpawnRuleIdx = 0;
    SpawnNewTileInQueue(tileSpawnRules[currentSpawnRuleIdx++], false);
}

// The rule is taken by value, as that share keeps it alive when its last execution removes it from
// the list.
bool TileSpawnerBehavior::SpawnNewTileInQueue(std::shared_ptr<TileSpawnRule> spawnRule, bool isImmediate) {
    Ref<NormalTile> tile = spawnRule->SpawnNewTile(false);
    if (!tile) return false;
    // Once the goals are met the free fall fires the special tiles that are left, and must not be fed new ones.
    if (tile->IsTriggerTile() && Match3BoardGameLogic::Instance()->IsWinReported()) {
        tile->Object().DestroyNow();
        tile = TileSpawnRule().SpawnNewTile(false);
    }
    if (!std::exchange(unblockedDirty, true)) {
        BoardColorIslandsSeparator::Instance().CheckIfColorSignatureHasChangedForBoardPiece(*boardPiece, *this);
    }
    tile->SetLocalPosition(spawnPoint);
    tile->Object().SetActive(false);
    isImmediate ? spawnQueue.push_back(tile) : spawnQueue.push_front(tile);
    if (!isSpawnQueueUpdating) StartRoutine(ProcessSpawnQueue());
    return true;
}

Routine TileSpawnerBehavior::ProcessSpawnQueue() {
    isSpawnQueueUpdating = true;
    // Resets the flag however the routine ends; left set, it would keep later tiles in the queue
    // for good.
    const ScopeExit endUpdating([this] { isSpawnQueueUpdating = false; });
    while (!spawnQueue.empty()) {
        if (CanRelease()) {
            // Off the queue first: the tile may fall straight on, which queues the next one.
            const Ref<NormalTile> tile = spawnQueue.back();
            spawnQueue.pop_back();
            // An empty reference brings no tile, so a new refill is asked for; otherwise the cell
            // would stay empty.
            tile ? Release(*tile) : Refill();
        }
        co_await NextFrame{};
    }
}

bool TileSpawnerBehavior::CanRelease() const {
    // Only a tile on its way in is waited for; one that was carried upwards and rests there would be for ever.
    const bool isLastOnItsWay = lastSpawnedTile && lastSpawnedTile->IsMoving() &&
                                lastSpawnedTile->LocalPosition().y > boardPiece->LocalPosition().y;
    return !boardPiece->IsBlocked() && !boardPiece->HasTile() && !isLastOnItsWay;
}

void TileSpawnerBehavior::Release(NormalTile& tile) {
    tile.Object().SetActive(true);
    Vec3 start = spawnPoint;
    if (lastSpawnedTile) {
        const float lastY = lastSpawnedTile->LocalPosition().y;
        const float lastFallen = boardPiece->LocalPosition().y - lastY;
        // Joins the new tile to the stream if the last one is at or just below the cell. With the
        // cell at 0, a spacing of 1 and the last tile at -0.2, the new one starts at 0.8 instead
        // of 1, so the gap stays exactly one cell. Otherwise it starts from the spawn point at its
        // own speed.
        if (lastFallen >= 0 && lastFallen <= Match3BoardRenderer::halfVertTileDistance) {
            tile.moveVel = Clamp(lastSpawnedTile->moveVel - tile.initialVel, 0, tile.maxVel);
            start.y = lastY + Match3BoardRenderer::vertTileDistance;
        }
    }
    tile.SetLocalPosition(start);
    tile.isSpawnedFromBehindMask = true;
    tile.PutBehindMask();
    tile.DeactivateCollider();
    lastSpawnedTile = tile;
    Match3BoardRenderer::Instance()->AttachTileToBoardAt(*boardPiece, tile, TileEntry::InPlay, false);
}
