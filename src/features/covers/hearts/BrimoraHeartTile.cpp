/*
 * Shows a heart's layers, melts one per hit and sends the heart off to the objective when none is
 * left. A hit lowers the layer index through PreDestroy, the layer hooks raise their events and
 * queue clips, and PlayDestroyAnimation and OnSnowAnimGrow bring the look up to date. When the
 * index is 0, FlyToObjective ends the heart. The static someInstanceCurrentlyDestroying tells the
 * spawn controller to skip one growth.
 */
#include "features/covers/hearts/BrimoraHeartTile.h"

#include "board/turn/Holds.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "config/SonvardEvents.h"
#include "content/QuillaryAssetBundleManager.h"
#include "core/visual/pools/ParticleSystemManager.h"
#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Renderer.h"
#include "features/kit/SnowDestroyEffect.h"
#include "features/kit/TileFlight.h"

REGISTER_TYPE(BrimoraHeartTile, LayeredTile);

namespace {

constexpr float cellFreedAfter = 0.4f;
constexpr Vec3 snowCreationOffset{0, 0, -25};

const SoundRow layerMelts{BrimoraHeartTile::OnLayerBeginRemove, GameConstants::SonvardEvents::RadiusbombDestroySfx};
const SoundRow brimoraHeartLayerGrows{BrimoraHeartTile::OnLayerBeginAdd,
                                      GameConstants::SonvardEvents::Blocker5CreateSfx};
const SoundRow heartLeaves{BrimoraHeartTile::OnTileBeginDestroy, GameConstants::SonvardEvents::Blocker4SpawnSfx};

}  // namespace

void BrimoraHeartTile::Describe(TypeBuilder<BrimoraHeartTile>& type) {
    type.Field("animationClipNames", &BrimoraHeartTile::animationClipNames)
        .Field("snowDestroyPrefab", &BrimoraHeartTile::snowDestroyPrefab)
        .Field("snowCreationEffectPrefab", &BrimoraHeartTile::snowCreationEffectPrefab)
        .Field("materialArraySize", &BrimoraHeartTile::materialArraySize)
        .Field("resourcePath", &BrimoraHeartTile::resourcePath)
        .Field("snowDestroyEffectOffset", &BrimoraHeartTile::snowDestroyEffectOffset)
        .Field("objectiveLocation", &BrimoraHeartTile::objectiveLocation)
        .Field("flyToObjectiveSpeed", &BrimoraHeartTile::flyToObjectiveSpeed)
        .Field("addedByDesign", &BrimoraHeartTile::addedByDesign)
        .Method("PlayDestroyAnimation", &BrimoraHeartTile::PlayDestroyAnimation)
        .Method("OnSnowAnimGrow", &BrimoraHeartTile::OnSnowAnimGrow);
}

void BrimoraHeartTile::OnWake() {
    LayeredTile::OnWake();
    clips = GetComponent<ClipPlayer>();
    // The number at the end of the asset name is the layer index that the material stands for,
    // from 0 up to materialArraySize − 1.
    for (int layers = 0; layers < materialArraySize; ++layers) {
        materialArray.push_back(
            QuillaryAssetBundleManager::Instance()->GetAsset<Material>(resourcePath + std::to_string(layers)));
    }
    if (snowCreationEffectPrefab) ParticleSystemManager::Instance()->CacheParticleSystem(snowCreationEffectPrefab);
}

void BrimoraHeartTile::InitComponent() {
    LayeredTile::InitComponent();
    ShowLayers(*tileModelRenderer);
}

void BrimoraHeartTile::ShowLayers(Renderer& renderer) const {
    // With 3 materials, index 5 shows material 2 and index −1 shows material 0. The size must be
    // at least 1, as at() throws on an empty array.
    renderer.SetMaterial(materialArray.at(Clamp(layerIdx, 0, materialArraySize - 1)));
}

