#pragma once

#include "engine/base/Color.h"
#include "engine/gui/ImmediateGui.h"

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
