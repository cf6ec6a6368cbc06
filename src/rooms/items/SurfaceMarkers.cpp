/*
 * Registers components that act as labels: code such as CoinSpawner finds room parts by their type
 * alone. OrnamentCollider also exposes a setting.
 */
#include "rooms/items/SurfaceMarkers.h"

#include "engine/Engine.h"

REGISTER_TYPE(FloorSurface, Component);
REGISTER_TYPE(WallSurface, Component);
REGISTER_TYPE(LadderSurface, Component);
REGISTER_TYPE(CeilingSurface, Component);
REGISTER_TYPE(CeilingZoomCollider, Component);
REGISTER_TYPE(OrnamentCollider, Component);

void OrnamentCollider::Describe(TypeBuilder<OrnamentCollider>& type) {
    type.Field("allowAllBuildables", &OrnamentCollider::allowAllBuildables);
}
