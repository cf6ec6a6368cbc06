#pragma once

#include <string_view>

#include "board/tiles/TileSpawnType.h"
#include "engine/world/Component.h"

/// A tile class as a value; it tests false for a kind that has no class.
class TileType {
public:
    TileType() = default;
    TileType(const TypeInfo& type) : type(&type) {}
    TileType(TileSpawnType kind);

    template <class T>
    static TileType Of() {
        return TypeOf<T>();
    }

    explicit operator bool() const { return type != nullptr; }
    bool operator==(const TileType&) const = default;

    std::string_view Name() const;
    /// That class or one derived from it.
    bool IsA(TileType other) const;
    /// `Count` if no kind is called like the class.
    TileSpawnType Kind() const;

private:
    const TypeInfo* type = nullptr;
};
