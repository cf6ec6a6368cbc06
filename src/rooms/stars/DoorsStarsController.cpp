/*
 * Shows the one picture that matches the star count and hides the others.
 */
#include "rooms/stars/DoorsStarsController.h"

#include "engine/Engine.h"

REGISTER_TYPE(DoorsStarsController, StarsController);

void DoorsStarsController::Describe(TypeBuilder<DoorsStarsController>& type) {
    type.Field("stars", &DoorsStarsController::stars);
}

void DoorsStarsController::ShowStars(int numStars) {
    if (!ValidateNumStars(numStars)) return;
    // For 2 stars only stars[1] is active.
    for (int i = 0; i < NUM_STAR_OBJECTS; ++i) stars[i]->SetActive(numStars == i + 1);
}
