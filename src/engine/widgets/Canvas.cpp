/*
 * Fits outermost canvases to the screen or to their camera, and ranks canvases for drawing.
 * Enabling one adds it to a list kept by the world and looks for a canvas above it; the layout
 * step then walks that list, refits what has changed and lays the widgets out. An inner canvas
 * passes questions about the camera and the scale to the outermost one. The size in design pixels
 * reaches the widgets through the root widget's `canvasSize`.
 */
#include "engine/widgets/Canvas.h"

#include "engine/Engine.h"
#include "engine/widgets/WidgetPainter.h"
#include "engine/world/World.h"

REGISTER_TYPE(Canvas, Drawable);
FRAME_STEP(Layout, Canvas::UpdateAll);

namespace {

/// Keeps a canvas that asks for no distance just clear of the near plane.
constexpr float nearPlaneClearance = 0.05f;

struct EnabledCanvases {
    std::vector<Ref<Canvas>> all;
};

// The smaller ratio wins, so that the whole design area fits: 2560 by 1080 pixels give min(2, 1.5)
// = 1.5, and a canvas about 1707 by 720 design pixels large.
float ScaleFor(Vec2 pixels) { return std::min(pixels.x / Screen::designWidth, pixels.y / Screen::designHeight); }

// Sibling indices from the top of the hierarchy down. Compared as lists, {0, 2} comes before {0,
// 2, 1} and {1}, so a parent is drawn before its children and a sibling before the next.
std::vector<int> PlaceInHierarchy(const SceneObject& object) {
    std::vector<int> place = object.Parent() ? PlaceInHierarchy(*object.Parent()) : std::vector<int>();
    place.push_back(object.SiblingIndex());
    return place;
}

/// Greater is drawn later.
auto DrawingRank(const Ref<Canvas>& canvas) {
    const Ref<Camera> camera = canvas->GetCamera();
    const float distance = camera ? camera->WorldToViewport(canvas->Object().Position()).z : 0;
    // Compared from left to right, so a later entry matters only when the earlier ones tie. The
    // distance is negated because the nearer canvas has to rank greater.
    return std::tuple(canvas->IsOverlay(), camera ? camera->depth : 0, canvas->sortingLayer, canvas->sortingOrder,
                      -distance, PlaceInHierarchy(canvas->Object()));
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("mode", &Canvas::mode).Field("camera", &Canvas::camera).Field("planeDistance", &Canvas::planeDistance);
}

std::vector<Ref<Canvas>> Canvas::FrontToBack() {
    // A copy, so that dropping canvases here leaves the world's list alone.
    std::vector<Ref<Canvas>> canvases = WorldState<EnabledCanvases>().all;
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas->DrawsItself(); });
    std::ranges::sort(canvases, std::greater(), DrawingRank);
    return canvases;
}

void Canvas::UpdateAll() {
    for (const Ref<Canvas>& canvas : WorldState<EnabledCanvases>().all) canvas->FitToScreen();
    Widget::LayOutAll();
}

bool Canvas::IsDrawnWithParent(const SceneObject& object) {
    if (!object.IsActiveSelf()) return false;
    const Ref<Canvas> canvas = object.GetComponent<Canvas>();
    return !canvas || (canvas->IsEnabled() && !canvas->DrawsItself());
}

void Canvas::SetCamera(const Ref<Camera>& value) {
    mode = CanvasMode::Camera;
    camera = value;
    FitToScreen();
}

void Canvas::SetPlaneDistance(float value) {
    planeDistance = value;
    FitToScreen();
}

Ref<Camera> Canvas::GetCamera() const {
    const Canvas& top = Outermost();
    if (top.mode == CanvasMode::Overlay) return nullptr;
    // Only a world canvas falls back on the main camera. In Camera mode an unset camera stays
    // empty, which IsOverlay takes for an overlay.
    return top.mode == CanvasMode::World && !top.camera ? Camera::Main() : top.camera;
}

