#include "rooms/stars/StarsController.h"

#include "engine/Engine.h"

REGISTER_TYPE(StarsController, Component);
REGISTER_TYPE(MenuStarsController, StarsController);
REGISTER_TYPE(DoorsStarsController, StarsController);

bool StarsController::ValidateNumStars(int numStars) {
    if (numStars >= 0 && numStars <= NUM_STAR_OBJECTS) return true;
    Log::Error("Can only show between 0 and 3 stars.");
    return false;
}

void MenuStarsController::Describe(TypeBuilder<MenuStarsController>& type) {
    type.Field("starOn", &MenuStarsController::starOn).Field("starOff", &MenuStarsController::starOff);
    type.Field("stars", &MenuStarsController::stars);
}

void MenuStarsController::ShowStars(int numStars) {
    if (!ValidateNumStars(numStars)) return;
    for (int i = 0; i < NUM_STAR_OBJECTS; ++i) stars[i]->SetSprite(i < numStars ? starOn : starOff);
}

void DoorsStarsController::Describe(TypeBuilder<DoorsStarsController>& type) {
    type.Field("stars", &DoorsStarsController::stars);
}

void DoorsStarsController::ShowStars(int numStars) {
    if (!ValidateNumStars(numStars)) return;
    for (int i = 0; i < NUM_STAR_OBJECTS; ++i) stars[i]->SetActive(numStars == i + 1);
}
