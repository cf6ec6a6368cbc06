/*
 * Measures each frame how far the tile has moved from where it woke, and keeps it behind the mask
 * until that is enough. Then it turns the collider on and removes itself.
 */
#include "board/tiles/TileDelayedCollisionEnabler.h"

#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

REGISTER_TYPE(TileDelayedCollisionEnabler, Component);

void TileDelayedCollisionEnabler::OnWake() {
    tile = GetComponent<NormalTile>();
    initialPosition = tile->LocalPosition();
}

void TileDelayedCollisionEnabler::OnFrame() {
    // The setting counts in rows: 0.5 means half of `vertTileDistance`. At 0 the first frame
    // already passes.
    const float distanceUntilEnable = tile->distanceUntilActivateCollider * Match3BoardRenderer::vertTileDistance;
    if (glm::distance(Vec2(tile->LocalPosition()), initialPosition) < distanceUntilEnable) {
        tile->PutBehindMask();
        return;
    }
    tile->ActivateCollider();
    tile->PutAheadOfMask();
    RemoveComponent();
}
