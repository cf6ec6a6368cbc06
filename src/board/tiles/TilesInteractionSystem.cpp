/*
 * Keeps one record of tags per tile kind and hands out shared pointers to it, so a change through
 * one pointer shows through the others. `Instance` finds or creates the component, and waking it
 * fills the dictionary that `GetInteractionInfo` reads.
 */
#include "board/tiles/TilesInteractionSystem.h"

#include <algorithm>

#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"

REGISTER_TYPE(TilesInteractionSystem, Component);

void TilesInteractionInfo::Describe(TypeBuilder<TilesInteractionInfo>& builder) {
    builder.Field("type", &TilesInteractionInfo::type).Field("tags", &TilesInteractionInfo::tags);
}

bool TilesInteractionInfo::ContainsTag(TilesInteractionTag tag) const {
    return std::ranges::find(tags, tag) != tags.end();
}

void TilesInteractionInfo::SetTag(TilesInteractionTag tag, bool isSet) {
    // Erasing first keeps a tag from being listed twice, however often it is set.
    std::erase(tags, tag);
    if (isSet) tags.push_back(tag);
}

void TilesInteractionSystem::Describe(TypeBuilder<TilesInteractionSystem>& type) {
    type.Field("interactionTypes", &TilesInteractionSystem::interactionTypes);
}

TilesInteractionSystem& TilesInteractionSystem::Instance() {
    // Both branches count on `OnWake` having run before the return, since that is what sets
    // `instance`.
    if (!instance) {
        if (const Ref<TilesInteractionSystem> inScene = FindComponent<TilesInteractionSystem>()) {
            inScene->Wake();
        } else {
            QuillaryAssetBundleManager::Instance()->InstantiateAsset("TilesInteractionSystem");
        }
    }
    return *instance;
}

void TilesInteractionSystem::OnWake() {
    instance = this;
    Object().KeepAcrossScenes();
    for (const TilesInteractionInfo& info : interactionTypes) {
        // The first entry for a kind wins, and a later one is only logged. The records are copies,
        // so `SetTag` leaves `interactionTypes` as it was.
        if (!interactionDictionary.emplace(info.type, std::make_shared<TilesInteractionInfo>(info)).second) {
            Log::Error("[TilesInteractionSystem] {} is listed twice", EnumName(info.type));
        }
    }
}

std::shared_ptr<TilesInteractionInfo> TilesInteractionSystem::GetInteractionInfo(TileSpawnType kind) const {
    const auto found = interactionDictionary.find(kind);
    return found == interactionDictionary.end() ? std::make_shared<TilesInteractionInfo>() : found->second;
}
