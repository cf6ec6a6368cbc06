/*
 * Draws the mesh only while the main camera is below `height`, checked late in the frame; with no
 * main camera the renderer stays as it was.
 */
#include "rooms/camera/CeilingCutaway.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(CeilingCutaway, Component);

void CeilingCutaway::Describe(TypeBuilder<CeilingCutaway>& type) { type.Field("height", &CeilingCutaway::height); }

void CeilingCutaway::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (camera) GetComponent<Renderer>()->SetEnabled(camera->Object().Position().y < height);
}
