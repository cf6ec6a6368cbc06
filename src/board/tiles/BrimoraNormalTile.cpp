/*
 * Swaps the tile's ordinary look for an instance of a template and prefers its own thumbnail;
 * without either, the normal tile's is kept.
 */
#include "board/tiles/BrimoraNormalTile.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(BrimoraNormalTile, NormalTile);

void BrimoraNormalTile::Describe(TypeBuilder<BrimoraNormalTile>& type) {
    type.Field("tileRendererTemplate", &BrimoraNormalTile::tileRendererTemplate)
        .Field("targetThumbnail", &BrimoraNormalTile::targetThumbnail);
}

void BrimoraNormalTile::OnWake() {
    // Must run first, since Match3Tile::OnWake finds the model transform and renderer used below.
    NormalTile::OnWake();
    if (!tileRendererTemplate) return;
    tileRenderer = Instantiate(tileRendererTemplate, tileModelTransform);
    tileRenderer->SetLocalPosition(Vec3(0));
    if (tileModelRenderer) tileModelRenderer->SetEnabled(false);
}

AssetRef<Sprite> BrimoraNormalTile::Thumbnail() const {
    return targetThumbnail ? targetThumbnail : NormalTile::Thumbnail();
}
