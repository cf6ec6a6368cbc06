#pragma once

#include "engine/world/Component.h"

/// A debug line out of the back of the object's box collider.
class DrawLineFromFront : public Component {
public:
    static void Describe(TypeBuilder<DrawLineFromFront>& type);
    const std::pair<Vec3, Vec3>& Line() const { return line; }

    float LineDistance = 5;

private:
    void OnFrame() override;
    std::pair<Vec3, Vec3> line{};
};
