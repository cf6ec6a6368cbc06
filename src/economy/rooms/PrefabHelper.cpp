/*
 * Converts names by plain text replacement, so a name without the markers comes back unchanged.
 */
#include "economy/rooms/PrefabHelper.h"

#include "engine/base/Strings.h"

using Strings::ReplaceAll;

namespace PrefabHelper {

std::string BuildingNameToPrefabId(std::string_view name) {
    // "ITEM_Prefab_A_HR(Clone)" becomes "ITEM_A".
    return ReplaceAll(ReplaceAll(ReplaceAll(name, "_Prefab_", "_"), "_HR", ""), "(Clone)", "");
}

std::string AppendUniqueBuildingNameIdentifier(std::string_view prefabID) { return std::string(prefabID) + "_HR"; }

std::string MaterialNameToPrefabId(std::string_view name) {
    return ReplaceAll(ReplaceAll(name, "_Model_", "_"), "_HR", "");
}

std::string SpriteNameToPrefabId(std::string_view name) {
    // "Tex_ui_A" becomes "ITEM_A", but "Tex_ui_CHAR_A" becomes "CHAR_A", as character ids lack the
    // prefix.
    return ReplaceAll(name, "Tex_ui_", Strings::Contains(name, "CHAR") ? "" : "ITEM_");
}

std::string PrefabIdToCollection(std::string_view prefabID) {
    constexpr std::size_t roomCodeStart = 5;
    constexpr std::size_t skippedCharacters = 4;
    // "ITEM_R1_ABCDOak_3" has its room code end at 7; the next field is "ABCDOak", which gives
    // "Oak".
    const std::size_t roomCodeEnd = prefabID.find('_', roomCodeStart);
    if (roomCodeEnd == prefabID.npos) return {};
    const std::string_view rest = prefabID.substr(roomCodeEnd + 1);
    const std::string_view field = rest.substr(0, rest.find('_'));
    // The minimum keeps substr from throwing on a field shorter than four characters.
    return std::string(field.substr(std::min(skippedCharacters, field.size())));
}

}  // namespace PrefabHelper
