#pragma once

#include "engine/widgets/Image.h"

/// The two looks of one of the shop's tabs.
class ShopCategoryImage : public Component {
public:
    static void Describe(TypeBuilder<ShopCategoryImage>& type);

    void SetSelected(bool selected);

private:
    Ref<Image> image;
    AssetRef<Sprite> selectedSprite;
    AssetRef<Sprite> unselectedSprite;
    Ref<Image> backgroundImage;
    AssetRef<Sprite> selectedBackgroundSprite;
    AssetRef<Sprite> unselectedBackgroundSprite;
};
