#pragma once

#include "engine/widgets/Pointer.h"

/// Lets the player drag, fling and wheel a larger widget about inside its own, which clips it.
/// The content is a child, anchored by its top or left edge; code may move it too.
class ScrollView : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    const Ref<Widget>& Content() const { return content; }
    /// How far the content has moved from its top left, in design pixels.
    Vec2 Scroll() const;
    Vec2 MaxScroll() const;
    /// Jumps there, within the limits, and stops.
    void SetScroll(Vec2 scroll);

    void OnPointerDown(const PointerEvent& /*event*/) override { velocity = Vec2(0); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { isDragging = false; }
    bool OnWheel(float notches) override;

    void OnWake() override;
    void OnDisable() override;
    void OnLateFrame() override;

    /// Raised in every frame in which the content has moved.
    Event<> onScrolled;

private:
    Vec2 Axes() const { return {horizontal, vertical}; }
    Vec2 Limited(Vec2 scroll) const { return glm::clamp(scroll, Vec2(0), MaxScroll()); }
    void MoveTo(Vec2 scroll);
    void Coast(float seconds);
    void ShowThumb();

    Ref<Widget> content;
    Ref<Widget> thumb;  // spans the share of its parent that is in view
    bool horizontal = false;
    bool vertical = true;

    Ref<Widget> view;
    Vec2 velocity{0};
    Vec2 lastScroll{0};
    Vec2 scrollAtGrab{0};
    Vec2 grabPoint{0};
    bool isDragging = false;
};
