#pragma once

#include "engine/world/Component.h"

/// Sizes the camera beside it so that the screen's shorter side spans two world units.
class ShortSideOrthoCamera : public Component {
public:
    void HandleOnOrientationChanged();

private:
    void OnStart() override { HandleOnOrientationChanged(); }
};

/// Keeps its object only on screens of about 4:3, or only on wider ones.
class AspectRatioEnabler : public Component {
public:
    static void Describe(TypeBuilder<AspectRatioEnabler>& type);

private:
    void OnStart() override;

    bool is4_3 = false;
};

/// Gives its object another scale, place or field of view on screens of about 4:3.
class ScaleForAspectRatio : public Component {
public:
    static void Describe(TypeBuilder<ScaleForAspectRatio>& type);

private:
    void OnStart() override;

    bool changeScale = false;
    float newScale = 0.87f;
    bool changePosition = false;
    Vec2 newLocalPosition{0.18f, 0.3f};
    bool changeFieldOfView = false;
    int fieldOfView = 50;
};
