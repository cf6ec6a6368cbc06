/*
 * Runs a tile under layers of snow that loses one layer per hit and is destroyed when none is
 * left. PreDestroy takes the layer off through SetNumLayers, which raises the events and queues a
 * clip but leaves the look alone. PlayDestroyAnimation and OnSnowAnimGrow, exposed by name in
 * Describe, then bring the material into line with numberOfSnowLayers, and the first of them
 * destroys the bare tile.
 */
#include "features/covers/snow/SnowTile.h"

#include "board/level_text/LevelGrammar.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "config/SonvardEvents.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "features/kit/SnowDestroyEffect.h"

REGISTER_TYPE(SnowTile, BlockerTile);

namespace {

constexpr int oneLayerCode = 2;
constexpr int fiveLayerCode = 6;

void SetUpLayers(NormalTile& tile, LayoutValue value) {
    dynamic_cast<SnowTile&>(tile).numberOfSnowLayers = SnowTile::LayersOf(value);
}

const GrammarEntry snowCodes{TileCodeRow{.code = oneLayerCode,
                                         .lastCode = fiveLayerCode,
                                         .kind = TileSpawnType::SnowTile,
                                         .isColorless = true,
                                         .setUp = SetUpLayers}};
const SoundRow layerBreaks{SnowTile::OnSnowTileLayerBeginDestroy, GameConstants::SonvardEvents::Blocker2RemoveSfx};
const SoundRow snowLayerGrows{SnowTile::OnSnowTileLayerBeginGrow, GameConstants::SonvardEvents::Blocker2Sfx};

}  // namespace

void SnowTile::Describe(TypeBuilder<SnowTile>& type) {
    type.Field("numberOfSnowLayers", &SnowTile::numberOfSnowLayers)
        .Field("resourcePath", &SnowTile::resourcePath)
        .Field("materialArraySize", &SnowTile::materialArraySize)
        .Field("animationClipNames", &SnowTile::animationClipNames)
        .Field("snowDestroyPrefab", &SnowTile::snowDestroyPrefab)
        .Field("snowDestroyEffectOffset", &SnowTile::snowDestroyEffectOffset)
        .Field("tileRenderer", &SnowTile::tileRenderer)
        .Field("fadeTime", &SnowTile::fadeTime)
        .Method("PlayDestroyAnimation", &SnowTile::PlayDestroyAnimation)
        .Method("OnSnowAnimGrow", &SnowTile::OnSnowAnimGrow);
}

// Codes 2 to 6 stand for 1 to 5 layers, so code 4 gives 4 - 2 + 1 = 3; any other code gives 0.
int SnowTile::LayersOf(LayoutValue value) {
    const int code = value.TileCode();
    return code >= oneLayerCode && code <= fiveLayerCode ? code - oneLayerCode + 1 : 0;
}

void SnowTile::OnWake() {
    BlockerTile::OnWake();
    clips = GetComponent<ClipPlayer>();
    // Names count from 1 but the array from 0, so the material for 3 layers lands at index 2.
    for (int layers = 1; layers <= materialArraySize; ++layers) {
        materialArray.push_back(
            QuillaryAssetBundleManager::Instance()->GetAsset<Material>(resourcePath + std::to_string(layers)));
    }
}

void SnowTile::OnEnable() {
    if (!tileRenderer) return;
    const auto setAlpha = [this](float alpha) { tileRenderer->OwnMaterial()->SetFloat("_Alpha", alpha); };
    // Set at once, so the tile is not seen at full strength before the fade takes its first step.
    setAlpha(0);
    Tween::On(this, fadeTime).Value(0.0f, 1.0f, setAlpha);
}

void SnowTile::InitComponent() {
    BlockerTile::InitComponent();
    tileModelRenderer->SetMaterial(LayerMaterial());
    OnSnowTileInit.Raise(*this);
}

void SnowTile::ShowStartAnim() {
    BlockerTile::ShowStartAnim();
    if (const Ref<ParticleSystem> flurry = GetComponentInChildren<ParticleSystem>()) flurry->Play();
}

// Returns false even for the hit that takes the last layer: the tile stays until
// PlayDestroyAnimation has waited out the break clip and calls Destroy.
bool SnowTile::PreDestroy() {
    if (numberOfSnowLayers == 0) return BlockerTile::PreDestroy();
    SetNumLayers(numberOfSnowLayers - 1);
    return false;
}

void SnowTile::SetNumLayers(int value) {
    // A tile that has lost its last layer is on its way out and cannot grow snow again.
    if (numberOfSnowLayers == 0) return;
    // Growth beyond materialArraySize is cut off; a tile already at the limit then keeps its
    // number, and no event or clip follows.
    const int oldNumberOfSnowLayers = std::exchange(numberOfSnowLayers, Clamp(value, 0, materialArraySize));
    // Matches beside the tile must not hit it again while its last clip plays.
    if (numberOfSnowLayers == 0) neighbours->ListenNeighborMatches(false);

    if (numberOfSnowLayers < oldNumberOfSnowLayers) {
        // Raised only while snow remains; the loss of the last layer leads to Destroy instead.
        if (numberOfSnowLayers > 0) OnSnowWinDestroyCondition.Raise(*this);
        OnSnowTileLayerBeginDestroy.Raise(*this);
        clips->Queue(animationClipNames.at(BreakClip));
    } else if (numberOfSnowLayers > oldNumberOfSnowLayers) {
        clips->Queue(animationClipNames.at(GrowClip));
    }
}

// Counts every layer but the last and leaves that one in place: 3 layers raise the event twice and
// become 1, while 0 stays 0.
void SnowTile::ChocoDestroy() {
    for (int layer = 1; layer < numberOfSnowLayers; ++layer) OnSnowWinDestroyCondition.Raise(*this);
    numberOfSnowLayers = std::min(numberOfSnowLayers, 1);
}

Routine SnowTile::PlayDestroyAnimation() {
    SpawnBurst();
    if (numberOfSnowLayers == 0) SetIsDestroying(true);
    co_await Seconds{clips->Length(animationClipNames.at(BreakClip))};
    // Another hit or another break may have finished it in this very frame, and it must count only once.
    if (wasOnAnyTileDestroyedRaised) co_return;

    // Read anew after the wait, because another hit may have taken a layer while the clip ran.
    if (numberOfSnowLayers == 0) {
        SetIsDestroying(false);
        Destroy();
    } else {
        tileModelRenderer->SetMaterial(LayerMaterial());
        clips->Play(animationClipNames.at(SettleClip));
    }
}

void SnowTile::SpawnBurst() {
    const Ref<SceneObject> burst =
        Instantiate(snowDestroyPrefab, {.position = WorldPosition() + snowDestroyEffectOffset});
    SnowDestroyEffect& effect = *burst->GetComponent<SnowDestroyEffect>();
    burst->DestroyAfter(effect.lifeTime);
    // The number has already been lowered here, so the burst shows a layer only if at least two
    // remain.
    if (numberOfSnowLayers > 1) {
        effect.ShowLayer(LayerMaterial());
    } else {
        effect.HideRenderer();
    }
}

void SnowTile::OnSnowAnimGrow() {
    // A growth clip queued earlier may still play after the last layer broke, and the materials
    // start at one layer.
    if (numberOfSnowLayers == 0) return;
    RaiseOnSnowTileLayerBeginGrow();
    tileModelRenderer->SetMaterial(LayerMaterial());
}
