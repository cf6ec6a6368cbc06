/*
 * Keeps a flower as a stack of layers whose objects, colours, renderers and tints sit in parallel
 * lists with the top layer at index 0. A hit comes in through PreDestroy and TryRemoveLayer and
 * ends in SetHP, which starts the RemoveLayer routine or, at zero, destroys the flower. While
 * isRemovingLayer is set, an ordinary hit is dropped, whereas a hit on a flower frozen meanwhile
 * and a total destroy wait for the removal to end. The front entries of the lists are erased
 * together at the end of a removal, which keeps the indices in step.
 */
#include "features/objects/rainbow_flower/RainbowFlowerTile.h"

#include <optional>

#include "board/goals/WinConditionList.h"
#include "board/turn/Holds.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "features/objects/rainbow_flower/RainbowFlowerFlyToObjective.h"
#include "features/objects/rainbow_flower/WinDestroyTilesRainbowFlower.h"

REGISTER_TYPE(RainbowFlowerTile, NormalTile);

namespace {

const SoundRow layerSound{RainbowFlowerTile::OnRainbowFlowerTileRemoveLayer,
                          PooledSound{.id = "rainbowflower_removelayer", .secondId = "rose_grow"}};

/// Without its petals' effect a removal takes this long.
constexpr float defaultRemovalSeconds = 0.5f;

int ColorIndex(TileColorType color) { return static_cast<int>(color) - 1; }

template <class T>
const T* ByColor(const std::vector<T>& list, TileColorType color) {
    // A colour of value 1 reads entry 0; value 0 gives -1 and so null. Callers then leave the tint
    // or material as it was.
    const int index = ColorIndex(color);
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

}  // namespace

void RainbowFlowerTile::Describe(TypeBuilder<RainbowFlowerTile>& type) {
    type.Field("flowerColors", &RainbowFlowerTile::flowerColors)
        .Field("materialNormal", &RainbowFlowerTile::materialNormal)
        .Field("materialFrost", &RainbowFlowerTile::materialFrost)
        .Field("petalsMaterialArray", &RainbowFlowerTile::petalsMaterialArray)
        .Field("layers", &RainbowFlowerTile::layers)
        .Field("animatorPetals", &RainbowFlowerTile::animatorPetals)
        .Field("petalsTriggerName", &RainbowFlowerTile::petalsTriggerName)
        .Field("effectPetalsMid", &RainbowFlowerTile::effectPetalsMid)
        .Field("effectPetalsEnd", &RainbowFlowerTile::effectPetalsEnd)
        .Field("initialColorsIndices", &RainbowFlowerTile::initialColorsIndices)
        .Field("heartMaterials", &RainbowFlowerTile::heartMaterials);
}

void RainbowFlowerTile::OnWake() {
    NormalTile::OnWake();
    // Fixed here as the maximum: layers shrinks with each removal, numLayers does not.
    numLayers = static_cast<int>(layers.size());
    currentHP = numLayers;
    layersColors.clear();
}

void RainbowFlowerTile::OnDestroy() {
    // The holds of a removal under way go with its routine; this only keeps the count true.
    unstableLockCounter = 0;
    NormalTile::OnDestroy();
}

void RainbowFlowerTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    if (!boardRenderer) boardRenderer = Match3BoardRenderer::Instance();
    isTileIgnoredByAntiMatchSystems = false;
    InitRainbowFlowerColors();
}

void RainbowFlowerTile::TakeSpawnColor(TileColorType spawnColor) {
    NormalTile::TakeSpawnColor(spawnColor);
    // The base call may have changed the tile's colour, which the top layer keeps, so the layers
    // below are drawn again to go with it.
    InitRainbowFlowerColors();
}

void RainbowFlowerTile::InitRainbowFlowerColors() {
    layersColors.clear();
    // Goes from the top down and stores each colour at once, because DrawLayerColor compares with
    // the layer above.
    for (int layer = 0; layer < numLayers; ++layer) {
        const bool keepsColor = layer == 0 && TileColor() != TileColorType::None;
        layersColors.push_back(keepsColor ? TileColor() : DrawLayerColor(layer));
    }
    if (!layersColors.empty()) SetTileColor(layersColors.front());
    // Has to come before UpdateMaterials, which reads meshInstances and writes into colors by
    // index.
    CacheMeshes();
    UpdateMaterials();
}