void BrimoraHeartTile::InitAfterAttachedToBoard() {
    LayeredTile::InitAfterAttachedToBoard();
    QueueClip(AppearClip);
}

void BrimoraHeartTile::QueueClip(ClipIndex index) {
    // A heart without a clip player, or with a missing or empty clip name, skips the clip
    // silently. The names must stand in the order of ClipIndex.
    if (clips && index < std::ssize(animationClipNames) && !animationClipNames[index].empty()) {
        clips->Queue(animationClipNames[index]);
    }
}

bool BrimoraHeartTile::PreDestroy() {
    // The index stops at 0, so further hits on a heart that is about to leave change nothing.
    // False keeps the tile in place, since only FlyToObjective may remove it.
    if (layerIdx > 0) SetLayerIndex(layerIdx - 1);
    return false;
}

void BrimoraHeartTile::RaiseOnTileCreated() { OnTileCreated.Raise(*this); }
void BrimoraHeartTile::RaiseOnLayerAdded() { OnLayerAdded.Raise(*this); }
void BrimoraHeartTile::RaiseOnLayerRemoved() { OnLayerRemoved.Raise(*this); }

void BrimoraHeartTile::RaiseOnLayerBeginAdd() {
    OnLayerBeginAdd.Raise(*this);
    QueueClip(LayerAddClip);
}

void BrimoraHeartTile::RaiseOnLayerBeginRemove() {
    OnLayerBeginRemove.Raise(*this);
    QueueClip(LayerRemoveClip);
}

Routine BrimoraHeartTile::PlayDestroyAnimation() {
    const Ref<SceneObject> burst =
        Instantiate(snowDestroyPrefab, {.position = WorldPosition() + snowDestroyEffectOffset});
    snowDestroyEffect = burst->GetComponent<SnowDestroyEffect>();
    burst->DestroyAfter(snowDestroyEffect->lifeTime);
    // Filled only for the last layer, and held until this routine ends, after the flight has been
    // started.
    std::optional<BoardHold> lastMelt;
    if (layerIdx == 0) {
        lastMelt.emplace();
        SetIsDestroying(true);
        // Read and cleared by the controller's TakeTurn, which then lets no heart grow on that
        // turn.
        someInstanceCurrentlyDestroying = true;
    }
    if (layerIdx < 0) {
        snowDestroyEffect->HideRenderer();
    } else {
        snowDestroyEffect->ShowLayer(materialArray.at(Clamp(layerIdx, 0, materialArraySize - 1)));
    }
    co_await Seconds{clips->Length(animationClipNames.at(LayerRemoveClip))};
    // The heart keeps its old material until the clip has run. The index is read again here,
    // because another hit may have lowered it during the wait.
    if (layerIdx >= 0) ShowLayers(*tileModelRenderer);
    // Two layers melted in one batch play the clip twice, and the heart must leave once.
    if (layerIdx == 0 && !std::exchange(isLeaving, true)) {
        SetIsDestroying(false);
        StartRoutine(FlyToObjective());
    }
}

Routine BrimoraHeartTile::FlyToObjective() {
    const BoardHold flight;
    OnTileBeginDestroy.Raise(*this);
    co_await TileFlight::FlyOff(this, objectiveLocation, flyToObjectiveSpeed, cellFreedAfter);
    // Calls the base version by name: this class's own PreDestroy returns false every time, so the
    // heart would never be removed.
    if (LayeredTile::PreDestroy()) TileDestroy(true);
}

void BrimoraHeartTile::OnSnowAnimGrow() {
    // At 0 the heart is on its way out, so a growth clip that comes late must not change its look.
    if (layerIdx <= 0) return;
    PlaySnowCreationEffect();
    ShowLayers(*tileModelRenderer);
}

void BrimoraHeartTile::PlaySnowCreationEffect() {
    if (snowCreationEffectPrefab) {
        ParticleSystemManager::Instance()->Emit(snowCreationEffectPrefab, WorldPosition() + snowCreationOffset);
    }
}
