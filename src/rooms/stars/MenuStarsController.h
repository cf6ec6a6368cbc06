#pragma once

#include <array>

#include "engine/widgets/Image.h"
#include "rooms/stars/StarsController.h"

/// A row of stars, of which those earned are lit.
class MenuStarsController : public StarsController {
public:
    static void Describe(TypeBuilder<MenuStarsController>& type);

    void ShowStars(int numStars) override;

private:
    AssetRef<Sprite> starOn;
    AssetRef<Sprite> starOff;
    std::array<Ref<Image>, NUM_STAR_OBJECTS> stars;
};
