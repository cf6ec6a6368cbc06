/*
 * Takes hits until the box's last lock opens, then bursts it and throws new tiles onto its own and
 * linked cells. SetHP lowers currentHP at once and starts an OpenAnimation; the one for zero leads
 * to SpawnTilesAndDestroy and, after a shrinking tween, to DestroyGiftBox. The flags opening and
 * shaking keep animations apart, markedTile reserves target cells, and droppers above those cells
 * stay held until the end. The init and destroy events keep GiftBoxSpawnController's count right.
 */
#include "features/objects/gift_box/GiftBoxTile.h"

#include "board/goals/WinConditionList.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "features/kit/DropTile.h"
#include "features/kit/DropperBehaviour.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileKinds.h"
#include "features/kit/WinDestroyTilesDrop.h"
#include "features/objects/gift_box/GiftBoxSpawnController.h"

REGISTER_TYPE(GiftBoxTile, NormalTile);

namespace {

const SoundRow giftBoxOpeningSound{GiftBoxTile::OnGlobalGiftBoxTileOpening, PooledSound{.id = "gift_box_open_sfx"}};

constexpr int giftBoxMostSnowLayers = 5;
constexpr float lastLockDelay = 0.25f;
constexpr float burstDelay = 0.3f;
constexpr float throwSeconds = 0.6f;
constexpr float throwGap = 0.1f;
constexpr float afterThrows = 0.7f;
constexpr float trailSeconds = 0.8f;
constexpr Vec3 trailOffset{0, 0, -5};
/// In front of the board, where the thrown tiles start from.
constexpr Vec3 throwOffset{0, 0, -10};

}  // namespace

void GiftBoxTile::Describe(TypeBuilder<GiftBoxTile>& type) {
    type.Field("maxHP", &GiftBoxTile::maxHP)
        .Field("boxAnimator", &GiftBoxTile::boxAnimator)
        .Field("openingParticles", &GiftBoxTile::openingParticles)
        .Field("openBox", &GiftBoxTile::openBox)
        .Field("trailParticleTemplate", &GiftBoxTile::trailParticleTemplate)
        .Field("locks", &GiftBoxTile::locks)
        .Field("minNumTilesToSpawn", &GiftBoxTile::minNumTilesToSpawn)
        .Field("maxNumTilesToSpawn", &GiftBoxTile::maxNumTilesToSpawn)
        .Field("openDuration", &GiftBoxTile::openDuration)
        .Field("minDelayToShake", &GiftBoxTile::minDelayToShake)
        .Field("maxDelayToShake", &GiftBoxTile::maxDelayToShake)
        .Field("shakeDuration", &GiftBoxTile::shakeDuration);
}

bool GiftBoxTile::ValidTile(const Ref<NormalTile>& tile) { return !tile || tile->IsPlain(); }

void GiftBoxTile::OnWake() {
    NormalTile::OnWake();
    neighbourListener = NeighbourMatchesListener::AddTo(*this);
    neighbourListener->OnNeighborTileDestroy.Subscribe(this, &GiftBoxTile::HandleOnNeighborTileDestroy);
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) {
        logic->OnFreeFall.OnEventRaised.Subscribe(this, &GiftBoxTile::HandleOnFreeFall);
    }
    currentHP = maxHP;
    // There should be one lock per hit point. A mismatch is only logged, and HideLock checks its
    // index so that the box can carry on.
    if (std::ssize(locks) != maxHP)
        Log::Error("[GiftBoxTile] {} has {} locks for {} hit points", Object().Name(), locks.size(), maxHP);
}

void GiftBoxTile::OnDestroy() {
    neighbourListener->ListenNeighborMatches(false);
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) {
        logic->OnFreeFall.OnEventRaised.Unsubscribe(this, &GiftBoxTile::HandleOnFreeFall);
    }
    NormalTile::OnDestroy();
}

void GiftBoxTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    // Without a controller the box keeps its own numbers and throws nothing.
    if (const Ref<GiftBoxSpawnController> controller = GiftBoxSpawnController::Instance()) {
        minNumTilesToSpawn = controller->minTilesToSpawn;
        maxNumTilesToSpawn = controller->maxTilesToSpawn;
        spawnRule = controller->spawnRule;
    }
    // Must follow the assignment of spawnRule. It edits the controller's shared rule, so entries
    // removed here are gone for the other boxes too.
    CheckUnneededSpawns();
    neighbourListener->ListenNeighborMatches(true);
    OnGlobalGiftBoxTileInit.Raise(*this);
    StartRoutine(IdleShake());
}

void GiftBoxTile::HandleOnNeighborTileDestroy(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*neighbor*/,
                                              NormalTile& neighborTile) {
    if (neighborTile.IsMatched()) SetHP(currentHP - 1);
}

bool GiftBoxTile::PreDestroy() {
    // The hit is taken but removal is refused; the box leaves through DestroyGiftBox once its
    // burst is over.
    if (!IsDestroying()) SetHP(currentHP - 1);
    return false;
}

bool GiftBoxTile::Freeze() {
    // Unlike the fruit tree's Freeze, this one deals the hit itself, and it answers false in every
    // case.
    if (!IsDestroying()) SetHP(currentHP - 1);
    return false;
}

void GiftBoxTile::HandleOnFreeFall(const std::string& /*eventName*/) {
    // From free fall on the box takes no more damage: neighbour matches are no longer listened to,
    // and SetHP turns away other hits through canBeHit. Openings already started run on.
    neighbourListener->ListenNeighborMatches(false);
    canBeHit = false;
}

void GiftBoxTile::SetHP(int value) {
    // Zero is final, so the closing OpenAnimation is started only once.
    if (currentHP == 0 || !canBeHit) return;
    currentHP = Clamp(value, 0, maxHP);
    StartRoutine(OpenAnimation(currentHP));
}

void GiftBoxTile::HideLock(int index) {
    if (index >= 0 && index < std::ssize(locks) && locks[index]) locks[index]->SetEnabled(false);
}

// Each hit starts its own run with hp fixed at that moment, so quick hits wait their turn and
// still open a lock each. With maxHP 3, hp 2 gives opened 1 and hides lock 0, while hp 0 hides
// lock 2. Waiting for shaking to end keeps the two animations from mixing.
Routine GiftBoxTile::OpenAnimation(int hp) {
    while (opening || IsMoving() || shaking) co_await NextFrame{};
    const int opened = maxHP - hp;
    if (hp > 0) {
        opening = true;
        if (boxAnimator) boxAnimator->SetInteger(openParam, opened);
        co_await Seconds{openDuration};
        if (boxAnimator) boxAnimator->SetInteger(lastOpenParam, opened);
        opening = false;
        HideLock(opened - 1);
        co_return;
    }
    // The box must not fall out of its cell while it bursts, and being marked as destroying makes
    // PreDestroy and Freeze ignore further hits.
    SetGravityUpdateEnabled(false);
    SetIsDestroying(true);
    // Not cleared again on this path, which keeps idle shakes and other openings waiting during
    // the burst.
    opening = true;
    if (boxAnimator) boxAnimator->SetInteger(openParam, maxHP);
    OnGlobalGiftBoxTileOpening.Raise(*this);
    co_await Seconds{lastLockDelay};
    if (openBox) openBox->SetEnabled(true);
    if (openingParticles) openingParticles->Play();
    co_await Seconds{burstDelay};
    if (boxAnimator) boxAnimator->SetInteger(lastOpenParam, maxHP);
    StartRoutine(SpawnTilesAndDestroy());
    HideLock(maxHP - 1);
}

Routine GiftBoxTile::IdleShake() {
    while (IsAlive()) {
        co_await Seconds{Random::Range(minDelayToShake, maxDelayToShake)};
        while (opening || IsMoving()) co_await NextFrame{};
        if (spawning) co_return;
        // Set only after opening and movement are over, and awaited in turn by OpenAnimation, so a
        // shake and an opening exclude each other.
        shaking = true;
        if (boxAnimator) {
            boxAnimator->SetBool(shakeParam, true);
            if (boxAnimator->HasState(shakeAnim)) boxAnimator->Play(shakeAnim);
        }
        co_await Seconds{shakeDuration};
        if (boxAnimator) boxAnimator->SetBool(shakeParam, false);
        shaking = false;
    }
}

