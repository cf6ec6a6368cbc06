/*
 * Launches an object from three distances and checks the flight time returned, and the object's
 * place and size once that time is over.
 */
#include "features/kit/ObjectiveFlight.h"
#include "support/WorldTest.h"

namespace {

using ObjectiveFlightTest = WorldTest;

TEST_F(ObjectiveFlightTest, ItTakesAsLongAsTheWayWithinItsLimitsAndArrivesShrunk) {
    const ObjectiveFlight flight{.objectiveLocation = {0, 0, 0}, .flyToObjectiveSpeed = 10};
    // At speed 10 a way of 5 takes 5 / 10 = 0.5 seconds; 0.5 would take 0.05 and is raised to 0.2,
    // 50 would take 5 and is cut to 1.
    for (const auto& [distance, seconds] : {std::pair{0.5f, 0.2f}, {5, 0.5f}, {50, 1}}) {
        const Ref<SceneObject> flyer = SceneObject::Create("Flyer");
        flyer->SetLocalPosition({distance, 0, 0});
        EXPECT_FLOAT_EQ(flight.Launch(*flyer), seconds);
        Wait(seconds + frameSeconds);
        EXPECT_NEAR(flyer->LocalPosition().x, 0, 0.001f);
        EXPECT_NEAR(flyer->LocalScale().x, flight.endScale, 0.001f);
    }
}

}  // namespace
