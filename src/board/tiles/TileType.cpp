/*
 * Translates tile kinds into engine classes and back, by name alone.
 */
#include "board/tiles/TileType.h"

#include "engine/Engine.h"

TileType::TileType(TileSpawnType kind) {
    // Built once, on first use, in the order of `EnumValues`, so a kind's number must equal its
    // place in that order. A kind without a class keeps its place as a null entry.
    static const std::vector<const TypeInfo*> cachedTypeList = [] {
        std::vector<const TypeInfo*> types;
        for (const TileSpawnType each : EnumValues<TileSpawnType>()) types.push_back(TypeInfo::Find(EnumName(each)));
        return types;
    }();
    type = cachedTypeList.at(static_cast<size_t>(kind));
}

std::string_view TileType::Name() const { return type ? std::string_view(type->Name()) : std::string_view(); }

bool TileType::IsA(TileType other) const { return type && other.type && type->IsA(*other.type); }

TileSpawnType TileType::Kind() const { return ParseEnum<TileSpawnType>(Name()).value_or(TileSpawnType::Count); }
