#pragma once

#include "engine/render/Camera.h"

/// Zooms the board's cameras so that the board is as large as the room between the HUD's two sides allows.
class BoardFraming : public Component {
public:
    static void Describe(TypeBuilder<BoardFraming>& type);

private:
    void OnStart() override { OnFrame(); }
    void OnFrame() override;
    void Frame() const;

    std::vector<Ref<Camera>> cameras;
    /// Design pixels that the board leaves free, at each side and at the top and bottom.
    Vec2 margin{0};
    /// In design pixels.
    float maxCellSize = 100;
    /// In cells.
    float rimWidth = 0.2f;

    Vec2 framedScreenSize{0};
};
