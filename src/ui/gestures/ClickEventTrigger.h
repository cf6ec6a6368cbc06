#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

/// Reports the stages of a click on the button beside it. A drag cancels the click and goes to the scroll view.
class ClickEventTrigger : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(TypeBuilder<ClickEventTrigger>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Event<> clickStart;
    Event<> clickFinish;
    Event<> clickExit;
    Event<> clickRenter;
    Ref<ScrollView> scrollRectContainer;

private:
    void OnWake() override { button = GetComponent<Button>(); }

    Ref<Button> button;
    bool pointerWithin = false;
    bool clicking = false;
};
