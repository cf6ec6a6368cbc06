#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/popups/MessagePopup.h"

/// Asks whether to sell a stored piece, and asks again if it could never be bought back.
class SellItemPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<SellItemPopup>& type);

    void SetItem(const std::string& itemPrefabId, Callback onSell);

private:
    void ShowPicture(const std::string& itemPrefabId);

    Ref<Image> itemImage;
    Ref<Label> costText;
    /// The warning for a prize.
    Ref<SceneObject> specialItemText;
};

void ShowSellItemPopup(const std::string& itemPrefabId, Callback onSell);
