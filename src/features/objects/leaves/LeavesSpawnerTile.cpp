/*
 * Throws leaves out of a pile whenever it is hit, frozen or has a match beside it. All three ways
 * meet in StartSpawningLeaves, which works from OnStart until the game logic raises its free fall
 * event. SpawnLeaves announces the number, makes the leaves and tweens each to a place near the
 * pile; when that tween ends, the leaf is told to fall. The pile itself refuses to be destroyed by
 * answering false.
 */
#include "features/objects/leaves/LeavesSpawnerTile.h"

#include "board/level_text/LevelGrammar.h"
#include "board/tiles/DestroyEffect.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/tween/Tween.h"
#include "features/kit/BoardArea.h"
#include "features/objects/leaves/LeafObject.h"
#include "features/objects/leaves/WinDestroyLeaves.h"

REGISTER_TYPE(LeavesSpawnerTile, NormalTile);

namespace {

const GrammarEntry spawnerCode{TileCodeRow{.code = 24, .kind = TileSpawnType::LeavesSpawnerTile, .isColorless = true}};
const SoundRow leavesShakeSound{LeavesSpawnerTile::OnSpawnLeaves, PooledSound{.id = "leaves_pile_shake_sfx"}};

constexpr float popOutSeconds = 0.3f;

}  // namespace

void LeavesSpawnerTile::Describe(TypeBuilder<LeavesSpawnerTile>& type) {
    type.Field("leafTemplates", &LeavesSpawnerTile::leafTemplates)
        .Field("leavesEffectTemplate", &LeavesSpawnerTile::leavesEffectTemplate)
        .Field("animationSpawner", &LeavesSpawnerTile::animationSpawner)
        .Field("minLeavesSpawned", &LeavesSpawnerTile::minLeavesSpawned)
        .Field("maxLeavesSpawned", &LeavesSpawnerTile::maxLeavesSpawned)
        .Field("leafObjectZPos", &LeavesSpawnerTile::leafObjectZPos);
}

void LeavesSpawnerTile::OnStart() {
    NormalTile::OnStart();
    isActive = true;
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) {
        logic->OnFreeFall.OnEventRaised.Subscribe(this, &LeavesSpawnerTile::HandleOnFreeFall);
    }
}

void LeavesSpawnerTile::OnDestroy() {
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) {
        logic->OnFreeFall.OnEventRaised.Unsubscribe(this, &LeavesSpawnerTile::HandleOnFreeFall);
    }
    // Without this check, the call would add a new listener to a tile that is going away.
    if (neighbours) RegisterNeighborBoardPieces(false);
    NormalTile::OnDestroy();
}

void LeavesSpawnerTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    RegisterNeighborBoardPieces(true);
}

void LeavesSpawnerTile::RegisterNeighborBoardPieces(bool subscribe) {
    if (!neighbours) {
        neighbours = NeighbourMatchesListener::AddTo(*this);
        // Listening is switched on and off through ListenNeighborMatches alone, so the listener
        // must not begin by itself.
        neighbours->listensOnStart = false;
    }
    if (subscribe) {
        neighbours->OnNeighborTileDestroy.Subscribe(this, &LeavesSpawnerTile::OnNeighborDestroy);
    } else {
        neighbours->OnNeighborTileDestroy.Unsubscribe(this, &LeavesSpawnerTile::OnNeighborDestroy);
    }
    neighbours->ListenNeighborMatches(subscribe);
}

void LeavesSpawnerTile::OnNeighborDestroy(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*cell*/,
                                          NormalTile& neighbor) {
    // Neighbours that are destroyed without being matched throw no leaves.
    if (neighbor.IsMatched()) StartSpawningLeaves();
}

bool LeavesSpawnerTile::PreDestroy() {
    StartSpawningLeaves();
    // False keeps the pile on the board; the hit has been spent on the throw.
    return false;
}

bool LeavesSpawnerTile::Freeze() {
    StartSpawningLeaves();
    return false;
}

bool LeavesSpawnerTile::HasPendingAction() const {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (!logic || !logic->winConditions) return false;
    const Ref<WinDestroyLeaves> goal = logic->winConditions->Get<WinDestroyLeaves>();
    // Leaves in the air hold things up only once the game is over and a leaf goal exists. During
    // play the answer is false.
    return goal && goal->ActiveLeaves() > 0 && logic->IsGameOver();
}

