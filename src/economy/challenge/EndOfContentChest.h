#pragma once

#include "engine/widgets/Image.h"
#include "engine/world/Component.h"

/// One chest of the challenge's popup: closed, opening or open.
class EndOfContentChest : public Component {
public:
    static void Describe(TypeBuilder<EndOfContentChest>& type);

    void SetChestOpen(bool isOpen);
    /// Plays the chest's sound.
    void SetChestOpening();
    const Ref<Image>& ChestImage() const { return _chestImage; }

private:
    Ref<Image> _chestImage;
    AssetRef<Sprite> _openSprite;
    AssetRef<Sprite> _openingSprite;
    AssetRef<Sprite> _closedSprite;
};
