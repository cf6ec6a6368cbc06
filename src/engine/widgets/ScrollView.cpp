/*
 * Moves the content by drags, wheel turns and its own momentum, all through `MoveTo`. The scroll
 * is not stored: `Scroll` derives it from where the content stands, so moves made by other code
 * count as well. Once a frame `OnLateFrame` either measures the speed of the drag or lets the
 * content coast, then updates the thumb and compares with the frame before to raise `onScrolled`.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/Engine.h"

REGISTER_TYPE(ScrollView, Component);

namespace {

/// Scrolling counts to the right and downwards; the content moves to the left and up.
const Vec2 contentDirection{-1, 1};

// Rates are per second, of exponential decay.
constexpr float friction = 3;
constexpr float frictionBeyondLimit = 30;
// At 60 frames a second, each frame keeps exp(-14 / 60), about 0.79, of the excess.
constexpr float springRate = 14;
constexpr float speedSmoothing = 25;

constexpr float restingSpeed = 8;
constexpr float restingDistance = 0.25f;
// `Stretched` nears this but never reaches it: a finger 120 beyond the limit moves the content 120
// * 120 / (120 + 240) = 40 beyond.
constexpr float longestStretch = 120;
constexpr float wheelDistance = 110;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

/// Beyond its limits the content follows the finger less and less.
Vec2 Stretched(Vec2 excess) { return excess * longestStretch / (glm::abs(excess) + 2 * longestStretch); }

}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("thumb", &ScrollView::thumb)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("onScrolled", &ScrollView::onScrolled);
}

Vec2 ScrollView::Scroll() const {
    if (!view) return Vec2(0);
    const auto topLeft = [](const Rect& rect) { return Vec2{rect.x, rect.Max().y}; };
    // Asking for the rectangle runs any pending layout, so it has to come before the local
    // position is read.
    const Vec2 corner = topLeft(content->GetRect());
    return (corner + Vec2(content->Object().LocalPosition()) - topLeft(view->GetRect())) * contentDirection * Axes();
}

// Content 1000 high in a view of 400 scrolls up to 600; content smaller than the view gives 0, not
// a negative limit.
Vec2 ScrollView::MaxScroll() const {
    return view ? glm::max(content->Size() - view->Size(), Vec2(0)) * Axes() : Vec2(0);
}

void ScrollView::SetScroll(Vec2 scroll) {
    velocity = Vec2(0);
    MoveTo(Limited(scroll));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    isDragging = true;
    scrollAtGrab = Scroll();
    // The point where the finger was before this movement, so that the `OnDrag` that follows
    // includes it.
    grabPoint = view->ScreenToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Disabling the view mid-drag clears the flag, and the rest of that drag is ignored.
    if (!isDragging) return;
    const Vec2 wanted = scrollAtGrab + (view->ScreenToLocal(event.position) - grabPoint) * contentDirection;
    MoveTo(Limited(wanted) + Stretched(wanted - Limited(wanted)));
}

bool ScrollView::OnWheel(float notches) {
    // The speed from which friction brings it to rest after that distance; never one that overshoots a limit.
    const Vec2 goal = Limited(Scroll() + velocity / friction - notches * wheelDistance * Axes());
    velocity = (goal - Scroll()) * friction;
    return true;
}

void ScrollView::OnWake() {
    view = GetComponent<Widget>();
    view->clips = true;
    // Makes a touch on a gap between the content's widgets land here, so that it can start a drag.
    view->blocksTouches = true;
}

void ScrollView::OnDisable() {
    isDragging = false;
    velocity = Vec2(0);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    // A frame without duration would divide by zero below.
    if (!content || seconds <= 0) return;
    if (isDragging) {
        // Blends the speed since the last frame into the old one, which keeps about 0.66 of its
        // weight at 60 frames a second. A finger that rests before lifting lets the speed fade,
        // and so does not fling.
        velocity = Lerp((Scroll() - lastScroll) / seconds, velocity, Decay(speedSmoothing, seconds));
    } else {
        Coast(seconds);
    }
    ShowThumb();

    const Vec2 scroll = Scroll();
    if (std::exchange(lastScroll, scroll) != scroll) onScrolled.Raise();
}

void ScrollView::MoveTo(Vec2 scroll) {
    const Vec2 move = (scroll - Scroll()) * contentDirection * Axes();
    content->SetOffset(content->Offset() + move);
}

void ScrollView::Coast(float seconds) {
    const Vec2 start = Scroll();
    Vec2 excess = start - Limited(start);
    if (velocity == Vec2(0) && glm::length(excess) < restingDistance) return;

    const float rate = glm::length(excess) < restingDistance ? friction : frictionBeyondLimit;
    const Vec2 speedBefore = std::exchange(velocity, velocity * Decay(rate, seconds));
    // The exact distance covered under exponential decay, so a glide goes equally far at any frame
    // rate.
    const Vec2 moved = start + (speedBefore - velocity) / rate;
    // Decay alone would never end; at speed 8 and friction 3 less than 3 units of travel are left.
    if (glm::length(velocity) < restingSpeed) velocity = Vec2(0);

    excess = glm::clamp(moved - Limited(moved), -longestStretch, longestStretch) * Decay(springRate, seconds);
    MoveTo(Limited(moved) + (glm::length(excess) < restingDistance ? Vec2(0) : excess));
}

void ScrollView::ShowThumb() {
    if (!thumb) return;
    const int axis = vertical ? 1 : 0;
    thumb->SetEnabled(MaxScroll()[axis] > 0);
    if (!thumb->IsEnabled()) return;

    // With content 1000, view 400 and scroll 150, the thumb spans 0.15 to 0.55 from the top, which
    // is 0.45 to 0.85 in anchors that count from the bottom. Beyond a limit one end is clamped, so
    // the thumb shrinks.
    const float start = Clamp01(Scroll()[axis] / content->Size()[axis]);
    const float end = Clamp01((Scroll()[axis] + view->Size()[axis]) / content->Size()[axis]);
    thumb->SetAnchor(vertical ? Anchor{{0, 1 - end}, {1, 1 - start}} : Anchor{{start, 0}, {end, 1}});
}
