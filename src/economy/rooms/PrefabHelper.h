#pragma once

#include <string>
#include <string_view>

/// Converts between item ids and the names of objects, materials and pictures.
namespace PrefabHelper {

std::string BuildingNameToPrefabId(std::string_view name);
/// The name of a placed item's object.
std::string AppendUniqueBuildingNameIdentifier(std::string_view prefabID);
std::string MaterialNameToPrefabId(std::string_view name);
std::string SpriteNameToPrefabId(std::string_view name);
/// The id's third field without its first four characters; empty when there is no more to it.
std::string PrefabIdToCollection(std::string_view prefabID);

}  // namespace PrefabHelper
