/*
 * Charges a crystal from matches and colour bombs of its colour, then discharges it into the
 * linked cells. Once the game has started, both events lead to DoEffectForTile, which flies a
 * trail whose arrival calls Destroy; PreDestroy answers by starting DiscountLayer and refusing the
 * removal. The shared count, numLayers, holds the crystals still dark and falls with each hit,
 * while the renderer is told how many are lit. While isDiscounting is set, further hits are
 * dropped.
 */
#include "features/covers/crystals/TrollCrystalTile.h"

#include "board/grid/Match3BoardPiece.h"
#include "board/moves/BoardShuffleController.h"
#include "board/spawning/ProbabilisticSpawnController.h"
#include "board/special_tiles/ColorBombTile.h"
#include "board/turn/Holds.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/MatchesFinder.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "features/covers/crystals/TrollCrystalTileRenderer.h"
#include "services/audio/SoundManager.h"

REGISTER_TYPE(TrollCrystalTile, BrimoraNormalTile);

void TrollCrystalTile::Describe(TypeBuilder<TrollCrystalTile>& type) {
    type.Field("numLayers", &TrollCrystalTile::numLayers)
        .Field("colorSelection", &TrollCrystalTile::colorSelection)
        .Field("baseColor", &TrollCrystalTile::baseColor)
        .Field("genericColor", &TrollCrystalTile::genericColor)
        .Field("randomColor", &TrollCrystalTile::randomColor)
        .Field("trailSeconds", &TrollCrystalTile::trailSeconds)
        .Field("dischargeSeconds", &TrollCrystalTile::dischargeSeconds);
}

void TrollCrystalTile::OnWake() {
    freezeEffectTemplate = nullptr;
    BrimoraNormalTile::OnWake();
    if (tileRenderer) trollCrystalRenderer = tileRenderer->GetComponent<TrollCrystalTileRenderer>();
    // Has to be stored before CurrentLayer is read below: with 5 layers and this still at 0, it
    // would return -5.
    initialNumLayers = numLayers;

    // A random colour wins over colorSelection; without a spawner it falls back to baseColor.
    if (randomColor) {
        const Ref<ProbabilisticSpawnController> spawner = ProbabilisticSpawnController::Instance();
        finalColor = spawner ? RuleEntry::genericColors.at(spawner->GetRandomTileColor()) : baseColor;
    } else if (colorSelection == ColorSelectionMethod::Generic) {
        finalColor = RuleEntry::genericColors.at(static_cast<size_t>(genericColor));
    } else {
        finalColor = baseColor;
    }
    // Without a colour no match can charge it: it stays dark.
    if (finalColor == TileColorType::None) Log::Warning("[TrollCrystalTile] {} has no colour", Object().Name());
    SetTileColor(finalColor);
    if (trollCrystalRenderer) {
        // The colour goes first: SetNumLayers does nothing until the renderer has a material
        // entry, and SetMaterialColor turns all crystals dark again.
        trollCrystalRenderer->SetMaterialColor(finalColor);
        trollCrystalRenderer->SetNumLayers(CurrentLayer());
    }
}

void TrollCrystalTile::OnEnable() {
    BrimoraNormalTile::OnEnable();
    // Matches and bombs that come before the start event charge nothing, because both handlers
    // test this flag.
    Match3BoardGameLogic::OnStartGame.Subscribe(this, [this] { gameStarted = true; });
    MatchesFinder::OnNewMatch.Subscribe(this, &TrollCrystalTile::OnNewMatch);
    ColorBombTile::OnTriggerColorBombTile.Subscribe(this, &TrollCrystalTile::OnColorBomb);
}

void TrollCrystalTile::OnDisable() {
    Match3BoardGameLogic::OnStartGame.UnsubscribeAll(this);
    MatchesFinder::OnNewMatch.UnsubscribeAll(this);
    ColorBombTile::OnTriggerColorBombTile.UnsubscribeAll(this);
    BrimoraNormalTile::OnDisable();
}

void TrollCrystalTile::OnNewMatch(const TileList& run) {
    // The first tile stands for the whole run, so a match sends one trail whether it has 3 tiles
    // or 5.
    if (gameStarted && !run.empty()) DoEffectForTile(run.front().Get());
}

void TrollCrystalTile::OnColorBomb(ColorBombTile& bomb) {
    if (gameStarted) DoEffectForTile(bomb.lastNeighborTile.Get());
}

