/*
 * Checks rays, overlaps, trigger and collision reports and a falling body in small scenes. Place
 * puts a collider into the scene, Listen turns it into a trigger with a ContactLog, and Step lets
 * the physics run and report. Take then hands over the lines gathered so far, in the order of the
 * reports. Queries such as Raycast need no step before them. The last test compares RaycastAll
 * with a plain loop over every collider.
 */
#include <limits>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shape.h"
#include "support/WorldTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes each report as a line: "+" for entering a trigger, "-" for leaving it and "hit" for a
// collision, followed by the other object's name.
class ContactLog : public Component {
public:
    // Empties the log as it hands the lines over, so each check sees only what came after the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    // Runs after the entry has been written down, while the step is still reporting, and may be
    // left unset.
    Callback onEntry;

private:
    void OnTriggerEnter(Collider& other) override {
        lines.push_back("+" + other.Object().Name());
        if (onEntry) onEntry();
    }
    void OnTriggerExit(Collider& other) override { lines.push_back("-" + other.Object().Name()); }
    void OnCollisionEnter(Collider& other) override { lines.push_back("hit " + other.Object().Name()); }

    std::vector<std::string> lines;
};
REGISTER_TYPE(ContactLog, Component);

class PhysicsTest : public WorldTest {
protected:
    template <class T = BoxCollider>
    static Ref<SceneObject> Place(std::string name, Vec3 position, Vec3 scale = Vec3(1)) {
        const Ref<SceneObject> object = Spawn<T>(std::move(name))->Object();
        object->SetPosition(position);
        object->SetLocalScale(scale);
        return object;
    }
    // The object must already have a collider. Calling it for one that is a trigger already only
    // adds another log.
    static Ref<ContactLog> Listen(const Ref<SceneObject>& object) {
        object->GetComponent<Collider>()->isTrigger = true;
        return object->AddComponent<ContactLog>();
    }
};

TEST_F(PhysicsTest, ARaySeesAMoveOfTheSameFrameEvenOfAParent) {
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    Place("Box", {3, 0, 5})->SetParent(parent);
    EXPECT_FALSE(Physics::Raycast({}));
    // Brings the box from x = 3 to x = 0, into the ray's way, without a step in between. Its near
    // face is then at 5 - 0.5 = 4.5.
    parent->SetPosition({-3, 0, 0});
    const auto hit = Physics::Raycast({});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->point, Vec3(0, 0, 4.5f));
    EXPECT_EQ(hit->normal, Axis::back);
}

TEST_F(PhysicsTest, RaysSkipWhatTheyStartInAndRespectRangeAndLayers) {
    Place("Around", {0, 0, 0});
    // A negative scale counts by its size: the box is 2 deep and begins at 9 - 1 = 8.
    Place("Mirrored", {0, 0, 9}, {-2, 2, -2})->SetLayer(7);
    // A sphere stays round under an uneven scale and takes the largest one, so its radius is 1 and
    // it begins at 3. Rays hit triggers too.
    Listen(Place<SphereCollider>("Ball", {0, 0, 4}, {1, 2, 1}));
    // A box without depth can still be hit, whereas the one below, shrunk to a point, cannot.
    Place("Flat", {0, 0, 12}, {1, 1, 0});
    Place("Point", {0, 0, 2}, Vec3(0));
    Place("Off", {0, 0, 2})->SetActive(false);

    std::vector<float> distances;
    for (const RaycastHit& hit : Physics::RaycastAll({})) distances.push_back(hit.distance);
    EXPECT_THAT(distances, ElementsAre(3, 8, 12));
    EXPECT_FALSE(Physics::Raycast({}, 2.9f));
    EXPECT_EQ(Physics::Raycast({}, 100, LayerMask::Of(7))->distance, 8);
}

TEST_F(PhysicsTest, OverlapsUseTheTrueShapeAndTouchingIsNotEnough) {
    const Ref<SceneObject> box = Place("Box", {1, 0, 0});
    // Both boxes end at x = 0.5, so they share a face but no space.
    EXPECT_THAT(Physics::OverlapBox({0, 0, 0}, Vec3(0.5f)), IsEmpty());
    // Turned by 45 degrees, the box reaches out 0.707 instead of 0.5, to x = 0.293, and so into
    // the other.
    box->SetEulerAngles({0, 45, 0});
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, Vec3(0.5f)).size(), 1u);
    // Along the diagonal the queried box ends at 0.707 and the turned one begins at 1.414 - 0.5 =
    // 0.914.
    box->SetPosition({1, 0, 1});  // only the upright boxes around the two still overlap
    EXPECT_THAT(Physics::OverlapBox({0, 0, 0}, Vec3(0.5f)), IsEmpty());
}

