#pragma once

#include "engine/world/Component.h"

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
