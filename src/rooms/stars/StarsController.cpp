/*
 * Checks a star count before it is shown: 0 to 3 pass, -1 or 4 is refused.
 */
#include "rooms/stars/StarsController.h"

#include "engine/Engine.h"

REGISTER_TYPE(StarsController, Component);

bool StarsController::ValidateNumStars(int numStars) {
    if (numStars >= 0 && numStars <= NUM_STAR_OBJECTS) return true;
    Log::Error("Can only show between 0 and 3 stars.");
    return false;
}
