#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rooms/shop/ShopButton.h"

/// The card that leads to one room's furniture, with the number of its new items.
class ShopRoomButton : public ShopButton {
public:
    static void Describe(TypeBuilder<ShopRoomButton>& type);

    void UpdateUI() override;
    void OnClick();

    int roomIndex = 0;
    Event<int> OnClickRoom;

private:
    Ref<Label> roomName;
    Ref<SceneObject> newIcon;
    Ref<Label> newCount;
    Ref<Image> roomImage;
    /// By room index.
    std::vector<AssetRef<Sprite>> roomSprites;
};
