#include "ui/popups/TooltipPopup.h"

#include "engine/widgets/Canvas.h"

REGISTER_TYPE(TooltipPopup, MessagePopup);

void TooltipPopup::Describe(TypeBuilder<TooltipPopup>& type) { type.Field("popup", &TooltipPopup::popup); }

void TooltipPopup::PointAt(Vec2 position) {
    // A canvas made in this frame has yet to take its place.
    Canvas::UpdateAll();
    popup->SetPosition(Vec3(position, popup->Position().z));
}
