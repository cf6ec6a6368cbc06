#pragma once

#include <string>

#include "engine/world/Component.h"

class Image;

/// Shows the item that a character wants, and leads to it in the shop.
class ThoughtBubbleController : public Component {
public:
    static void Describe(TypeBuilder<ThoughtBubbleController>& type);

    /// The player tapped the bubble of a character that wants this item.
    static inline Event<const std::string&> OnItemWished;

    /// The bubble hides itself when the item has no picture.
    void ShowItemImage(const std::string& prefabId);
    void OnThoughtBubbleClicked();

private:
    void HideForWantOfPicture();

    Ref<Image> thoughtBubbleImage;
    std::string itemPrefabId;
};
