#pragma once

#include "engine/render/Texture.h"
#include "engine/world/Component.h"

/// Looks along its object's forward axis and draws the layers of its mask, after the cameras of lower `depth`.
///
/// Screen points are pixels and viewport points run from 0 to 1, both from the lower left; their z is the distance in
/// front of the camera.
class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera whose object has the tag "MainCamera".
    static Ref<Camera> Main();
    /// The enabled cameras, in the order in which they draw.
    static std::vector<Ref<Camera>> All();

    bool Sees(int layer) const { return layers.Contains(layer); }

    /// The part of the screen, or of the target, that it draws to.
    Rect PixelRect() const;
    int PixelWidth() const { return RoundToInt(PixelRect().width); }

    /// Width over height; follows the viewport unless it has been set.
    float Aspect() const;
    void SetAspect(float value) { fixedAspect = value; }
    void ResetAspect() { fixedAspect = 0; }

    /// How much of the world it sees from bottom to top at that distance.
    float ViewHeightAt(float distance) const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ViewportToScreen(Vec3 point) const;
    Vec3 ScreenToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    /// Rays start on the near plane.
    Ray RayThroughViewport(Vec2 point) const;
    Ray RayThroughScreen(Vec2 point) const;

    /// From the world to clip space.
    Mat4 ViewProjection() const;

    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height that it sees.
    float fieldOfView = 60;      ///< Degrees from bottom to top.
    float nearPlane = 0.3f;
    float farPlane = 1000;
    float depth = 0;
    LayerMask layers = LayerMask::Everything();
    Rect viewport{0, 0, 1, 1};
    /// Laid under what it draws; transparent leaves the picture of the cameras before it.
    Color background = Colors::clear;
    /// Drawn into in place of the screen, when set.
    TextureRef target;
    /// For a camera whose view seldom changes: what it draws is kept between frames, drawn again only where it
    /// changes, and laid over the picture of the cameras before it. Only without a `background` or a `target`.
    bool keepsPicture = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float fixedAspect = 0;
};
