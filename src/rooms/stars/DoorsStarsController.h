#pragma once

#include <array>

#include "rooms/stars/StarsController.h"

/// One picture for each count of stars but none.
class DoorsStarsController : public StarsController {
public:
    static void Describe(TypeBuilder<DoorsStarsController>& type);

    void ShowStars(int numStars) override;

private:
    std::array<Ref<SceneObject>, NUM_STAR_OBJECTS> stars;
};