void TrollCrystalTile::DoEffectForTile(const Match3Tile* tile) {
    // The test for None matters: without it, a crystal without a colour would accept tiles whose
    // colour is also None.
    if (!tile || !tile->canHaveColor || finalColor == TileColorType::None || tile->TileColor() != finalColor) return;
    SoundManager::PlayInScene("crystal_hit_effect", false);
    StartRoutine(PlayLater("crystal_hit_effect_b", 0.55f));

    Vec3 target = WorldPosition();
    if (trollCrystalRenderer) {
        const std::vector<Ref<SceneObject>>& glows = trollCrystalRenderer->Glows();
        // Aims at the first dark crystal: with 5 glows and 5 dark layers the index is 0, and after
        // one hit it is 5 - 4 = 1. If the index falls outside the list, the trail flies to the
        // crystal's own position. The count drops only on arrival, so trails launched close
        // together share a target.
        const int next = std::ssize(glows) - numLayers;
        if (next >= 0 && next < std::ssize(glows)) target = glows[next]->Position();
    }
    const Ref<SceneObject> trailTemplate = trollCrystalRenderer ? trollCrystalRenderer->trailPrefab : nullptr;
    // Without a template the hit lands at once, inside this call, and no trail comes back. A trail
    // that does come back proves that the renderer exists, which the tinting below relies on.
    const Ref<SceneObject> trail =
        SpawnCreationEffect(tile->WorldPosition(), target, trailSeconds, trailTemplate, [this] { Destroy(); });
    if (!trail) return;
    if (trail->ChildCount() > 0) {
        const Ref<SceneObject> first = trail->Child(0);
        for (const Ref<ParticleSystem>& particles : first->GetComponentsInChildren<ParticleSystem>()) {
            particles->startColor = trollCrystalRenderer->TintOf(tile->TileColor());
        }
    }
}

Ref<SceneObject> TrollCrystalTile::SpawnCreationEffect(Vec3 from, Vec3 to, float duration,
                                                       const Ref<SceneObject>& effectTemplate,
                                                       std::function<void()> onComplete) {
    if (!effectTemplate) {
        if (onComplete) onComplete();
        return nullptr;
    }
    const Ref<SceneObject> effect = Instantiate(effectTemplate, Placement{.position = from});
    const Vec3 d = to - from;
    // Bends the path sideways: the direction turned by a quarter in the plane, at length 0.5, is
    // added to the midpoint. From (0, 0, 0) to (4, 0, 0) the middle point is (2, 0.5, 0).
    const Vec3 middle = (from + to) * 0.5f + Normalized(Vec3{-d.y, d.x, d.z}) * 0.5f;
    Tween::On(effect, duration)
        .Path(from, middle, to)
        .OnComplete(this, [this, effect, onComplete = std::move(onComplete)] {
            // Emission stops on arrival, but the effect object lives on for the longest particle
            // lifetime, so that particles already in the air can finish.
            float lifetime = 0;
            for (const Ref<ParticleSystem>& particles : effect->GetComponentsInChildren<ParticleSystem>()) {
                particles->Stop();
                lifetime = std::max(lifetime, particles->startLifetime.max);
            }
            effect->DestroyAfter(lifetime);
            if (IsAlive() && onComplete) onComplete();
        });
    return effect;
}

bool TrollCrystalTile::PreDestroy() {
    // A hit that leaves crystals dark clears the flag again without waiting, so only the final
    // hit, with its discharge, shuts out others for a while.
    if (!isDiscounting) StartRoutine(DiscountLayer());
    return false;
}

// The id is taken by value because the routine still needs it after the wait, when the caller's
// string may be gone.
Routine TrollCrystalTile::PlayLater(std::string soundId, float seconds) {
    co_await Seconds{seconds};
    SoundManager::PlayInScene(soundId, true);
}

Routine TrollCrystalTile::DiscountLayer() {
    isDiscounting = true;
    numLayers = std::max(0, numLayers - 1);
    if (trollCrystalRenderer) {
        // The two calls count in opposite directions: on the first of 5 hits AnimHit gets 4 left
        // and SetNumLayers gets 1 lit. On the last they get 0 and 5.
        trollCrystalRenderer->AnimHit(numLayers);
        trollCrystalRenderer->SetNumLayers(CurrentLayer());
    }
    if (numLayers > 0) {
        isDiscounting = false;
        co_return;
    }

    while (BoardShuffleController::IsReshuffling()) co_await NextFrame{};
    Match3BoardGameLogic::Instance()->UnsettleBoard();
    const BoardHold hold;  // given back, with a settle check, even if the level ends in mid-discharge
    SoundManager::PlayInScene("crystal_destroy_1", true);
    StartRoutine(PlayLater("crystal_destroy_1b", 0.5f));
    // Refilled before the wait, so that IsDischarging is true from here until the flag is cleared
    // at the end. The crystals go on showing lit until ResetNumLayers, although CurrentLayer
    // already gives 0.
    numLayers = initialNumLayers;
    co_await Seconds{dischargeSeconds};

    if (trollCrystalRenderer) trollCrystalRenderer->ResetNumLayers();
    for (int link = 0; link < static_cast<int>(LinkType::Count); ++link) {
        const Ref<Match3BoardPiece>& cell = BoardPiece()->GetLink(static_cast<LinkType>(link));
        if (!cell) continue;
        const Ref<NormalTile> tile = cell->Tile();
        if (!tile || !tile->isDestructible) continue;
        // Read once, so that typeid is not handed an expression that reads through the reference.
        const NormalTile& neighbour = *tile;
        // Neighbouring crystals are passed over, so one discharge never charges or sets off
        // another crystal.
        if (typeid(neighbour) == typeid(TrollCrystalTile)) continue;
        SoundManager::PlayInScene("crystal_destroy_2", false);
        tile->Destroy();
    }
    // Raised once per discharge, after the neighbours have been hit and while new hits are still
    // refused.
    OnDestroyTile.Raise(*this);
    isDiscounting = false;
}
