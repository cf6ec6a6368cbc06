#include "economy/rooms/ShopObject.h"

#include "data/ConfigManager.h"
#include "economy/GameManager.h"

namespace {

std::optional<std::string> RoomCodeOf(std::string_view name) {
    const std::vector<std::string> fields = Strings::Split(name, '_');
    return fields.size() < 2 ? std::nullopt : std::optional(fields[1]);
}

}  // namespace

int ShopObject::GetSellValue() const {
    return RoundToInt(static_cast<float>(cost) * ConfigManager::OtherIncomes().GetFloat("RESALE_VALUE"));
}

int ShopObject::GetShopRoomIndex() const {
    const std::optional<std::string> code = RoomCodeOf(prefabID);
    if (isCharacter || !code) return -1;
    const std::vector<std::string>& scenes = GameManager::Instance()->RoomScenes();
    const auto room = std::ranges::find(scenes, code, RoomCodeOf);
    return room == scenes.end() ? -1 : static_cast<int>(room - scenes.begin());
}
