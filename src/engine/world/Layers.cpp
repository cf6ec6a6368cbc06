/*
 * Keeps one table of layer names, shared by the lookups and by the JSON form of masks. Layers
 * below firstNamed are known by number and may have a name; those from there up are claimed by new
 * names.
 */
#include "engine/world/Layers.h"

#include <array>
#include <stdexcept>

#include "engine/base/Json.h"

namespace {

constexpr int firstNamed = 32;

std::array<std::string, Layers::count>& Names() {
    static auto names = [] {
        std::array<std::string, Layers::count> builtIn;
        builtIn[Layers::defaultLayer] = "Default";
        builtIn[Layers::ui] = "UI";
        return builtIn;
    }();
    return names;
}

}  // namespace

int Layers::Named(std::string_view name) {
    // Without this, an empty name would match the first numbered layer that has no name.
    if (name.empty()) return defaultLayer;
    for (int layer = 0; layer < count; ++layer) {
        std::string& known = Names()[layer];
        // With only the built-in names, a first new name gets 32 and the next 33; asking for the
        // first again finds 32.
        if (known.empty() && layer >= firstNamed) known = name;
        if (known == name) return layer;
    }
    throw std::length_error("no layer is left for \"" + std::string(name) + '"');
}

std::string Layers::NameOf(int layer) {
    return layer >= 0 && layer < count && !Names()[layer].empty() ? Names()[layer] : std::to_string(layer);
}

// A number outside the table throws std::out_of_range.
void Layers::SetName(int layer, std::string name) { Names().at(layer) = std::move(name); }

int Layers::FromJson(const Json& json) {
    if (json.IsString()) return Named(json.AsString());
    // Higher numbers are refused because their names depend on the order of first use.
    if (json.AsInt() < 0 || json.AsInt() >= firstNamed) throw JsonError("numbered layers run from 0 to 31");
    return json.AsInt();
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Of(name);
    return mask;
}

void LayerMask::ReadJson(const Json& json, Reader&) {
    if (!json.IsArray()) {
        *this = json == "Everything" ? Everything() : Of(Layers::FromJson(json));
        return;
    }
    *this = {};
    for (const Json& layer : json.Items()) *this = *this | Of(Layers::FromJson(layer));
}

Json LayerMask::ToJson() const {
    if (*this == Everything()) return "Everything";
    Json layers = Json::Array();
    for (int layer = 0; layer < Layers::count; ++layer) {
        if (!Contains(layer)) continue;
        if (!Names()[layer].empty()) {
            layers.Push(Names()[layer]);
        } else if (layer < firstNamed) {
            layers.Push(layer);
        }
    }
    return layers;
}