float Canvas::ScaleFactor() const { return ScaleFor(Outermost().WantedFit().pixels); }

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    const Ref<Camera> viewer = GetCamera();
    return viewer ? viewer->WorldToScreen(point) : point;
}

Ray Canvas::ScreenToRay(Vec2 point) const {
    const Ref<Camera> viewer = GetCamera();
    return viewer ? viewer->RayThroughScreen(point) : Ray{{point, 0}};
}

bool Canvas::IsSeenBy(const Camera& viewer) const {
    // A canvas tied to a camera is seen by that one alone, whereas one in the world is tested like
    // other drawables.
    return Outermost().mode == CanvasMode::World ? Drawable::IsSeenBy(viewer) : GetCamera() == &viewer;
}

void Canvas::Draw(DrawList& list) {
    if (DrawsItself()) PaintWidgets(Object(), list);
}

void Canvas::OnEnable() {
    WorldState<EnabledCanvases>().all.emplace_back(this);
    root = GetComponent<Widget>();
    if (!root) {
        root = Object().AddComponent<Widget>();
        root->SetAnchor(Anchor::Fill());
    }
    FindPlace();
}

void Canvas::OnDisable() { std::erase(WorldState<EnabledCanvases>().all, Ref(this)); }

void Canvas::OnHierarchyChanged() {
    // Before the first OnEnable there is no root to fit.
    if (root) FindPlace();
}

void Canvas::FindPlace() {
    outer = Object().Parent() ? Object().Parent()->GetComponentInParent<Canvas>() : nullptr;
    // Forgotten, so that FitToScreen finds a change and writes the pose again under the new
    // parent.
    fit = {};
    if (outer && root->canvasSize) {
        // It was scaled to the screen, which is the outer canvas's business now.
        root->canvasSize.reset();
        root->at = root->placedAt = Vec2(0);
        root->Invalidate();
        Object().SetLocalPosition(Vec3(0));
        Object().SetLocalRotation(noRotation);
        Object().SetLocalScale(Vec3(1));
    }
    FitToScreen();
}

Canvas::Fit Canvas::WantedFit() const {
    const Ref<Camera> viewer = GetCamera();
    if (!viewer) return {.pixels = Screen::Size(), .position = {Screen::Size() * 0.5f, 0}};

    const float distance = std::max(planeDistance, viewer->nearPlane + nearPlaneClearance);
    // At least one pixel, since the height divides below and the scale made from this size divides
    // in FitToScreen.
    const Vec2 pixels = glm::max(viewer->PixelRect().Size(), Vec2(1));
    return {.pixels = pixels,
            .position = viewer->Object().Position() + viewer->Object().Forward() * distance,
            .rotation = viewer->Object().Rotation(),
            .unitsPerPixel = viewer->ViewHeightAt(distance) / pixels.y};
}

void Canvas::FitToScreen() {
    if (!root || outer || mode == CanvasMode::World) return;
    const Fit wanted = WantedFit();
    // Setting the pose is skipped while nothing it depends on has changed.
    if (std::exchange(fit, wanted) == wanted) return;

    const float scale = ScaleFor(fit.pixels);
    const Vec3 inherited = Object().Parent() ? Object().Parent()->WorldScale() : Vec3(1);
    Object().SetPosition(fit.position);
    Object().SetRotation(fit.rotation);
    // The parent's scale is divided out: a scale of 1.5 at one unit per pixel under a parent
    // scaled by 2 is set as 0.75. Axes on which the parent's scale is 0 are divided by 1 instead.
    Object().SetLocalScale(scale * fit.unitsPerPixel / glm::mix(inherited, Vec3(1), glm::equal(inherited, Vec3(0))));
    // A camera that merely moves changes the pose but not this size, and so causes no new layout.
    if (std::exchange(root->canvasSize, fit.pixels / scale) != fit.pixels / scale) {
        root->Invalidate();
        Widget::LayOutAll();
    }
}
