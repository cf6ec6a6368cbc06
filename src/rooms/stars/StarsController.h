#pragma once

#include "engine/world/Component.h"

/// Shows how many stars a room has.
class StarsController : public Component {
public:
    static constexpr int NUM_STAR_OBJECTS = 3;

    /// A count that no room can have is logged, and changes nothing.
    virtual void ShowStars(int numStars) = 0;

protected:
    static bool ValidateNumStars(int numStars);
};
