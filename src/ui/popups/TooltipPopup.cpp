#include "ui/popups/TooltipPopup.h"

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
