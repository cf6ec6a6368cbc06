#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Light.h"

/// What the loaded scenes have to show in this frame, in the order in which each camera draws it.
///
/// It is found by walking the scenes, so that a game which is not drawn keeps no lists up to date.
class DrawOrder {
public:
    struct Item {
        Drawable* drawable = nullptr;
        Drawable::Stage stage = Drawable::Stage::Blended;
        float distance = 0;
    };

    DrawOrder();

    std::vector<Item> For(const Camera& camera) const;
    std::vector<Item> Overlays() const;
    Lighting LightingFor(const Camera& camera) const;

private:
    void Gather(const SceneObject& object);

    std::vector<Drawable*> inWorld;
    std::vector<Drawable*> overlays;
    std::vector<const Light*> lights;
};
