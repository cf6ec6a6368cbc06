/*
 * Turns the colours held in the level's booster selection into gem sprites on three pictures.
 * Refresh reads the selection only when called, so it has to be called again after the colours
 * change.
 */
#include "level/panels/BoosterColorPreviews.h"

#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "level/CurrentLevel.h"

namespace {

// The asset name joins the prefix and the colour's enum name in lower case: a colour named Red
// with gem_row gives gem_row_red.
void ShowColor(Image& preview, std::string_view gem, TileColorType color) {
    if (color == TileColorType::None) return;
    preview.SetSprite(QuillaryAssetBundleManager::Instance()->GetAsset<Sprite>(
        fmt::format("{}_{}", gem, Strings::ToLower(EnumName(color)))));
}

}  // namespace

void BoosterColorPreviews::Describe(TypeBuilder<BoosterColorPreviews>& type) {
    type.Field("power2TileImage1", &BoosterColorPreviews::power2TileImage1);
    type.Field("power2TileImage2", &BoosterColorPreviews::power2TileImage2);
    type.Field("power3TileImage", &BoosterColorPreviews::power3TileImage);
}

void BoosterColorPreviews::Refresh() const {
    const PowerupSelection& selection = CurrentLevel::Boosters();
    ShowColor(*power2TileImage1, "gem_row", selection.powerDirectionalColor1);
    ShowColor(*power2TileImage2, "gem_column", selection.powerDirectionalColor2);
    ShowColor(*power3TileImage, "gem_bomb", selection.powerBombColor);
}
