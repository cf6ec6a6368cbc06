/*
 * Lights the first numStars images of the row and sets the rest to the unlit sprite.
 */
#include "rooms/stars/MenuStarsController.h"

#include "engine/Engine.h"

REGISTER_TYPE(MenuStarsController, StarsController);

void MenuStarsController::Describe(TypeBuilder<MenuStarsController>& type) {
    type.Field("starOn", &MenuStarsController::starOn).Field("starOff", &MenuStarsController::starOff);
    type.Field("stars", &MenuStarsController::stars);
}

void MenuStarsController::ShowStars(int numStars) {
    if (!ValidateNumStars(numStars)) return;
    // For 2 stars, indices 0 and 1 are lit.
    for (int i = 0; i < NUM_STAR_OBJECTS; ++i) stars[i]->SetSprite(i < numStars ? starOn : starOff);
}
