#pragma once

#include "engine/render/SpriteRenderer.h"

/// Paints the board's background, once per level: a picture under each cell, and a frame around the outline and holes.
class BoardHolesMaskBehavior : public Component {
public:
    static void Describe(TypeBuilder<BoardHolesMaskBehavior>& type);
    /// 1 where the running board has a cell at that column and row, 0 for a hole or a place off the board.
    static int GetEmpty(int x, int y);
    /// Which of `borders` goes at the top left corner of that cell.
    static int BorderIndex(int x, int y);

    /// The board must have been built.
    void InitComponent();

private:
    void OnStart() override;
    void GenerateBoard();
    /// How many of the mask's pixels there are for each of the design's screen where it is shown now.
    float MaskFineness() const;

    bool autoInitOnStart = true;
    Ref<SpriteRenderer> boardGridRenderer;
    std::string mainChannel = "_MainTex";
    // All of these are 100 pixels square. A border's index has a bit for each cell around its corner: 8 up left,
    // 4 up right, 2 down left, 1 down right.
    AssetRef<Sprite> textureTile;
    std::array<AssetRef<Sprite>, 16> borders;
    /// The renderer's size as the template gives it: that of the mask for the largest board.
    Vec2 largestSize{0};
};
