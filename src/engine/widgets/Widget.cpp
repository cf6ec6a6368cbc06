/*
 * Works out each widget's rectangle from its parent's, lazily. A change marks the widget dirty and
 * queues it, and the next question about its geometry makes `LayOutAll` arrange what is queued,
 * each with all that lies below it. Other code may move the object directly: `placedAt` remembers
 * where layout last put it, and the difference is taken into `at` on the next pass.
 */
#include "engine/widgets/Widget.h"

#include "engine/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"

REGISTER_TYPE(Widget, Component);

namespace {

struct PendingLayout {
    std::vector<Ref<Widget>> widgets;
    bool isRunning = false;
};

}  // namespace

void Widget::Describe(TypeBuilder<Widget>& type) {
    type.Field("anchor", &Widget::anchor)
        .Field("at", &Widget::at)
        .Field("size", &Widget::size)
        .Field("pivot", &Widget::pivot)
        .Field("margin", &Widget::margin)
        .Field("ignoresLayout", &Widget::ignoresLayout)
        .Field("blocksTouches", &Widget::blocksTouches)
        .Field("clips", &Widget::clips);
}

void Widget::LayOutAll() {
    PendingLayout& pending = WorldState<PendingLayout>();
    // Layout code that asks for a rectangle comes back here; the flag makes it return at once,
    // with the rectangle as it stands.
    if (pending.widgets.empty() || std::exchange(pending.isRunning, true)) return;
    // The list is swapped out first, so a widget that is queued during the pass waits for the next
    // one instead of changing the list under the loop.
    for (const Ref<Widget>& widget : std::exchange(pending.widgets, {})) {
        // It may be gone by now, or already arranged along with a widget above it.
        if (!widget || !widget->isDirty) continue;
        Guarded("layout", widget.Get(), [&] { widget->Arrange(widget->ParentRect()); });
    }
    pending.isRunning = false;
}

const Rect& Widget::GetRect() const {
    LayOutAll();
    return rect;
}

void Widget::SetSize(Vec2 value) {
    if (std::exchange(size, value) != value) Invalidate();
}

Vec2 Widget::Offset() const {
    LayOutAll();
    // With `at` 10, placed at 50 and since moved to 55, the offset is 15.
    return isPlaced ? at + Vec2(Object().LocalPosition()) - placedAt : at;
}

void Widget::SetOffset(Vec2 value) {
    // `Offset` may place the widget for the first time, so `isPlaced` is tested after it.
    const Vec2 move = value - Offset();
    if (isPlaced) {
        // Moves the object without a new layout; `AbsorbMove` takes the move into `at` later.
        Object().SetLocalPosition(Object().LocalPosition() + Vec3(move, 0));
    } else {
        at = value;
    }
}

void Widget::SetAnchor(const Anchor& value) {
    if (std::exchange(anchor, value) != value) Invalidate();
}

void Widget::SetPivot(Vec2 value) {
    if (std::exchange(pivot, value) != value) Invalidate();
}

Rect Widget::ScreenRect() const {
    const Rect& own = GetRect();
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    Vec2 min{INFINITY}, max{-INFINITY};
    // All four corners count, since a turned or tilted widget can have any of them outermost. The
    // result is the upright box around them.
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec3 world = Object().TransformPoint({own.Min() + own.Size() * corner, 0});
        const Vec2 onScreen = canvas ? canvas->WorldToScreen(world) : Vec2(world);
        min = glm::min(min, onScreen);
        max = glm::max(max, onScreen);
    }
    return Rect::FromCorners(min, max);
}

Vec3 Widget::ScreenToWorld(Vec2 screenPoint) const {
    LayOutAll();
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const Ray ray = canvas ? canvas->ScreenToRay(screenPoint) : Ray{{screenPoint, 0}};
    const Vec3 normal = Object().Forward();
    const float approach = glm::dot(ray.direction, normal);
    // The ray runs along the widget's plane and meets it nowhere, so dividing would fail.
    if (approach == 0) return ray.origin;
    return ray.PointAt(glm::dot(Object().Position() - ray.origin, normal) / approach);
}

bool Widget::ContainsScreenPoint(Vec2 screenPoint) const {
    const Vec3 scale = Object().WorldScale();
    // A widget scaled to zero has no way back from screen to local points, so it is ruled out
    // before the conversion.
    return scale.x != 0 && scale.y != 0 && GetRect().Contains(ScreenToLocal(screenPoint));
}

void Widget::OnWake() {
    if (GetComponent<Widget>() != this) Log::Error("[{}] An object has only one Widget, Image or Label", DebugName());
    if (isPlaced) return;
    Invalidate();
    // A list that is being filled is laid out once, not once for each row.
    if (!IsPlacedByLayout()) LayOutAll();
}

void Widget::OnHierarchyChanged() {
    const Ref<Tracked> formerParent = placedUnder.Get();
    // The parent it has left may have lined it up or taken its size from it, and has to be laid
    // out again.
    if (const Ref<SceneObject> object = formerParent.As<SceneObject>(); object && object != Object().Parent()) {
        if (const Ref<Widget> widget = object->GetComponent<Widget>()) widget->Invalidate();
    }
    Invalidate();
}

