/*
 * Passes both queries straight to QuillaryAssetBundleManager and stores nothing itself, so the
 * answers depend on the assets which that manager has at the time.
 */
#include "rooms/items/BuildManagerV2.h"

#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"

REGISTER_TYPE(BuildManagerV2, Component);

bool BuildManagerV2::HasPrefab(std::string_view prefabID) {
    return QuillaryAssetBundleManager::Instance()->AssetExists(prefabID);
}

Ref<SceneObject> BuildManagerV2::GetBuilding(std::string_view prefabID) {
    return QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>(prefabID);
}
