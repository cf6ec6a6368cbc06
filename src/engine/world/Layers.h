#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class Json;
class Reader;

/// An object's layer decides which cameras draw it and which queries find it.
/// Layers 0 to 31 go by number ("Default" is 0, "UI" is 5); any other name is given a layer above those on first use.
namespace Layers {

constexpr int count = 64;
constexpr int defaultLayer = 0;
constexpr int ui = 5;

int Named(std::string_view name);
std::string NameOf(int layer);
/// Gives a numbered layer its name, before anything asks for that name.
void SetName(int layer, std::string name);
/// A layer's name or number.
int FromJson(const Json& json);

}  // namespace Layers

/// A set of layers. In JSON: "Everything", one layer, or a list of layers.
struct LayerMask {
    std::uint64_t bits = 0;

    static constexpr LayerMask Everything() { return {~std::uint64_t{0}}; }
    static constexpr LayerMask Of(int layer) {
        return {layer >= 0 && layer < Layers::count ? std::uint64_t{1} << layer : 0};
    }
    static LayerMask Of(std::string_view name) { return Of(Layers::Named(name)); }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    void ReadJson(const Json& json, Reader& reader);
    Json ToJson() const;
};
