/*
 * Draws a room's card from the item list and raises OnClickRoom with the room's index when tapped.
 * The index must be set before UpdateUI runs, since the counts, picture and name all depend on it.
 */
#include "rooms/shop/ShopRoomButton.h"

#include "economy/GameManager.h"
#include "economy/rooms/ItemInventory.h"
#include "engine/audio/Sound.h"
#include "engine/widgets/Button.h"
#include "localisation/Localization.h"

REGISTER_TYPE(ShopRoomButton, ShopButton);

void ShopRoomButton::Describe(TypeBuilder<ShopRoomButton>& type) {
    type.Field("roomName", &ShopRoomButton::roomName);
    type.Field("newIcon", &ShopRoomButton::newIcon);
    type.Field("newCount", &ShopRoomButton::newCount);
    type.Field("roomImage", &ShopRoomButton::roomImage);
    type.Field("roomSprites", &ShopRoomButton::roomSprites);
    type.Method("OnClick", &ShopRoomButton::OnClick);
}

// Counts afresh on each call: a room with 5 items, 2 of them new, shows the badge with "2".
void ShopRoomButton::UpdateUI() {
    const Ref<GameManager> game = GameManager::Instance();
    int items = 0;
    int newItems = 0;
    for (const ShopObject& item : game->SortedItemList()) {
        if (item.GetShopRoomIndex() != roomIndex) continue;
        ++items;
        if (ItemInventory::IsNewUnlocked(item)) ++newItems;
    }
    newIcon->SetActive(newItems > 0);
    newCount->SetText(std::to_string(newItems));
    // A room without any items can't be tapped.
    GetComponent<Button>()->interactable = items > 0;

    // A room past the end of the sprite list keeps its present picture, but the name lookup below
    // throws for an index out of range.
    if (roomIndex < std::ssize(roomSprites)) roomImage->SetSprite(roomSprites[roomIndex]);
    roomName->SetText(Localization::GetString(game->RoomScenes().at(roomIndex) + "_NAME"));
}

void ShopRoomButton::OnClick() {
    Sound::Post(GameConstants::SonvardEvents::ButtonSfx);
    OnClickRoom.Raise(roomIndex);
}
