#pragma once

#include "board/grid/BoardData.h"
#include "engine/render/Texture.h"

/// Paints a soft mask of a board: white over its cells, fading to clear inside its holes.
class BoardHolesMaskGenerator {
public:
    /// The corners of the part of the texture that the grid covers, from 0 to 1 with v upwards.
    explicit BoardHolesMaskGenerator(Ref<BoardData> board, Vec2 uvGridStart = {0.1276f, 0.0911f},
                                     Vec2 uvGridEnd = {0.9088f, 0.8717f});

    /// The fade is `softBorderFactor` of a cell wide.
    TextureRef CreateMaskTexture(int texWidth, int texHeight, float softBorderFactor);

private:
    /// Whole pixels, with both edges included.
    struct PixelBox {
        glm::ivec2 min;
        glm::ivec2 max;
    };

    void BakeMaskSoft();
    void DrawGradientBars(const Match3BoardPiece& hole);
    void DrawRoundedCorners(const Match3BoardPiece& cell);

    void Fill(const Rect& area, float value);
    void FillOutside(const Rect& area);
    /// Only ever brightens. The axis is 0 for left to right, 1 for bottom to top.
    void FillSmoothFromTo(const Rect& area, int axis, float from, float to);
    /// Only where the mask is still clear.
    void FillSmoothCircle(Vec2 center, float radius);

    Rect CellArea(const Match3BoardPiece& cell) const;
    PixelBox ToPixels(const Rect& area) const;

    Ref<BoardData> boardData;
    Rect grid;
    Vec2 squareSize{0};
    Vec2 softSize{0};
    Bitmap mask;
};
