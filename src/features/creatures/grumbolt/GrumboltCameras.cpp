/*
 * Publishes the level's camera pair through a static instance, which the latest to wake takes and
 * which only its holder clears.
 */
#include "features/creatures/grumbolt/GrumboltCameras.h"

#include "engine/Engine.h"

REGISTER_TYPE(GrumboltCameras, Component);

void GrumboltCameras::Describe(TypeBuilder<GrumboltCameras>& type) {
    type.Field("characterCamera", &GrumboltCameras::characterCamera)
        .Field("effectCamera", &GrumboltCameras::effectCamera);
}

void GrumboltCameras::OnWake() { instance = this; }

void GrumboltCameras::OnDestroy() {
    if (instance == this) instance = nullptr;
}
