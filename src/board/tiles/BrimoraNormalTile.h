#pragma once

#include "board/tiles/NormalTile.h"

/// A tile whose look is an object of its own, made from a template under its model.
class BrimoraNormalTile : public NormalTile {
public:
    static void Describe(TypeBuilder<BrimoraNormalTile>& type);

    AssetRef<Sprite> Thumbnail() const override;

    Ref<SceneObject> tileRendererTemplate;
    AssetRef<Sprite> targetThumbnail;
    Ref<SceneObject> tileRenderer;

protected:
    void OnWake() override;
};
