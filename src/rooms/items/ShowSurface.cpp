/*
 * Draws four bands along the object's own up direction, so they tilt with it; without a box
 * collider it logs and draws nothing.
 */
#include "rooms/items/ShowSurface.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

REGISTER_TYPE(ShowSurface, BandRenderer);

void ShowSurface::Draw(DrawList& list) {
    constexpr float lineLength = 5;
    const Ref<BoxCollider> box = GetComponent<BoxCollider>();
    if (!box) {
        Log::Info("!!!! Couldn't calc bounds!");
        return;
    }
    // Y is 1 in each row, which selects the top corners.
    for (const Vec3& side : {Vec3(1, 1, 1), Vec3(1, 1, -1), Vec3(-1, 1, 1), Vec3(-1, 1, -1)}) {
        const Vec3 corner = Object().Position() + box->WorldBounds().Extents() * side;
        DrawBand(list, std::array{corner, corner + Object().Up() * lineLength});
    }
}
