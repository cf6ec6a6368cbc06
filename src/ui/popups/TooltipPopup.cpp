#include "ui/popups/TooltipPopup.h"

#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"

REGISTER_TYPE(TooltipPopup, MessagePopup);

void TooltipPopup::Describe(TypeBuilder<TooltipPopup>& type) {
    type.Field("popup", &TooltipPopup::popup).Field("body", &TooltipPopup::body);
}

void TooltipPopup::PointAt(Vec2 position) {
    // A canvas made in this frame has yet to take its place.
    Canvas::UpdateAll();
    popup->SetPosition(Vec3(position, popup->Position().z));

    const float tipX = popup->LocalPosition().x;
    const float reach = (GetComponent<Widget>()->Size().x - body->Size().x) / 2;
    body->SetOffset({Clamp(tipX, -reach, reach) - tipX, body->Offset().y});
}

void TooltipPopup::Close() {
    isClosing = true;
    MessagePopup::Close();
}

// It closes as the finger lifts, after whatever the finger pressed has had its click: a button that toggles the
// tooltip finds it still open, and closes it itself.
void TooltipPopup::OnFrame() {
    for (const Touch& touch : Input::Touches()) {
        if (isClosing) return;
        if (touch.standIn) continue;
        if (touch.phase == TouchPhase::Began && !body->ContainsScreenPoint(touch.position)) {
            fingersBeside.push_back(touch.fingerId);
        } else if (!touch.IsDown() && std::ranges::count(fingersBeside, touch.fingerId) > 0) {
            CancelButton();
        }
    }
}