TEST_F(PhysicsTest, ATriggerEnabledAroundCollidersReportsThemInTheStepWithLateLayersLast) {
    Physics::ReportLayersLast(LayerMask::Of(19));
    // Placed first, yet reported last, because its layer is among the late ones.
    Place("Cell", {0, 0, 0.5f})->SetLayer(19);
    Place("Tile", {0, 0, -30});
    Place("Neighbour", {1, 0, 0});
    const Ref<SceneObject> volume = Place("Volume", {0, 0, 0});
    const Ref<ContactLog> log = Listen(volume);
    for (int round = 0; round < 2; ++round) {
        volume->SetActive(false);
        Step();
        volume->SetActive(true);
        // Switching the trigger off reports no exits, and switching it on reports nothing before
        // the next step.
        EXPECT_THAT(log->Take(), IsEmpty());
        // Three steps, but each entry is reported just once.
        Step(3);
        EXPECT_THAT(log->Take(), ElementsAre("+Tile", "+Cell"));
    }
}

TEST_F(PhysicsTest, AGrowingLineReportsEachEntryAndExitOnce) {
    const Ref<SceneObject> near = Place("Near", {2, 0, 0});
    const Ref<SceneObject> far = Place<SphereCollider>("Far", {4, 0, 0});
    // The line's corner ends up at (5, 0.5), which is 0.566 from this centre and so outside the
    // radius of 0.5, though the upright bounds of the two overlap.
    Place<SphereCollider>("PastTheCorner", {5.4f, 0.9f, 0});
    const Ref<SceneObject> line = Place("Line", {0, 0, 0}, {1, 1, 0});
    // Turns the line's own z axis to the world's x, so that scaling z makes it grow along x, by
    // half the length to each side.
    line->SetRotation(LookRotation(Axis::right, Axis::back));
    const Ref<ContactLog> log = Listen(line);
    // Length 4 reaches x = 2 and enters Near, 10 reaches x = 5 and enters Far. The second 10 must
    // add nothing.
    for (const float length : {0, 4, 10, 10}) {
        line->SetLocalScale({1, 1, length});
        Step();
    }
    EXPECT_THAT(log->Take(), ElementsAre("+Near", "+Far"));

    near->SetPosition({2, 3, 0});
    // A collider that is switched off goes without an exit line, but coming back counts as a new
    // entry.
    far->SetActive(false);
    Step();
    far->SetActive(true);
    Step();
    EXPECT_THAT(log->Take(), ElementsAre("-Near", "+Far"));
}

TEST_F(PhysicsTest, ATriggerIsListenedToFromTheStepAfterAListenerJoinsItsObject) {
    const Ref<SceneObject> tile = Place("Tile", {0, 0, 5});
    const Ref<SceneObject> volume = Place("Volume", {0, 0, 0});
    volume->GetComponent<Collider>()->isTrigger = true;
    Step(2);
    tile->SetPosition({0, 0, 0});
    Step();
    // The tile is already inside by now. As nobody listened when it came, its leaving is not
    // reported either, and only the second entry is.
    const Ref<ContactLog> log = Listen(volume);
    tile->SetPosition({0, 0, 5});
    Step();
    tile->SetPosition({0, 0, 0.5f});
    Step();
    EXPECT_THAT(log->Take(), ElementsAre("+Tile"));
}

TEST_F(PhysicsTest, AStillTriggerHearsOfEveryWayThatOthersComeAndGoInTheOrderInWhichTheyWereEnabled) {
    const Ref<SceneObject> first = Place("First", {20, 0, 0});
    const Ref<SceneObject> second = Place("Second", {30, 0, 0});
    const Ref<SceneObject> row = SceneObject::Create("Row");
    row->SetPosition({40, 0, 0});
    Place("Child", {40, 0, 0})->SetParent(row);
    const Ref<SceneObject> wide = Place("Wide", {2.9f, 0, 0});
    const Ref<ContactLog> log = Listen(Place("Volume", {0, 0, 0}));
    Step(2);
    EXPECT_THAT(log->Take(), IsEmpty());

    second->SetPosition({0.2f, 0, 5});
    EXPECT_THAT(Physics::OverlapBox({100, 0, 0}, Vec3(1)), IsEmpty());  // reads every pose before the step does
    first->SetPosition({0.4f, 0, 0});
    row->SetPosition({0, 0, 0});
    // Half of the new width is 2.5, so the box now begins at 2.9 - 2.5 = 0.4, inside the volume's
    // edge at 0.5. Growing counts as entering just as moving does.
    wide->GetComponent<BoxCollider>()->SetSize({5, 1, 1});
    Step();
    EXPECT_THAT(log->Take(), ElementsAre("+First", "+Second", "+Child", "+Wide"));

    second->SetPosition({30, 0, 0});
    second->SetActive(false);
    // The child shrinks with its row but stays at the row's origin, inside the volume, so there is
    // nothing to report.
    row->SetLocalScale(Vec3(0.01f));
    Step();
    EXPECT_THAT(log->Take(), IsEmpty());
    row->SetPosition({0, 5, 0});
    wide->GetComponent<BoxCollider>()->SetSize(Vec3(1));
    Step();
    EXPECT_THAT(log->Take(), ElementsAre("-Child", "-Wide"));
    second->SetActive(true);
    Step();
    EXPECT_THAT(log->Take(), IsEmpty());
}

