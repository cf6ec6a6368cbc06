#pragma once

#include "core/singletons/SingletonBehaviour.h"
#include "engine/render/Sprite.h"

/// Supplies the items' pictures from the bundle "itemsprites".
class ItemSpriteManager : public SingletonBehaviour<ItemSpriteManager> {
public:
    using OnLoaded = std::function<void(const AssetRef<Sprite>&)>;

    static std::string GetAssetName(std::string_view prefabId);
    static bool Contains(std::string_view prefabId);

    /// May answer a frame later, and never answers for an item without a picture.
    void GetSpriteAsync(std::string_view prefabId, OnLoaded onLoaded);
    /// Pictures are loaded as they are asked for, so there is nothing to do ahead.
    void LoadAllItemSprites() {}
};
