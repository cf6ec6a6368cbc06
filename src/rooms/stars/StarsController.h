#pragma once

#include <array>

#include "engine/widgets/Image.h"

/// Shows how many stars a room has.
class StarsController : public Component {
public:
    static constexpr int NUM_STAR_OBJECTS = 3;

    /// A count that no room can have is logged, and changes nothing.
    virtual void ShowStars(int numStars) = 0;

protected:
    static bool ValidateNumStars(int numStars);
};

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

/// One picture for each count of stars but none.
class DoorsStarsController : public StarsController {
public:
    static void Describe(TypeBuilder<DoorsStarsController>& type);

    void ShowStars(int numStars) override;

private:
    std::array<Ref<SceneObject>, NUM_STAR_OBJECTS> stars;
};
