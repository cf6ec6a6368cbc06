#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/widgets/Widget.h"

NAMED_ENUM(CanvasMode, Overlay, Camera, World);

/// Shows the widgets below it: over everything, in front of a camera, or as a thing in the world.
///
/// On the screen it is at least 1280 by 720 design pixels, and grows along one side to the screen's shape. An overlay's
/// world units are screen pixels. A canvas inside another is only a way to give a branch a `sortingOrder` of its own.
class Canvas : public Drawable {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// The enabled canvases that draw by themselves, the one nearest the player first.
    static std::vector<Ref<Canvas>> FrontToBack();
    /// Follows the screen and the cameras, and lays out what has changed.
    static void UpdateAll();
    /// False for an object that is hidden, or whose canvas draws by itself.
    static bool IsDrawnWithParent(const SceneObject& object);

    /// With no camera it stays an overlay.
    void SetCamera(const Ref<Camera>& value);
    void SetPlaneDistance(float value);
    /// Empty for an overlay.
    Ref<Camera> GetCamera() const;
    /// Screen pixels for each design pixel.
    float ScaleFactor() const;

    Vec2 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;
    /// False for an inner canvas that is drawn in its place, as part of the outer one.
    bool DrawsItself() const { return !outer || sortingOrder != 0; }

    Stage DrawStage() const override { return Stage::Interface; }
    bool IsOverlay() const override { return Outermost().mode != CanvasMode::World && !GetCamera(); }
    bool IsSeenBy(const Camera& viewer) const override;
    void Draw(DrawList& list) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

private:
    /// All that a canvas's pose depends on.
    struct Fit {
        Vec2 pixels{0};
        Vec3 position{0};
        Quat rotation = noRotation;
        float unitsPerPixel = 1;

        bool operator==(const Fit&) const = default;
    };

    const Canvas& Outermost() const { return outer ? outer->Outermost() : *this; }
    void FindPlace();
    Fit WantedFit() const;
    void FitToScreen();

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    float planeDistance = 10;

    Ref<Widget> root;
    Ref<Canvas> outer;
    Fit fit;
};
