/*
 * Turns inbox rows into JSON and back, and holds a listener for entering a room that unsubscribes
 * itself when it first runs.
 */
#include "economy/inbox/InboxManager.h"

#include "economy/GameManager.h"

REGISTER_TYPE(InboxManager, Component);

void InboxRowData::ReadJson(const Json& json, Reader& /*reader*/) {
    type = static_cast<Type>(json["type"].AsInt());
    data = json["data"].IsNull() ? "" : json["data"].AsString();
}

Json InboxRowData::ToJson() const {
    // Empty `data` is written as null, which `ReadJson` turns back into an empty string.
    return Json::Object({{"type", static_cast<int>(type)}, {"data", data.empty() ? Json() : Json(data)}});
}

void InboxManager::RegisterCheckShowInbox() {
    GameManager::Instance()->OnEnterRoom.Subscribe(this, &InboxManager::CheckShowInbox);
}

void InboxManager::CheckShowInbox() {
    GameManager::Instance()->OnEnterRoom.Unsubscribe(this, &InboxManager::CheckShowInbox);
}
