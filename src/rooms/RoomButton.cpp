/*
 * Shows the object in `roomSelection`, then raises the room manager's event that ends the focus on
 * an edited item.
 */
#include "rooms/RoomButton.h"

#include "rooms/RoomManager.h"

REGISTER_TYPE(RoomButton, Component);

void RoomButton::Describe(TypeBuilder<RoomButton>& type) {
    type.Field("roomSelection", &RoomButton::roomSelection).Method("OnChangeRoomV2", &RoomButton::OnChangeRoomV2);
}

void RoomButton::OnChangeRoomV2() {
    roomSelection->SetActive(true);
    RoomManager::OnLeavingItemFocus.Raise();
}
