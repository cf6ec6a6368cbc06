/*
 * Keeps one landscape and one portrait buffer in the world's state, shared by the components
 * there, and has the cameras draw into the one that matches the screen. UpdateSize brings the
 * buffers up to date first, then hands the chosen one to the cameras and the quads, and stretches
 * each quad over the view of the camera above it. It runs at the start; nothing here watches the
 * screen or the scale factors, so a change in them needs another call.
 */
#include "core/visual/camera/RenderBufferSize.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(RenderBufferSize, Component);

namespace {

struct SharedBuffers {
    TextureRef landscapeBuffer;
    TextureRef portraitBuffer;
};

void Resize(TextureRef& buffer, int width, int height) {
    // A buffer that already has the right size is kept, so the cameras and materials that use it
    // stay connected.
    if (!buffer || buffer->Width() != width || buffer->Height() != height)
        buffer = Texture::CreateTarget(width, height);
}

}  // namespace

void RenderBufferSize::Describe(TypeBuilder<RenderBufferSize>& type) {
    type.Field("cameras", &RenderBufferSize::cameras)
        .Field("sizes", &RenderBufferSize::sizes)
        .Field("renderScaleFactor", &RenderBufferSize::renderScaleFactor);
}

void RenderBufferSize::UpdateBuffers() const {
    // A 1920 by 1080 screen at a factor of 0.5 gives 960 and 540, and so does the same screen
    // turned upright.
    const int longSide = RoundToInt(ScaleFactor() * std::max(Screen::Size().x, Screen::Size().y));
    const int shortSide = RoundToInt(ScaleFactor() * std::min(Screen::Size().x, Screen::Size().y));
    Resize(WorldState<SharedBuffers>().landscapeBuffer, longSide, shortSide);
    Resize(WorldState<SharedBuffers>().portraitBuffer, shortSide, longSide);
}

void RenderBufferSize::UpdateSize() {
    UpdateBuffers();
    const SharedBuffers& buffers = WorldState<SharedBuffers>();
    // A square screen takes the portrait buffer, which is then the same size as the other.
    const TextureRef buffer = Screen::Width() > Screen::Height() ? buffers.landscapeBuffer : buffers.portraitBuffer;
    for (const Ref<Camera>& camera : cameras) {
        camera->target = buffer;
        // A camera that fills the buffer takes the screen's exact aspect, which the buffer's
        // rounded sides may miss slightly.
        if (camera->viewport == Rect{0, 0, 1, 1}) {
            camera->SetAspect(Screen::Aspect());
        } else {
            camera->ResetAspect();
        }
    }
    for (const Ref<SceneObject>& quad : sizes) {
        quad->GetComponent<Renderer>()->OwnMaterial()->SetTexture(Material::mainTexture, buffer);
        if (const Ref<Camera> camera = GetCameraParent(*quad)) FillView(*quad, *camera);
    }
}

Ref<Camera> RenderBufferSize::GetCameraParent(const SceneObject& object) {
    // The search starts at the parent, so a camera on the object itself is passed over.
    return object.Parent() ? object.Parent()->GetComponentInParent<Camera>() : nullptr;
}

void RenderBufferSize::DeactivateCameras() {
    for (const Ref<Camera>& camera : cameras) camera->Object().SetActive(false);
}

void RenderBufferSize::FillView(SceneObject& quad, const Camera& camera) {
    constexpr float referenceSize = 10;
    // Centres the quad in the view but keeps its depth.
    quad.SetPosition({Vec2(camera.ViewportToWorld({0.5f, 0.5f, 0})), quad.Position().z});
    const float height = camera.ViewportToWorld({0, 1, 0}).y - camera.ViewportToWorld({0, 0, 0}).y;
    float scale = height / camera.Object().LocalScale().y;
    // With a height of 10, a camera scale of 1 and an orthographicSize of 5, the scale is 10 / (5
    // / 10) = 20.
    if (camera.orthographic) scale /= camera.orthographicSize / referenceSize;
    // The quad's width runs along its x and its height along its z, so y is left alone. A scale of
    // 20 at an aspect of 1.5 gives 30 by 20.
    quad.SetLocalScale({scale * Screen::Aspect(), quad.LocalScale().y, scale});
}
