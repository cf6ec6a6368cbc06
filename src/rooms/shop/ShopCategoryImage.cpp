/*
 * Switches a shop tab between its selected and unselected look by swapping two sprites, the icon
 * and the background behind it.
 */
#include "rooms/shop/ShopCategoryImage.h"

#include "engine/Engine.h"

REGISTER_TYPE(ShopCategoryImage, Component);

void ShopCategoryImage::Describe(TypeBuilder<ShopCategoryImage>& type) {
    type.Field("image", &ShopCategoryImage::image);
    type.Field("selectedSprite", &ShopCategoryImage::selectedSprite);
    type.Field("unselectedSprite", &ShopCategoryImage::unselectedSprite);
    type.Field("backgroundImage", &ShopCategoryImage::backgroundImage);
    type.Field("selectedBackgroundSprite", &ShopCategoryImage::selectedBackgroundSprite);
    type.Field("unselectedBackgroundSprite", &ShopCategoryImage::unselectedBackgroundSprite);
}

// Both images change together and nothing is remembered here, so the caller has to call this on
// the tab that loses the selection too.
void ShopCategoryImage::SetSelected(bool selected) {
    image->SetSprite(selected ? selectedSprite : unselectedSprite);
    backgroundImage->SetSprite(selected ? selectedBackgroundSprite : unselectedBackgroundSprite);
}
