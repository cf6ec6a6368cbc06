/*
 * Shows as many icons as there are doors, up to the length of doorImages, and colours the focused
 * one.
 */
#include "rooms/doors/DoorUICarousel.h"

#include "engine/Engine.h"

REGISTER_TYPE(DoorUICarousel, Component);

void DoorUICarousel::Describe(TypeBuilder<DoorUICarousel>& type) {
    type.Field("doorImages", &DoorUICarousel::doorImages)
        .Field("focusedColor", &DoorUICarousel::focusedColor)
        .Field("unfocusedColor", &DoorUICarousel::unfocusedColor);
}

void DoorUICarousel::SetDoorCount(int count) {
    for (int i = 0; i < std::ssize(doorImages); ++i) doorImages[i]->Object().SetActive(i < count);
}

// Repaints the whole row, so no earlier focus lingers; an index without an icon leaves all
// unfocused.
void DoorUICarousel::SetFocusedDoor(int index) {
    for (int i = 0; i < std::ssize(doorImages); ++i) doorImages[i]->color = i == index ? focusedColor : unfocusedColor;
}
