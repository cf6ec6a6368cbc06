/*
 * Bakes a board's holes into a bitmap and hands it over as a texture. CreateMaskTexture sets the
 * cell and fade sizes in texture coordinates and starts from solid white; BakeMaskSoft then clears
 * what lies outside the grid, blanks the holes and paints fades back into them. The drawing steps
 * go through CellArea and ToPixels, so the sizes and the mask must be set before them. Later
 * passes read what earlier ones left in the mask, so their order matters.
 */
#include "board/view/BoardHolesMaskGenerator.h"

#include "engine/Engine.h"

namespace {

Pixel ColorValue(float value) { return Pixel::From({value, value, value, value}); }

// A null cell is not a hole, so a hole whose neighbour is null gets a bar on that side too.
bool IsHole(const Ref<Match3BoardPiece>& cell) { return cell && cell->IsEmpty(); }

}  // namespace

BoardHolesMaskGenerator::BoardHolesMaskGenerator(Ref<BoardData> board, Vec2 uvGridStart, Vec2 uvGridEnd)
    : boardData(std::move(board)), grid(Rect::FromCorners(uvGridStart, uvGridEnd)) {
    if (!boardData) Log::Error("[BoardHolesMaskGenerator] boardData is NULL! Wrong init order?!");
}

TextureRef BoardHolesMaskGenerator::CreateMaskTexture(int texWidth, int texHeight, float softBorderFactor) {
    squareSize = grid.Size() / Vec2(boardData->NumColumns(), boardData->NumRows());
    softSize = squareSize * softBorderFactor;
    mask = Bitmap(texWidth, texHeight, ColorValue(1));
    BakeMaskSoft();
    return Texture::Create(std::exchange(mask, {}));
}

void BoardHolesMaskGenerator::BakeMaskSoft() {
    FillOutside(grid);
    CellList holes;
    CellList cells;
    std::ranges::partition_copy(boardData->Cells(), std::back_inserter(holes), std::back_inserter(cells), IsHole);
    // Neighbouring boxes can share edge pixels, so all holes are blanked before the first bar is
    // drawn; a later Fill would wipe the end of a bar already there.
    for (const Ref<Match3BoardPiece>& hole : holes) Fill(CellArea(*hole), 0);
    for (const Ref<Match3BoardPiece>& hole : holes) DrawGradientBars(*hole);
    for (const Ref<Match3BoardPiece>& cell : cells) DrawRoundedCorners(*cell);
}

void BoardHolesMaskGenerator::DrawGradientBars(const Match3BoardPiece& hole) {
    const Rect area = CellArea(hole);
    const Vec2 inner = area.Max() - softSize;
    if (!IsHole(hole.Right())) FillSmoothFromTo({inner.x, area.y, softSize.x, area.height}, 0, 0, 1);
    if (!IsHole(hole.Left())) FillSmoothFromTo({area.x, area.y, softSize.x, area.height}, 0, 1, 0);
    if (!IsHole(hole.Bottom())) FillSmoothFromTo({area.x, area.y, area.width, softSize.y}, 1, 1, 0);
    if (!IsHole(hole.Top())) FillSmoothFromTo({area.x, inner.y, area.width, softSize.y}, 1, 0, 1);
}

void BoardHolesMaskGenerator::DrawRoundedCorners(const Match3BoardPiece& cell) {
    const auto isHoleAt = [&](BoardCoord offset) { return IsHole(boardData->Find(cell.BoardPosition() + offset)); };
    for (const BoardCoord corner : {BoardCoord{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
        // Only an outer corner is rounded: for the cell at row 2, column 2 and corner {-1, 1}, the
        // cells at (1, 3), (1, 2) and (2, 3) must all be holes.
        if (!isHoleAt(corner) || !isHoleAt({corner.row, 0}) || !isHoleAt({0, corner.col})) continue;
        FillSmoothCircle(CellArea(cell).Center() + Vec2(corner.col, -corner.row) * squareSize / 2.0f, softSize.x);
    }
}

void BoardHolesMaskGenerator::Fill(const Rect& area, float value) {
    const PixelBox box = ToPixels(area);
    const glm::ivec2 size = box.max - box.min + 1;
    mask.SetBlock(box.min.x, box.min.y, Bitmap(size.x, size.y, ColorValue(value)));
}

void BoardHolesMaskGenerator::FillOutside(const Rect& area) {
    const PixelBox box = ToPixels(area);
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            // Strict at the low edge: of a box from 50 to 75, pixels 51 to 75 stay and 50 is
            // cleared.
            const bool isInside = x > box.min.x && x <= box.max.x && y > box.min.y && y <= box.max.y;
            if (!isInside) mask.Set(x, y, ColorValue(0));
        }
    }
}

void BoardHolesMaskGenerator::FillSmoothFromTo(const Rect& area, int axis, float from, float to) {
    const PixelBox box = ToPixels(area);
    const Vec2 min = box.min;
    const Vec2 max = box.max;
    for (int y = box.min.y; y <= box.max.y; ++y) {
        for (int x = box.min.x; x <= box.max.x; ++x) {
            // At pixel 55 of a box from 50 to 60, a fade from 0 to 1 gives 0.5.
            const float value = Lerp(from, to, InverseLerp(min[axis], max[axis], Vec2(x, y)[axis]));
            mask.Set(x, y, ColorValue(std::max(value, mask.Get(x, y).ToColor().a)));
        }
    }
}

void BoardHolesMaskGenerator::FillSmoothCircle(Vec2 center, float radius) {
    const glm::ivec2 middle = ToPixels({center.x, center.y}).min;
    const int reach = TruncateToInt(radius * static_cast<float>(mask.Width()));
    for (int y = middle.y - reach; y <= middle.y + reach; ++y) {
        for (int x = middle.x - reach; x <= middle.x + reach; ++x) {
            // With a reach of 10, a pixel 5 away from the middle gets 0.5.
            const float value = InverseLerp(static_cast<float>(reach), 0, glm::distance(Vec2(x, y), Vec2(middle)));
            if (mask.Get(x, y).a == 0) mask.Set(x, y, ColorValue(value));
        }
    }
}

Rect BoardHolesMaskGenerator::CellArea(const Match3BoardPiece& cell) const {
    const BoardCoord place = cell.BoardPosition();
    // Rows run down while v runs up: with 9 rows, row 0 starts 8 squares above the grid's lower
    // edge and row 8 starts on it.
    const Vec2 min = grid.Min() + squareSize * Vec2(place.col, boardData->NumRows() - 1 - place.row);
    return Rect::FromCorners(min, min + squareSize);
}

BoardHolesMaskGenerator::PixelBox BoardHolesMaskGenerator::ToPixels(const Rect& area) const {
    const Vec2 size(mask.Width(), mask.Height());
    const glm::ivec2 min = area.Min() * size;
    // On a mask 200 pixels wide, an area from 0.25 with a width of 0.125 becomes 50 to 75, which
    // is 26 pixels.
    return {min, min + glm::ivec2(area.Size() * size)};
}