void GiftBoxTile::CheckUnneededSpawns() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (!logic || !logic->winConditions || !spawnRule) return;
    const Ref<WinDestroyTilesDrop> drops = logic->winConditions->Get<WinDestroyTilesDrop>();
    if (!drops) return;
    for (const DestroyTilesPair& pair : drops->destroyTiles) {
        if (!pair.IsDone() || !pair.type) continue;
        const TileColorType done = pair.type->TileColor();
        // Drops whose colour goal is already met are no longer thrown. Entries with a random
        // colour stay, since they can still yield a colour that is wanted.
        std::erase_if(spawnRule->ruleEntries, [done](const RuleEntry& entry) {
            return entry.RuleTileType().IsA(TileType::Of<DropTile>()) && !entry.randomColor &&
                   entry.RuleTileColor() == done;
        });
    }
}

Ref<Match3BoardPiece> GiftBoxTile::ChooseTargetPieceForType(TileType tileType) {
    const Ref<Match3BoardPiece>& own = BoardPiece();
    if (!own) return nullptr;
    CellList candidates;
    CellList snowCandidates;
    // The box's own cell takes part in the draw beside its neighbours, unless another throw has
    // reserved it.
    if (!own->markedTile) candidates.push_back(own);
    const bool throwsSnow = tileType && tileType == TileType(TileSpawnType::SnowTile);
    for (int link = 0; link < numLinkTypes; ++link) {
        const Ref<Match3BoardPiece>& cell = own->GetNeighbor(static_cast<LinkType>(link));
        if (!cell || cell.Is<EmptyBoardPiece>() || cell->markedTile) continue;
        if (ValidTile(cell->Tile())) candidates.push_back(cell);
        const TileLayers* snow = AnswersOf<TileLayers>(cell->Tile(), TileSpawnType::SnowTile);
        if (throwsSnow && snow && snow->NumLayers() < giftBoxMostSnowLayers) snowCandidates.push_back(cell);
    }
    // Snow that can still grow takes precedence over the other cells. Its cell is not marked, so
    // later throws may pick it again until it has five layers.
    if (!snowCandidates.empty()) return Random::Pick(snowCandidates);
    if (candidates.empty()) return nullptr;
    const Ref<Match3BoardPiece> chosen = Random::Pick(candidates);
    // Reserves the cell until the tile has landed, so that no other throw, from this box or
    // another, chooses it meanwhile.
    chosen->markedTile = true;
    return chosen;
}

void GiftBoxTile::HoldDrops(Match3BoardPiece& cell, DropperList& droppers) {
    if (const Ref<DropperBehaviour> dropper = cell.GetComponent<DropperBehaviour>()) {
        // Keeps the cell's dropper from dropping while the box is busy; the list lets
        // DestroyGiftBox release exactly those held here.
        dropper->SetCanDrop(false);
        droppers.push_back(dropper);
    }
}

