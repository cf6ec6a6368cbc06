#include "economy/rooms/ShopObject.h"

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/tables/TableReading.h"

namespace {

/// The second of the name's fields between underscores. Asked of every item and room whenever the shop is filled.
std::optional<std::string_view> RoomCodeOf(std::string_view name) {
    const std::size_t start = name.find('_');
    if (start == name.npos) return std::nullopt;
    return name.substr(start + 1, name.find('_', start + 1) - start - 1);
}

}  // namespace

// A share below nothing would charge the player for selling; it is refused, and the item brings nothing back.
int ShopObject::GetSellValue() const {
    const float share =
        TableReading::SettingAtLeast(ConfigManager::OtherIncomes(), "otherIncomes", "RESALE_VALUE", 0.0f, 0.0f);
    return RoundToInt(static_cast<float>(cost) * share);
}

int ShopObject::GetShopRoomIndex() const {
    const std::optional<std::string_view> code = RoomCodeOf(prefabID);
    if (isCharacter || !code) return -1;
    const std::vector<std::string>& scenes = GameManager::Instance()->RoomScenes();
    const auto room = std::ranges::find(scenes, code, RoomCodeOf);
    return room == scenes.end() ? -1 : static_cast<int>(room - scenes.begin());
}