TileColorType RainbowFlowerTile::DrawLayerColor(int layer) const {
    const int colorsInPlay = Clamp(Match3BoardRenderer::maxNumBoardColors, 1, numTileColors);
    // A layer listed in initialColorsIndices uses its fixed index, the rest draw among the colours
    // in play. The clamp on the next step keeps a fixed index within the table.
    const int index =
        layer < std::ssize(initialColorsIndices) ? initialColorsIndices[layer] : Random::Range(0, colorsInPlay);
    const TileColorType color = RuleEntry::genericColors.at(Clamp(index, 0, numTileColors - 1));
    if (layer == 0 || color != layersColors[layer - 1]) return color;
    // Drawing again until it differs would never end with one colour in play, or with a fixed index that repeats.
    std::vector<TileColorType> others;
    // The drawn colour equals the one above at this point, so leaving it out is enough to make
    // neighbours differ. With one colour in play and that one drawn, nothing is left and the
    // repeat stands.
    for (int generic = 0; generic < colorsInPlay; ++generic) {
        const TileColorType other = RuleEntry::genericColors.at(generic);
        if (other != color && std::ranges::find(others, other) == others.end()) others.push_back(other);
    }
    return others.empty() ? color : Random::Pick(others);
}

void RainbowFlowerTile::CacheMeshes() {
    meshInstances.clear();
    colors.clear();
    for (const Ref<SceneObject>& layer : layers) {
        // A missing layer or renderer still takes a null entry, so that index k means the same
        // layer in each list.
        meshInstances.push_back(layer ? layer->GetComponent<Renderer>() : nullptr);
        colors.push_back(Color{1, 1, 1, 1});
    }
    if (materialFrost && !frostedLayers) {
        // Blending is set on a copy, made once, so the materialFrost asset itself keeps its value.
        frostedLayers = materialFrost->Copy();
        frostedLayers->SetFloat("_Blend", 1);
    }
}

void RainbowFlowerTile::UpdateMaterials() {
    for (int layer = 0; layer < std::ssize(meshInstances) && layer < std::ssize(layersColors); ++layer) {
        const Ref<Renderer>& renderer = meshInstances[layer];
        if (!renderer) continue;
        if (const Color* color = ByColor(flowerColors, layersColors[layer])) {
            colors[layer] = *color;
            renderer->SetTint(*color);
        }
        const AssetRef<Material>& material = isRainbowFlowerBrimora ? frostedLayers : materialNormal;
        if (material) renderer->SetMaterial(material);
    }
    if (!layersColors.empty() && tileModelRenderer) {
        if (const AssetRef<Material>* heartMaterial = ByColor(heartMaterials, layersColors.front())) {
            tileModelRenderer->SetMaterial(*heartMaterial);
        }
    }
}

bool RainbowFlowerTile::PreDestroy() {
    TryRemoveLayer();
    return false;
}

void RainbowFlowerTile::TryRemoveLayer() {
    // The frost flag is cleared by SetHP when a removal starts, so finding it set during one means
    // that the flower was frozen since. Such a hit is kept for later, any other is lost.
    if (!isRemovingLayer) {
        SetHP(currentHP - 1);
    } else if (isRainbowFlowerBrimora) {
        StartRoutine(TryRemoveLayerWithDelay());
    }
}

Routine RainbowFlowerTile::TryRemoveLayerWithDelay() {
    while (isRemovingLayer) co_await NextFrame{};
    SetHP(currentHP - 1);
}

void RainbowFlowerTile::SetHP(int value) {
    // A delayed hit may resume when no layer is left; 0 - 1 is then ignored here instead of
    // destroying the flower again.
    if (value < 0) return;
    currentHP = value;
    // Any accepted write thaws the flower, and the materials are refreshed to show it.
    isRainbowFlowerBrimora = false;
    UpdateMaterials();
    // Listeners see the new HP while the lost layer is still at the front of the lists. A drop
    // from 3 straight to 0 raises this once, not three times.
    RaiseOnRainbowFlowerTileRemoveLayer();
    if (IsOnItsCell()) BoardPiece()->RaiseEventTileDestroyed(*this);
    if (currentHP == 0) {
        DestroyRainbowFlowerTile();
    } else {
        StartRoutine(ResetMatchCountNextFrame());
        StartRoutine(RemoveLayer());
    }
}

Routine RainbowFlowerTile::ResetMatchCountNextFrame() {
    // Waiting a frame leaves the match counts readable for whatever still runs in this one.
    co_await NextFrame{};
    ResetMatchCountDirections();
}

