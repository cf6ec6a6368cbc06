#pragma once

#include "engine/widgets/Widget.h"

/// Places the active widgets directly below its own, in their order. A side of its widget that is 0 fits them.
class Layout : public Component {
public:
    static void Describe(TypeBuilder<Layout>& type);

    /// The size that holds the children, given the sides that are known already (0 for the others).
    Vec2 Measure(Vec2 known) const;
    void Arrange(const Rect& rect) const;

    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value);

    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void OnFieldsChanged() override { Invalidate(); }

protected:
    /// A rectangle for each child, within a block whose top left is the origin.
    virtual std::vector<Rect> Cells(const std::vector<Ref<Widget>>& children, Vec2 room) const = 0;
    /// Cells one after the other along an axis, lined up across it by `align`.
    std::vector<Rect> Line(const std::vector<Ref<Widget>>& children, Vec2 room, int axis) const;

    Anchor align;

private:
    void Invalidate();
    std::vector<Ref<Widget>> Children() const;

    Vec2 spacing{0};
    Vec4 padding{0};
};

/// From left to right.
class RowLayout : public Layout {
protected:
    std::vector<Rect> Cells(const std::vector<Ref<Widget>>& children, Vec2 room) const override;
};

/// From top to bottom.
class ColumnLayout : public Layout {
protected:
    std::vector<Rect> Cells(const std::vector<Ref<Widget>>& children, Vec2 room) const override;
};

/// Rows of equal cells, from the top left.
class GridLayout : public Layout {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    Vec2 CellSize() const { return cellSize; }
    /// 0 is as many as fit.
    int Columns() const { return columns; }
    void SetColumns(int count) {
        columns = count;
        OnFieldsChanged();
    }
    void SetCellSize(Vec2 size) {
        cellSize = size;
        OnFieldsChanged();
    }

protected:
    std::vector<Rect> Cells(const std::vector<Ref<Widget>>& children, Vec2 room) const override;

private:
    Vec2 cellSize{100};
    int columns = 0;
};