TEST_F(PhysicsTest, AHandlerMayDestroyWhatWasStillToBeReported) {
    Place("First", {0, 0, 0});
    const Ref<SceneObject> second = Place("Second", {0, 0, 0});
    const Ref<ContactLog> log = Listen(Place("Volume", {0, 0, 0}));
    // Second is inside the trigger as well, but it is gone before its turn comes, so its entry has
    // to be dropped rather than reported.
    log->onEntry = [&] { second->DestroyNow(); };
    Step(2);
    EXPECT_THAT(log->Take(), ElementsAre("+First"));
}

TEST_F(PhysicsTest, ABodyFallsBouncesAndComesToRest) {
    Place("Floor", {0, -0.5f, 0}, {20, 1, 20});
    const Ref<SceneObject> coin = Place("Coin", {0, 2.5f, 0});
    const Ref<ContactLog> log = coin->AddComponent<ContactLog>();
    const Ref<Rigidbody> body = coin->AddComponent<Rigidbody>();
    body->bounciness = 0.4f;
    body->AddForce({50, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return body->velocity.y > 0; }, 2));
    // The coin falls 2 units, from 2.5 to its resting height of 0.5, which gives sqrt(2 * 9.81 *
    // 2) = 6.26. ImpactVelocity keeps this speed although velocity already points upwards.
    EXPECT_NEAR(body->ImpactVelocity().y, -6.26f, 0.2f);
    Wait(3);
    // Each bounce keeps 0.4 of the speed: about 6.3, then 2.5, then 1. After the third landing the
    // body rests instead of bouncing on.
    EXPECT_THAT(log->Take(), ElementsAre("hit Floor", "hit Floor", "hit Floor"));
    EXPECT_EQ(body->velocity, Vec3(0));
    EXPECT_NEAR(coin->Position().y, 0.5f, 1e-3);
    EXPECT_NEAR(coin->Position().x, 0.63f, 0.05f);
}

}  // namespace

TEST_F(PhysicsTest, RaysFindWhatTheExactTestFindsAmongManyShapesNearAndFar) {
    std::uint32_t seed = 12345;
    // Unsigned arithmetic wraps by definition. The upper 24 bits fit a float exactly, so the
    // fraction runs from 0 to just below 1.
    const auto next = [&seed](float low, float high) {
        seed = seed * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    std::vector<Ref<Collider>> colliders;
    for (int i = 0; i < 120; ++i) {
        // Some far from the origin, where rounding is coarser.
        const float reach = i % 3 == 0 ? 400.0f : 6.0f;
        const Vec3 position{next(-reach, reach), next(-reach, reach), next(-reach, reach)};
        // Every seventh shape is flat, the case in which a box has no depth.
        const Vec3 scale{next(0.1f, 3), next(0.1f, 3), i % 7 == 0 ? 0.0f : next(0.1f, 3)};
        const Ref<SceneObject> object =
            i % 4 == 0 ? Place<SphereCollider>("Ball", position, scale) : Place("Box", position, scale);
        if (i % 2 == 0) object->SetRotation(FromEuler({next(0, 360), next(0, 360), next(0, 360)}));
        colliders.push_back(object->GetComponent<Collider>());
    }
    int rays = 0;
    int hitCount = 0;
    for (const Ref<Collider>& target : colliders) {
        const Shape& shape = target->WorldShape();
        // Aimed at the middle, at a corner of the bounds (grazing most boxes) and anywhere.
        for (const Vec3& aim : {shape.center, shape.center + shape.extents, Vec3(next(-9, 9), 0, next(-9, 9))}) {
            const Vec3 origin{next(-20, 20), next(-20, 20), next(-20, 20)};
            const Ray ray{origin, aim - origin};
            const float maxDistance = rays % 5 == 0 ? next(1, 30) : std::numeric_limits<float>::infinity();
            std::vector<float> expected;
            // The slow way: every collider is tested on its own, with a direction of length 1 so
            // that distances are in world units.
            for (const Ref<Collider>& collider : colliders) {
                const auto hit = CastRay(collider->WorldShape(), origin, Normalized(ray.direction));
                if (hit && hit->distance <= maxDistance) expected.push_back(hit->distance);
            }
            // RaycastAll gives the nearest hit first, so the expected distances need the same
            // order.
            std::ranges::sort(expected);
            std::vector<float> found;
            for (const RaycastHit& hit : Physics::RaycastAll(ray, maxDistance)) found.push_back(hit.distance);
            // Compared without tolerance: whatever RaycastAll does to pass over shapes, it may not
            // lose a hit or change a distance even by rounding.
            EXPECT_EQ(found, expected) << "ray " << rays;
            hitCount += static_cast<int>(found.size());
            ++rays;
        }
    }
    EXPECT_GT(hitCount, rays);  // most rays meet something, so the comparison says something
}