void LeavesSpawnerTile::StartSpawningLeaves() {
    if (!isActive) return;
    SpawnMatchEffect();
    SpawnLeaves();
}

void LeavesSpawnerTile::SpawnMatchEffect() {
    if (animationSpawner) animationSpawner->Play();
    if (!leavesEffectTemplate) return;
    const Ref<SceneObject> effect = Instantiate(leavesEffectTemplate, Placement{.position = WorldPosition()});
    const Ref<DestroyEffect> timing = effect->GetComponent<DestroyEffect>();
    effect->DestroyAfter(timing ? timing->lifeTime : 1);
}

void LeavesSpawnerTile::SpawnLeaves() {
    // The upper bound of an integer range is left out, hence the + 1: the defaults of 2 and 5 give
    // 2, 3, 4 or 5 leaves.
    const int count = Random::Range(minLeavesSpawned, maxLeavesSpawned + 1);
    // Raised ahead of the early return, so the shake sound's event goes out even when no leaf
    // follows.
    RaiseOnSpawnNewLeaves(count);
    if (count <= 0 || leafTemplates.empty()) return;

    const BoardArea area = BoardArea::Current();
    const BoardCoord position = BoardPiece() ? BoardPiece()->BoardPosition() : BoardCoord{0, 0};
    const auto column = static_cast<float>(position.col);
    const auto row = static_cast<float>(position.row);
    const Vec3 origin = WorldPosition();
    for (int index = 0; index < count; ++index) {
        const Ref<SceneObject>& leafTemplate = Random::Pick(leafTemplates);
        const Ref<SceneObject> leaf =
            Instantiate(leafTemplate, Placement{.position = Vec3(origin.x, origin.y, leafObjectZPos)});
        // The full size is read from the template because the new leaf is shrunk to nothing on the
        // next line and grows back during the tween.
        const Vec3 scale = leafTemplate->LocalScale();
        leaf->SetLocalScale(Vec3(0));
        const Ref<LeafObject> leafObject = leaf->GetComponent<LeafObject>();
        // The owner has to be set before the fall starts, since StartFalling reads the pile's row
        // from it.
        if (leafObject) leafObject->spawnOwner = this;

        // The sideways throw is at most 2 and is cut at the board's sides, taking a column as one
        // unit wide. With 9 columns, column 0 gives 0 to 2, column 4 gives -2 to 2, and column 8
        // gives -2 to 0.
        const float dx =
            Random::Range(std::max(-2.0f, -column), std::min(2.0f, static_cast<float>(area.NumColumns()) - column - 1));
        // For a row inside the board the lower bound comes to 0, as even the last of 9 rows gives
        // 8 - 9 + 1 = 0. Leaves therefore pop out level with the pile or up to 2 above it.
        const float dy = Random::Range(std::max(0.0f, row - static_cast<float>(area.NumRows()) + 1), 2.0f);
        if (const Ref<ClipPlayer> sway = leaf->GetComponentInChildren<ClipPlayer>(); sway && leafObject) {
            leafObject->clipName = LeafObject::RandomAnimationClipName(*sway);
            if (!leafObject->clipName.empty()) {
                sway->Play(leafObject->clipName);
                // The clip is started but held still, and LeafObject::StartFalling gives it its
                // real speed.
                sway->State(leafObject->clipName).SetNormalizedSpeed(0);
            }
        }
        const Vec3 target{origin.x + dx, origin.y + dy, leafObjectZPos};
        // The callback keeps its own copy of the reference, so each leaf of the batch is released
        // by its own tween.
        Tween::On(leaf, popOutSeconds).Position(target).LocalScale(scale).OnComplete(this, [this, leaf] {
            StartFalling(leaf);
        });
    }
}

void LeavesSpawnerTile::StartFalling(const Ref<SceneObject>& leaf) {
    // The leaf may have been destroyed while it was popping out.
    if (!leaf) return;
    if (const Ref<LeafObject> leafObject = leaf->GetComponent<LeafObject>()) leafObject->StartFalling();
}
