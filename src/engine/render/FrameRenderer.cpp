#include "engine/render/FrameRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Guarded.h"
#include "engine/base/Screen.h"
#include "engine/base/WorldState.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Device.h"
#include "engine/world/Scenes.h"

namespace {

using Stage = Drawable::Stage;

constexpr float overlayDepth = 10000;

/// Notes that the scene has changed since the last frame was drawn.
struct SceneWatch : Tracked {
    SceneWatch() { Scenes::OnActiveSceneChanged.Subscribe(this, &SceneWatch::OnChanged); }
    void OnChanged(const std::string& /*from*/, const std::string& /*to*/) { hasChanged = true; }

    bool hasChanged = true;
};

View ViewOf(const Camera& camera) {
    const SceneObject& eye = camera.Object();
    const Rect pixels = camera.PixelRect();
    return {.viewProjection = camera.ViewProjection(),
            .pixels = glm::ivec4(pixels.Min(), pixels.Size()),
            .position = eye.Position(),
            .right = eye.Right(),
            .up = eye.Up(),
            .forward = eye.Forward()};
}

View WholeScreen() {
    const Vec2 size = Screen::Size();
    return {.viewProjection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -overlayDepth, overlayDepth),
            .pixels = glm::ivec4(0, 0, size)};
}

void RunEffects(const Camera& camera, Compositor& compositor, void (CameraEffect::*hook)(Compositor&)) {
    for (const Ref<CameraEffect>& effect : camera.Object().GetComponents<CameraEffect>()) {
        if (effect->IsActiveAndEnabled())
            Guarded("a camera effect", effect.Get(), [&] { (*effect.*hook)(compositor); });
    }
}

void DrawOne(DrawList& list, Drawable& drawable, void (Drawable::*draw)(DrawList&)) {
    Guarded("drawing", &drawable, [&] {
        list.SetTransform(drawable.Object().LocalToWorld());
        (drawable.*draw)(list);
    });
    Guarded("drawing", &drawable, [&] { list.Reset(); });
}

}  // namespace

FrameRenderer::FrameRenderer() : device(std::make_unique<Gl::Device>()) {}

FrameRenderer::~FrameRenderer() = default;

FrameCost FrameRenderer::Draw() {
    PrepareFrame();
    const DrawOrder order;
    for (const Ref<Camera>& camera : Camera::All()) DrawCamera(*camera, order);
    DrawOverlays(order);
    device->Flush();
    device->GetResources().EndFrame();
    return {device->TakeDrawCalls(), device->GetResources().TextureBytes()};
}

void FrameRenderer::PrepareFrame() {
    Gl::Resources& resources = device->GetResources();
    if (std::exchange(WorldState<SceneWatch>().hasChanged, false)) resources.StartAfresh();
    if (!frame || frame->Width() != Screen::Width() || frame->Height() != Screen::Height()) {
        frame = Texture::CreateTarget(Screen::Width(), Screen::Height());
        spareTargets.clear();
        resources.DropTargets();
    }
    Compositor(*device, spareTargets, frame).Clear(frame, Colors::black);
}

const TextureRef& FrameRenderer::TargetOf(const Camera& camera) const { return camera.target ? camera.target : frame; }

void FrameRenderer::DrawCamera(const Camera& camera, const DrawOrder& order) {
    Compositor compositor(*device, spareTargets, TargetOf(camera));
    RunEffects(camera, compositor, &CameraEffect::BeforeCamera);

    const View view = ViewOf(camera);
    const std::vector<DrawOrder::Item> items = order.For(camera);
    device->SetLighting(order.LightingFor(camera));
    if (std::ranges::count(items, Stage::Solid, &DrawOrder::Item::stage) > 0) {
        DrawSmoothly(camera, view, items);
    } else {
        DrawPlainly(camera, view, items);
    }
    RunEffects(camera, compositor, &CameraEffect::AfterCamera);
}

void FrameRenderer::DrawPlainly(const Camera& camera, const View& view, Items items) {
    device->Begin(device->GetResources().SurfaceOf(*TargetOf(camera)), view);
    DrawBackground(camera.background);
    DrawItems(view, items, !items.empty() && items.front().stage == Stage::Mask);
}

// Only meshes have hard edges, so the costly samples end where the interface begins.
void FrameRenderer::DrawSmoothly(const Camera& camera, const View& view, Items items) {
    const Texture& target = *TargetOf(camera);
    Gl::Surface& plain = device->GetResources().SurfaceOf(target);
    Gl::Surface& smooth = device->GetResources().MultisampledLike(target);
    if (camera.background.a < 1) {
        device->Begin(smooth, {.pixels = {0, 0, target.Width(), target.Height()}});
        device->Cover({.image = plain.ImageId(), .blend = BlendMode::Opaque}, Colors::white);
    }
    const auto interface = std::ranges::find(items, Stage::Interface, &DrawOrder::Item::stage);
    device->Begin(smooth, view);
    DrawBackground(camera.background);
    DrawItems(view, {items.begin(), interface}, true);

    device->Begin(plain, view);
    smooth.CopyTo(plain.Framebuffer(), view.pixels);
    DrawItems(view, {interface, items.end()}, false);
}

void FrameRenderer::DrawBackground(const Color& color) {
    if (color.a >= 1) {
        device->Clear(color);
    } else if (color.a > 0) {
        const Gl::Region white = device->GetResources().RegionOf(Texture::White(), Gl::Resources::Sampling::Whole);
        device->Cover({.image = white.image}, color);
    }
}

void FrameRenderer::DrawItems(const View& view, Items items, bool usesDepth) {
    if (usesDepth) device->StartDepth();
    DrawList list(*device, view);
    const auto blended = std::ranges::find_if(items, [](const auto& item) { return item.stage > Stage::Solid; });
    const Items solids(items.begin(), blended);
    for (const DrawOrder::Item& item : solids) DrawOne(list, *item.drawable, &Drawable::Draw);
    for (const DrawOrder::Item& item : solids) DrawOne(list, *item.drawable, &Drawable::DrawDecals);
    for (const DrawOrder::Item& item : Items(blended, items.end())) {
        device->SetDepthTest(usesDepth && item.stage != Stage::Interface);
        DrawOne(list, *item.drawable, &Drawable::Draw);
    }
}

void FrameRenderer::DrawOverlays(const DrawOrder& order) {
    const View view = WholeScreen();
    device->Begin(device->GetResources().SurfaceOf(*frame), view);
    DrawItems(view, order.Overlays(), false);
}

void FrameRenderer::Present() {
    if (frame) device->GetResources().SurfaceOf(*frame).CopyTo(0, {0, 0, frame->Width(), frame->Height()});
}

void FrameRenderer::Finish() { device->Finish(); }

Bitmap FrameRenderer::Capture() { return frame ? device->GetResources().SurfaceOf(*frame).Read() : Bitmap(); }