Routine RainbowFlowerTile::RemoveLayer() {
    isUserMoveable = false;
    SetCanBeMatched(false);
    isRemovingLayer = true;
    ++unstableLockCounter;
    std::optional<BoardHold> hold{std::in_place};  // let go at the end, or when the flower is removed meanwhile
    // The tile takes the next colour at once, but the old one stays first in layersColors until
    // the end, which the petals below rely on.
    if (layersColors.size() > 1) SetTileColor(layersColors[1]);

    const float seconds = effectPetalsMid ? effectPetalsMid->duration : defaultRemovalSeconds;
    // The top layer shrinks away in half the time and each lower one grows to the size of the one
    // above in 95% of it: at 0.5 seconds that is 0.25 and 0.475. Both are due before the wait ends
    // and the top layer is destroyed.
    if (!layers.empty() && layers.front()) Tween::On(layers.front(), 0.5f * seconds).LocalScale(0);
    for (size_t layer = 1; layer < layers.size(); ++layer) {
        if (layers[layer] && layers[layer - 1]) {
            Tween::On(layers[layer], 0.95f * seconds).LocalScale(layers[layer - 1]->LocalScale());
        }
    }
    if (animatorPetals) animatorPetals->SetTrigger(petalsTriggerName);
    if (!layersColors.empty()) {
        // Without a material for the lost colour neither petal effect is played.
        if (const AssetRef<Material>* petals = ByColor(petalsMaterialArray, layersColors.front())) {
            for (const Ref<ParticleSystem>& effect : {effectPetalsMid, effectPetalsEnd}) {
                if (!effect) continue;
                if (const Ref<Renderer> renderer = effect->GetComponent<Renderer>()) renderer->SetMaterial(*petals);
                effect->Play();
            }
        }
    }
    co_await Seconds{seconds};

    // Works from the bottom up so that each layer reads its neighbour's place before that one
    // moves. With places a, b, c the third takes b, then the second takes a; from the top down
    // both would end at a.
    for (size_t layer = layers.size(); layer-- > 1;) {
        if (layers[layer] && layers[layer - 1]) layers[layer]->SetLocalPosition(layers[layer - 1]->LocalPosition());
    }
    // The top entries go while HP is left; at zero the lists stay as they are, and their new front
    // is what the next UpdateMaterials shows.
    if (currentHP > 0 && !layers.empty()) {
        if (layers.front()) layers.front()->Destroy();
        layers.erase(layers.begin());
        if (!layersColors.empty()) layersColors.erase(layersColors.begin());
        if (!meshInstances.empty()) meshInstances.erase(meshInstances.begin());
        if (!colors.empty()) colors.erase(colors.begin());
    }
    UpdateMaterials();

    isMatched = false;
    // The flags are reset before the events, so listeners find a flower that can be matched again,
    // and the board hold goes last, so they still run under it.
    isRemovingLayer = false;
    isUserMoveable = true;
    SetCanBeMatched(true);
    RaiseOnRainbowFlowerTileChangedColor();
    OnTileChangedColor.Raise(*this);
    --unstableLockCounter;
    hold.reset();
}

void RainbowFlowerTile::DestroyRainbowFlowerTile() {
    RaiseOnRainbowFlowerTileDestroy();
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    const bool hasGoal = logic && logic->winConditions && logic->winConditions->Get<WinDestroyTilesRainbowFlower>();
    // The flight uses a copy of the top layer, since the flower itself is destroyed below, and it
    // is made only when the level has a goal for these flowers.
    if (hasGoal && !layers.empty() && layers.front()) {
        const Ref<SceneObject> copy =
            Instantiate(layers.front(), Placement{.position = WorldPosition(), .rotation = Quat{1, 0, 0, 0}});
        copy->AddComponent<RainbowFlowerFlyToObjective>();
    }
    SetIsDestroying(true);
    DisableTileLogic();
    NormalTile::TileDestroy(true);
}

bool RainbowFlowerTile::Freeze() {
    // False tells the caller that no frost was added, because the flower is going or is already
    // frozen. Once frozen it can't be moved or matched until a hit thaws it; if layers remain,
    // RemoveLayer then gives both back at its end.
    if (IsDestroying() || isRainbowFlowerBrimora) return false;
    isUserMoveable = false;
    SetCanBeMatched(false);
    isRainbowFlowerBrimora = true;
    UpdateMaterials();
    return true;
}

void RainbowFlowerTile::TotalDestroy() { StartRoutine(TotalDestroyTask()); }

Routine RainbowFlowerTile::TotalDestroyTask() {
    while (isRemovingLayer) co_await NextFrame{};
    SetHP(0);
}
