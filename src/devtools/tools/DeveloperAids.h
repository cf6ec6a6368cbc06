#pragma once

#include <array>
#include <ostream>

#include "engine/base/Color.h"
#include "engine/gui/ImmediateGui.h"

class Light;

/// A small frame-rate window that developers drop into a scene: green from 30 frames a second, red below, yellow at 10
/// and under.
class FPSCounter : public GuiComponent {
public:
    static void Describe(TypeBuilder<FPSCounter>& type);

    const std::string& Text() const { return sFPS; }
    const Color& CurrentColor() const { return color; }
    /// One reading: the mean rate since the last, written with `nbDecimal` decimals.
    void Measure();
    void OnGUI() override;

    bool dontDestroy = false;
    Rect startRect{10, 10, 75, 50};
    bool updateColor = true;
    bool allowDrag = true;
    float frequency = 0.3f;
    int nbDecimal = 1;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    Routine Sample();

    double accum = 0;
    int frames = 0;
    Color color = Colors::white;
    std::string sFPS;
};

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

/// Logs the lights below its object when it wakes.
class LightChecker : public Component {
public:
    std::vector<Ref<Light>> LightList;

private:
    void OnWake() override;
};

/// Logs two lines when it starts.
class LevelLoader : public Component {
private:
    void OnStart() override;
};

namespace SerializerUtils {
/// Writes nothing to `writer`: it logs each described field of the component with its value.
void WriteToBinaryStream(Component& targetObj, std::ostream& writer);
}  // namespace SerializerUtils
