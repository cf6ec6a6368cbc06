#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/world/Component.h"

/// The box of the object's box collider, as twelve edges of debug lines; they show only in an editor's views, which
/// this engine has none of, so they are only worked out.
class DrawBounds : public Component {
public:
    static void Describe(TypeBuilder<DrawBounds>& type);

    bool ShouldDraw() const { return shouldDrawBounds; }
    void SetShouldDraw(bool draw);
    /// The last box worked out, front face, back face, then the four edges between them.
    const std::array<std::pair<Vec3, Vec3>, 12>& Edges() const { return edges; }

    Color color{0, 1, 0, 1};
    Vec3 v3FrontTopLeft{0}, v3FrontTopRight{0}, v3FrontBottomLeft{0}, v3FrontBottomRight{0};
    Vec3 v3BackTopLeft{0}, v3BackTopRight{0}, v3BackBottomLeft{0}, v3BackBottomRight{0};

private:
    void OnFrame() override;
    void CalcPositons();

    bool shouldDrawBounds = false;
    std::array<std::pair<Vec3, Vec3>, 12> edges{};
};
