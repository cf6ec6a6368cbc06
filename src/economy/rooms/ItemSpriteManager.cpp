/*
 * Derives a picture's asset name from the item id and leaves the lookup and loading to the bundle
 * manager.
 */
#include "economy/rooms/ItemSpriteManager.h"

#include "content/QuillaryAssetBundleManager.h"

REGISTER_TYPE(ItemSpriteManager, Component);

std::string ItemSpriteManager::GetAssetName(std::string_view prefabId) {
    // "ITEM_A" becomes "Tex_ui_A"; an id without "ITEM_" stays unchanged.
    return Strings::ReplaceAll(prefabId, "ITEM_", "Tex_ui_");
}

bool ItemSpriteManager::Contains(std::string_view prefabId) {
    return QuillaryAssetBundleManager::Instance()->AssetExists(GetAssetName(prefabId));
}

void ItemSpriteManager::GetSpriteAsync(std::string_view prefabId, OnLoaded onLoaded) {
    const Ref<QuillaryAssetBundleManager> bundles = QuillaryAssetBundleManager::Instance();
    StartRoutine(bundles->GetAssetAsync<Sprite>(GetAssetName(prefabId), std::move(onLoaded)));
}
