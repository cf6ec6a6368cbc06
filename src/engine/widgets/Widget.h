#pragma once

#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/widgets/Anchor.h"
#include "engine/world/Component.h"

class DrawList;

/// A rectangle of the interface, anchored in its parent's; an object has at most one. Lengths are design pixels, y up.
/// Its object may be moved like any other, and keeps the new distance from its anchor when the parent is resized.
class Widget : public Component {
public:
    static void Describe(TypeBuilder<Widget>& type);

    /// Brings every rectangle and position up to date. It happens before each drawing and whenever one is asked for.
    static void LayOutAll();

    /// In the object's own space, whose origin is the pivot.
    const Rect& GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    /// Along a stretched axis this is added to the anchor's span. Along another, 0 is the size of the content.
    void SetSize(Vec2 value);
    /// From the anchor to the pivot.
    Vec2 Offset() const;
    void SetOffset(Vec2 value);
    const Anchor& GetAnchor() const { return anchor; }
    void SetAnchor(const Anchor& value);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    /// The upright box around it, in pixels from the bottom left of the screen.
    Rect ScreenRect() const;
    /// Where a point of the screen lies in the widget's plane.
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return Object().InverseTransformPoint(ScreenToWorld(screenPoint)); }
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// Draws into its own space; `tint` comes from the groups and controls above it.
    virtual void Draw(DrawList& /*list*/, Color /*tint*/) {}

    void OnWake() override;
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void OnHierarchyChanged() override;
    void OnFieldsChanged() override { Invalidate(); }

    /// Touches stop here. They always do on a control.
    bool blocksTouches = false;
    /// What is below it shows, and is touched, only inside it.
    bool clips = false;

protected:
    /// The size of what it shows, given the sides that are known already (0 for the others).
    virtual Vec2 ContentSize(Vec2 /*known*/) { return Vec2(0); }
    /// To be called when `ContentSize` may have changed.
    void OnContentChanged();

private:
    friend class Canvas;
    friend class Layout;

    void Invalidate();
    bool IsPlacedByLayout() const;
    Rect ParentRect() const;
    Vec2 WantedSize(Vec2 parentSize);
    void AbsorbMove(Vec2 anchorPoint);
    void Arrange(const Rect& parentRect);
    void Place(Vec2 position, Vec2 newSize);
    void Resize(Vec2 newSize);
    static void ArrangeChildren(const SceneObject& object, const Rect& rect);

    Anchor anchor;
    Vec2 at{0};
    Vec2 size{0};
    Vec2 pivot{0.5f};
    Vec4 margin{0};
    bool ignoresLayout = false;

    Rect rect;
    std::optional<Vec2> canvasSize;  // set on a canvas's root, which the canvas places
    Vec2 placedAt{0};
    Watch placedUnder;
    bool isPlaced = false;
    bool isDirty = false;
};

/// The object's component of that class or interface while it is enabled, else null; for walks that keep nothing.
template <class T>
T* EnabledComponent(const SceneObject& object) {
    for (Component* component : object.ComponentsView()) {
        if (!component->IsEnabled()) continue;
        if (T* cast = TrackedCast<T>(component)) return cast;
    }
    return nullptr;
}
