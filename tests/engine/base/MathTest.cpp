/*
 * Checks rotations, the seeded random numbers and the picking of items from a list. The random
 * tests seed the shared generator anew before each run that they compare, since equal seeds must
 * lead to equal draws.
 */
#include "support/WorldTest.h"

TEST(MathTest, EulerAnglesRoundTripInALeftHandedSpace) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Axis::forward, Axis::right), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * Axis::forward, Axis::down), 1e-5f);
    // Pitches of 90 and 270 look straight down or up, where yaw and roll merge. The angles may
    // then come back different, so the rotations are compared instead.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(90, 40, 10), Vec3(270, 90, 0), Vec3(180, 0, 0)}) {
        const Quat rotation = FromEuler(angles);
        // A quaternion and its negative are the same rotation, hence the absolute value of the dot
        // product.
        EXPECT_NEAR(std::abs(glm::dot(FromEuler(ToEuler(rotation)), rotation)), 1, 1e-5f);
        EXPECT_NEAR(std::abs(glm::dot(LookRotation(rotation * Axis::forward, rotation * Axis::up), rotation)), 1,
                    1e-5f);
    }
}

TEST(MathTest, RandomRangesExcludeTheirTopAndEffectsLeaveTheRulesAlone) {
    const auto draw = [](bool withEffects) {
        Random::Seed(7);
        std::vector<int> numbers;
        for (int i = 0; i < 200; ++i) {
            // An extra draw from the effects generator between two rule draws must leave the
            // sequence as it was.
            if (withEffects) Random::Effects().Value();
            numbers.push_back(Random::Range(-1, 2));
        }
        return numbers;
    };
    const std::vector<int> numbers = draw(false);
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), std::set({-1, 0, 1}));
    EXPECT_EQ(numbers, draw(true));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A range that is empty or turned round gives its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(MathTest, TakingAtRandomRemovesTheItemThatTheSameDrawWouldPick) {
    std::vector<std::string> items{"a", "b", "c", "d"};
    Random::Seed(11);
    const std::string picked = Random::Pick(items);
    // Seeding again makes Take draw the same number that Pick drew from the full list.
    Random::Seed(11);
    EXPECT_EQ(Random::Take(items), picked);
    EXPECT_EQ(items.size(), 3u);
    EXPECT_EQ(std::ranges::count(items, picked), 0);
    while (!items.empty()) Random::Take(items);
    EXPECT_THROW(Random::Take(items), std::out_of_range);
}