void Widget::OnContentChanged() {
    // Content matters along an axis that has neither a size nor a stretch: a label of size 200 by
    // 0 grows in height with its text.
    const auto followsContent = [&](int axis) { return size[axis] == 0 && !anchor.Stretches(axis); };
    if (followsContent(0) || followsContent(1)) Invalidate();
}

void Widget::Invalidate() {
    if (!IsAlive() || Object().IsTemplate()) return;
    if (IsPlacedByLayout()) {
        // Its place depends on its siblings, so the request climbs to the first widget that no
        // layout places. `IsPlacedByLayout` has made sure that the parent and its widget exist.
        Object().Parent()->GetComponent<Widget>()->Invalidate();
    } else if (!std::exchange(isDirty, true)) {
        WorldState<PendingLayout>().widgets.emplace_back(this);
    }
}

bool Widget::IsPlacedByLayout() const {
    const Ref<SceneObject>& parent = Object().Parent();
    return !ignoresLayout && parent && EnabledComponent<Layout>(*parent) && parent->GetComponent<Widget>();
}

Rect Widget::ParentRect() const {
    const Ref<SceneObject>& parent = Object().Parent();
    const Ref<Widget> above = parent ? parent->GetComponentInParent<Widget>() : nullptr;
    if (!above) return {};
    // A plain object in between passes the size on, around its own origin.
    const Rect& outer = above->rect;
    return parent == &above->Object() ? outer : Rect::FromCorners(outer.Size() * -0.5f, outer.Size() * 0.5f);
}

Vec2 Widget::WantedSize(Vec2 parentSize) {
    const Vec2 room = Inset({0, 0, parentSize.x, parentSize.y}, margin).Size();
    // The size adds to the stretched span: in a parent 400 wide with margins of 10 on both sides,
    // anchors from 0 to 1 and a size of -20 give 360.
    Vec2 wanted = glm::max(size + (anchor.max - anchor.min) * room, Vec2(0));
    const glm::bvec2 isOpen{size.x == 0 && !anchor.Stretches(0), size.y == 0 && !anchor.Stretches(1)};
    if (!glm::any(isOpen)) return wanted;

    const Layout* layout = EnabledComponent<Layout>(Object());
    // The content's size replaces the open axes alone; the other side is passed in as known, so
    // that a height can follow from a width.
    return glm::mix(wanted, layout ? layout->Measure(wanted) : ContentSize(wanted), isOpen);
}

void Widget::AbsorbMove(Vec2 anchorPoint) {
    const Vec2 position = Object().LocalPosition();
    if (position == placedAt) return;
    // Under the same parent the move is added to the offset: `at` 10, placed at 110 and moved to
    // 130 gives 30. On a first placement or under a new parent, the offset is what keeps the
    // object where it stands.
    const bool hasSameParent = isPlaced && placedUnder.Watches(Object().Parent().Get());
    at = hasSameParent ? at + position - placedAt : position - anchorPoint;
}

void Widget::Arrange(const Rect& parentRect) {
    // A size set for a canvas overrules anchors and margins, and the object's position is left
    // alone.
    if (canvasSize) return Resize(*canvasSize);
    const Rect area = Inset(parentRect, margin);
    // Under a stretched anchor the pivot picks the point within the span: an area from -200 to 200
    // with pivot 0.25 gives -100.
    const Vec2 anchorPoint = area.Min() + area.Size() * glm::mix(anchor.min, anchor.max, pivot);
    // Has to come before `Place`, which overwrites both the position and `placedAt`.
    AbsorbMove(anchorPoint);
    Place(anchorPoint + at, WantedSize(parentRect.Size()));
}

void Widget::Place(Vec2 position, Vec2 newSize) {
    Object().SetLocalPosition({position, Object().LocalPosition().z});
    placedAt = position;
    placedUnder = Watch(Object().Parent().Get());
    Resize(newSize);
}

void Widget::Resize(Vec2 newSize) {
    isPlaced = true;
    isDirty = false;
    // The origin lies at the pivot: a width of 200 with pivot 0.25 runs from -50 to 150.
    rect = Rect::FromCorners(-pivot * newSize, (1.0f - pivot) * newSize);
    if (Layout* layout = EnabledComponent<Layout>(Object())) layout->Arrange(rect);
    // Covers the children that the layout leaves out, such as those with `ignoresLayout`.
    ArrangeChildren(Object(), rect);
}

void Widget::ArrangeChildren(const SceneObject& object, const Rect& rect) {
    for (const SceneObject* child : object.ChildrenView()) {
        const Ref<Widget> widget = child->GetComponent<Widget>();
        if (!widget) {
            // Must pass on the same centred rectangle as `ParentRect`, or a widget below a plain
            // object would move depending on which pass reached it.
            ArrangeChildren(*child, Rect::FromCorners(rect.Size() * -0.5f, rect.Size() * 0.5f));
        } else if (!widget->IsPlacedByLayout()) {
            widget->Arrange(rect);
        }
    }
}
