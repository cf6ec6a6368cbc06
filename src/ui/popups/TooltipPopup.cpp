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

void TooltipPopup::OnFrame() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began || touch.standIn) continue;
        // The bubble answers its own taps, as a button.
        if (body->ContainsScreenPoint(touch.position)) continue;
        CancelButton();
        return;
    }
}