Routine GiftBoxTile::SpawnTilesAndDestroy() {
    if (spawning) co_return;
    // The added 1 makes the maximum itself a possible result: limits of 1 and 5 give Range(1, 6).
    const int count = Random::Range(minNumTilesToSpawn, maxNumTilesToSpawn + 1);
    spawning = true;
    CheckUnneededSpawns();
    bool throwsOnOwnCell = false;
    DropperList droppers;
    CellList targets;
    SetIsDestroying(true);
    neighbourListener->ListenNeighborMatches(false);
    // The boxes share the rule, so keep it for as long as this one throws.
    const std::shared_ptr<TileSpawnRule> rule = spawnRule;
    const Ref<Match3BoardPiece> own = BoardPiece();

    for (int throwIndex = 0; throwIndex < count; ++throwIndex) {
        const TileType lastType = rule->spawnedType;
        const Ref<Match3BoardPiece> target = ChooseTargetPieceForType(lastType);
        if (target && target == own) {
            // The box still stands in its own cell, so this throw is put off until the others have
            // flown.
            throwsOnOwnCell = true;
            continue;
        }
        OnGlobalTileSpawned.Raise(*this, lastType);
        // With no cell to go to, the throw is used up without drawing a tile from the rule.
        if (!target) continue;
        TileLayers* snow = AnswersOf<TileLayers>(target->Tile(), TileSpawnType::SnowTile);
        if (snow && lastType == TileType(TileSpawnType::SnowTile)) {
            // The rule still makes its draw, but the tile is discarded at once, because this throw
            // ends as one more layer on the snow already there: 4 layers become 5, and 5 stay 5.
            if (const Ref<NormalTile> spent = rule->SpawnNewTile(false)) spent->Object().DestroyNow();
            if (snow->NumLayers() < giftBoxMostSnowLayers) snow->SetNumLayers(snow->NumLayers() + 1);
            continue;
        }
        const Ref<NormalTile> tile = rule->SpawnNewTile(false);
        if (!tile) {
            // No landing will clear this mark, and the cell is not yet in targets, so it has to be
            // released here.
            target->markedTile = false;
            continue;
        }
        // The tile standing there has to go before Throw attaches the new one to the same cell.
        if (const Ref<NormalTile> standing = target->Tile()) standing->Destroy();
        HoldDrops(*target, droppers);
        targets.push_back(target);
        Throw(*tile, *target, true);
        co_await Seconds{throwGap};
    }
    // Outlasts the last flight: that tile needs 0.6 seconds, while the 0.1 gap and this 0.7
    // together leave it 0.8.
    co_await Seconds{afterThrows};

    if (throwsOnOwnCell && own) {
        if (const Ref<NormalTile> tile = rule->SpawnNewTile(false)) {
            OnGlobalTileSpawned.Raise(*this, tile->Class());
            HoldDrops(*own, droppers);
            Throw(*tile, *own, false);
        } else {
            own->markedTile = false;
        }
    }
    // Both lists are captured by copy, because this coroutine and its locals are gone by the time
    // the tween completes.
    Tween::On(this, openDuration).LocalScale(0).OnComplete(this, [this, droppers, targets] {
        DestroyGiftBox(droppers, targets);
    });
}

void GiftBoxTile::Throw(NormalTile& tile, Match3BoardPiece& target, bool withTrail) {
    if (tile.GravityUpdateEnabled()) tile.SetIsMoving(true);
    Match3BoardRenderer::Instance()->AttachTileToBoardAt(target, tile, TileEntry::InPlay, true);
    if (withTrail && trailParticleTemplate) {
        const Ref<SceneObject> trail = Instantiate(trailParticleTemplate, tile.Object());
        trail->SetLocalPosition(trailOffset);
        trail->DestroyAfter(trailSeconds);
    }
    // Read after the attachment has placed the tile. It is then moved to the box and scaled to
    // zero, and the tween brings it back to exactly this place and size.
    const Vec3 place = tile.LocalPosition();
    const Vec3 scale = tile.Object().LocalScale();
    tile.SetWorldPosition(WorldPosition() + throwOffset);
    tile.Object().SetLocalScale(Vec3(0));
    const Ref<Match3BoardPiece> cell(target);
    const Ref<NormalTile> thrown(tile);
    Tween::On(&tile, throwSeconds).LocalPosition(place).LocalScale(scale).OnComplete(&tile, [cell, thrown] {
        OnScaleComplete(cell, thrown);
    });
}

void GiftBoxTile::OnScaleComplete(const Ref<Match3BoardPiece>& target, const Ref<NormalTile>& tile) {
    if (tile && tile->GravityUpdateEnabled()) tile->SetIsMoving(false);
    if (target) target->markedTile = false;
}

void GiftBoxTile::DestroyGiftBox(const DropperList& droppers, const CellList& targets) {
    for (const Ref<DropperBehaviour>& dropper : droppers) {
        if (dropper) dropper->SetCanDrop(true);
    }
    // A landing normally clears its own mark; this pass also covers cells whose tween did not
    // complete.
    for (const Ref<Match3BoardPiece>& target : targets) {
        if (target) target->markedTile = false;
    }
    // Raised before the tile is destroyed, so listeners still receive a valid box. The controller
    // lowers its count here and may queue a successor.
    OnGlobalGiftBoxTileDestroy.Raise(*this);
    NormalTile::TileDestroy(false);
}
