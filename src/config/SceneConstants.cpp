/*
 * Turns the enum members that code uses for layers, tags, triggers and messages into the names or
 * numbers that the engine takes. Layer names are registered during static initialization, and the
 * layer functions then look numbers up by those names and combine them into masks. Tags, triggers
 * and messages need no registration, as their member names are passed or compared directly.
 */
#include "config/SceneConstants.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace GameConstants {
namespace {

// Lets content name a layer or give its number, and mean the same one.
[[maybe_unused]] const bool areLayersNamed = [] {
    for (const EnumTable::Entry& layer : EnumTable::Of<Layers::GameLayer>().Entries()) {
        // Ice, with the value 10, is registered as "Ice" at 10. Members up to the engine's own
        // `ui` are left out, so that its built-in layers keep their numbers.
        if (layer.value > ::Layers::ui) ::Layers::SetName(layer.value, layer.name);
    }
    return true;
}();

}  // namespace

int Layers::GetLayerNumber(GameLayer layer) { return ::Layers::Named(EnumName(layer)); }

LayerMask Layers::GetLayerMask(GameLayer layer) { return LayerMask::Of(GetLayerNumber(layer)); }

LayerMask Layers::GetHitMask(std::initializer_list<GameLayer> layers) {
    // {Ice, BoardPiece} gives a mask of layers 10 and 19. The avoid mask is the complement of this
    // one.
    LayerMask mask;
    for (const GameLayer layer : layers) mask = mask | GetLayerMask(layer);
    return mask;
}

LayerMask Layers::GetAvoidMask(std::initializer_list<GameLayer> layers) { return ~GetHitMask(layers); }

bool Layers::IsLayerSelected(LayerMask mask, GameLayer layer) { return mask.Contains(GetLayerNumber(layer)); }

bool Tags::Compare(const SceneObject& object, GameTag tag) {
    // An object with no tag text counts as Untagged, so it matches without carrying that name.
    return object.Tag().empty() ? tag == GameTag::Untagged : object.Tag() == EnumName(tag);
}

bool Tags::IsBuilding(const SceneObject& object) {
    // By name, since furniture belongs to a higher module.
    const TypeInfo* placeable = TypeInfo::Find("PlaceableBuildingV2");
    // Dereferences `placeable`, so the null test must stay ahead of `any_of` in the condition
    // below. While the type isn't registered, no object counts as a building.
    const auto isPlaceable = [placeable](const Component* component) { return component->Type().IsA(*placeable); };
    return placeable && Compare(object, GameTag::Building) && std::ranges::any_of(object.ComponentsView(), isPlaceable);
}

bool Tags::IsWall(const SceneObject& object) { return Compare(object, GameTag::Wall); }

bool Tags::IsLadder(const SceneObject& object) { return Compare(object, GameTag::Ladder); }

bool Tags::IsSurface(const SceneObject& object) { return Compare(object, GameTag::Surface); }

void Animations::SetTrigger(const Ref<Animator>& animator, AnimTrigger trigger) {
    if (!animator) {
        Log::Warning("Animator was null!");
        return;
    }
    animator->SetTrigger(EnumName(trigger));
}

void Messages::Send(SceneObject& object, MsgType message) { object.SendMessage(EnumName(message)); }

void Messages::SendClick(SceneObject& object) { Send(object, MsgType::OnClick); }

void Messages::SendMouseDown(SceneObject& object) { Send(object, MsgType::OnMouseDown); }

}  // namespace GameConstants
