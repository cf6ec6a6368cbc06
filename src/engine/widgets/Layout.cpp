/*
 * Places a widget's children in a row, a column or a grid. Measure and Arrange both get their
 * rectangles from the subclass's Cells, one to report the size they take up and the other to place
 * the children. Cells must return one rectangle for each child, in the same order. Arrange also
 * turns the cells over, since they count y downwards and widgets count it upwards.
 */
#include "engine/widgets/Layout.h"

#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(Layout, Component);
REGISTER_TYPE(RowLayout, Layout);
REGISTER_TYPE(ColumnLayout, Layout);
REGISTER_TYPE(GridLayout, Layout);

namespace {

/// Cells count their y downwards from the block's top.
Vec2 BlockSize(const std::vector<Rect>& cells) {
    Vec2 size{0};
    // Starting at 0 makes a layout without children ask for its padding alone.
    for (const Rect& cell : cells) size = glm::max(size, cell.Max());
    return size;
}

}  // namespace

void Layout::Describe(TypeBuilder<Layout>& type) {
    type.Field("spacing", &Layout::spacing).Field("padding", &Layout::padding).Field("align", &Layout::align);
}

Vec2 Layout::Measure(Vec2 known) const {
    const Vec2 border{padding[0] + padding[2], padding[1] + padding[3]};
    // The padding may be larger than what is known, and the room must not become negative.
    return BlockSize(Cells(Children(), glm::max(known - border, Vec2(0)))) + border;
}

void Layout::Arrange(const Rect& rect) const {
    const Rect room = Inset(rect, padding);
    const std::vector<Ref<Widget>> children = Children();
    const std::vector<Rect> cells = Cells(children, room.Size());
    const Vec2 block = BlockSize(cells);
    // The spare room is shared out by `align.min`. A 100 by 40 block centred in a 300 by 100 room
    // at the origin has its bottom left at (100, 30), and so its top left at (100, 70).
    const Vec2 topLeft = room.Min() + (room.Size() - block) * align.min + Vec2{0, block.y};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The far edge of a cell is its bottom: one at y 10 and 20 high has its lower corner 30
        // below the block's top.
        const Vec2 bottomLeft = topLeft + Vec2{cells[i].x, -cells[i].Max().y};
        // Place is given the position of the pivot, not of the corner.
        children[i]->Place(bottomLeft + cells[i].Size() * children[i]->pivot, cells[i].Size());
    }
}

void Layout::SetSpacing(Vec2 value) {
    if (std::exchange(spacing, value) != value) Invalidate();
}

std::vector<Rect> Layout::Line(const std::vector<Ref<Widget>>& children, Vec2 room, int axis) const {
    const int across = 1 - axis;
    std::vector<Vec2> sizes;
    float breadth = 0;
    for (const Ref<Widget>& child : children) {
        sizes.push_back(child->WantedSize(room));
        breadth = std::max(breadth, sizes.back()[across]);
    }

    // The alignment counts y from the bottom and cells count it from the top, so y is turned over.
    const Vec2 shareFromTopLeft{align.min.x, 1 - align.min.y};
    std::vector<Rect> cells;
    Vec2 corner{0};
    for (const Vec2& size : sizes) {
        corner[across] = (breadth - size[across]) * shareFromTopLeft[across];
        cells.push_back({corner.x, corner.y, size.x, size.y});
        // The spacing after the last child does no harm, since the block's size comes from the
        // cells and not from this corner.
        corner[axis] += size[axis] + spacing[axis];
    }
    return cells;
}

void Layout::Invalidate() {
    if (const Ref<Widget> widget = GetComponent<Widget>()) widget->Invalidate();
}

std::vector<Ref<Widget>> Layout::Children() const {
    std::vector<Ref<Widget>> children;
    for (const SceneObject* child : Object().ChildrenView()) {
        // A hidden child is left out altogether, so it leaves no gap.
        Ref<Widget> widget = child->IsActiveSelf() ? child->GetComponent<Widget>() : nullptr;
        if (widget && !widget->ignoresLayout) children.push_back(std::move(widget));
    }
    return children;
}

std::vector<Rect> RowLayout::Cells(const std::vector<Ref<Widget>>& children, Vec2 room) const {
    return Line(children, room, 0);
}

std::vector<Rect> ColumnLayout::Cells(const std::vector<Ref<Widget>>& children, Vec2 room) const {
    return Line(children, room, 1);
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Field("cellSize", &GridLayout::cellSize).Field("columns", &GridLayout::columns);
}

std::vector<Rect> GridLayout::Cells(const std::vector<Ref<Widget>>& children, Vec2 room) const {
    const Vec2 pitch = cellSize + Spacing();
    // A row of n cells has n - 1 gaps, so one more is added to the room: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. At least one column remains when the room is still 0, which
    // also keeps the division below valid.
    const int perRow = std::max(1, columns > 0 ? columns : FloorToInt((room.x + Spacing().x) / pitch.x));
    std::vector<Rect> cells;
    for (int i = 0; i < std::ssize(children); ++i) {
        // Filled row by row: with three in a row, child 4 goes to column 1 of row 1, both counted
        // from 0.
        const Vec2 corner = pitch * Vec2(i % perRow, i / perRow);
        cells.push_back({corner.x, corner.y, cellSize.x, cellSize.y});
    }
    return cells;
}
