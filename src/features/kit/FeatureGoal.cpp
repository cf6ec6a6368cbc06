/*
 * Fills the tile goal's picture and texts from `GetLabels`, and counts what is collected through
 * events or `CountOne`.
 */
#include "features/kit/FeatureGoal.h"

#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "localisation/Localization.h"

REGISTER_TYPE(FeatureGoal, WinDestroyTiles);

AssetRef<Sprite> FeatureGoal::GetThumbnail(int /*index*/) const {
    return QuillaryAssetBundleManager::Instance()->GetAsset<Sprite>(GetLabels().thumbnail);
}

std::string FeatureGoal::GetLoseReason() const {
    return AllDestroyed() ? WinDestroyTiles::GetLoseReason() : FormatLoseReason(GetLabels().loseReasonKey);
}

std::string FeatureGoal::GetTileObjectiveString(int index) const {
    return Localization::Format(GetLabels().objectiveKey, GetNumberTotal(index));
}

void FeatureGoal::Count(NormalTile& tile) {
    // What goes with the level is not collected, and must not win it.
    if (!Scenes::IsUnloading()) UpdateTileDestroyPairs(tile);
}

void FeatureGoal::CountOne(Vec3 at) {
    // The goal must have a pair by now, as `front` needs one. At 5 of 5 the count stays and no
    // status is raised, but the win is still checked.
    DestroyTilesPair& pair = destroyTiles.front();
    if (pair.current < pair.number) {
        ++pair.current;
        RaiseOnStatusChanged(at, nullptr, 0);
    }
    CheckWin();
}
