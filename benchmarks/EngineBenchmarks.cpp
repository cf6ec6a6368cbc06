/*
 * Times the stepping of worlds with no drawing callback, one with a mixture of objects and one
 * crowded with colliders. Each measurement fills its own world and hands it to MeasureFrames,
 * which steps it by a fixed thirtieth of a second. Routines and tweens in it never end, so late
 * frames carry the same kinds of work as early ones.
 */
#include "Benchmark.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/world/World.h"

namespace {

constexpr float frameSeconds = 1.0f / 30;

class Waiter : public Component {
public:
    static Routine WaitEveryFrame() {
        while (true) co_await NextFrame{};
    }
    static Routine WaitEverySecond() {
        while (true) co_await Seconds{1};
    }
};

class EntryCounter : public Component {
public:
    void OnTriggerEnter(Collider&) override { ++entries; }

    int entries = 0;
};

REGISTER_TYPE(Waiter, Component);
REGISTER_TYPE(EntryCounter, Component);

Ref<SceneObject> CreateOnGrid(int index, int columns) {
    const Ref<SceneObject> object = SceneObject::Create("Object");
    object->SetLocalPosition({index % columns, index / columns, 0});
    return object;
}

// The way is added to where the object stands now, so place the object before calling this. The
// tween swings back and forth for ever and does not run out during the measurement.
void KeepMoving(const Ref<SceneObject>& object, Vec3 way) {
    Tween::On(object, 1)
        .LocalPosition(object->LocalPosition() + way)
        .Eased(Ease::InOutSine)
        .Loops(Tween::forever, LoopMode::BackAndForth);
}

void AddListeningTrigger(const Ref<SceneObject>& object) {
    object->AddComponent<BoxCollider>()->isTrigger = true;
    object->AddComponent<EntryCounter>();
}

Json MeasureFrames(World& world) {
    // Ten rounds of 3,000 steps make 30,000 frames, or 1,000 seconds of the world's time. At 40
    // microseconds a frame the second figure would be 25,000.
    const double microseconds = MicrosecondsPerCall(3000, [&] { world.Step(frameSeconds); });
    return Json::Object({{"frameMicroseconds", std::round(microseconds * 10) / 10},
                         {"framesPerSecond", RoundToInt(1e6 / microseconds)}});
}

/// 1,000 objects, 200 waiting routines, 50 tweens and 100 colliders, half of which move. The budget is 50 microseconds.
Json MeasureWorld() {
    World world;
    for (int i = 0; i < 1000; ++i) {
        const Ref<SceneObject> object = CreateOnGrid(i, 10);
        // The even half of the 200 resumes on each frame, the odd half once a second.
        if (i < 200)
            object->AddComponent<Waiter>()->StartRoutine(i % 2 == 0 ? Waiter::WaitEveryFrame()
                                                                    : Waiter::WaitEverySecond());
        if (i < 50) KeepMoving(object, Axis::up);
        // Objects 0 to 98 get a plain collider and object 99 the one listening trigger, which
        // makes 100; the first 50 of them move.
        if (i < 99) object->AddComponent<BoxCollider>();
        if (i == 99) AddListeningTrigger(object);
    }
    return MeasureFrames(world);
}

/// A board of 11 by 9 cells and tiles, with one column on the move and four volumes sweeping across.
Json MeasureColliders() {
    constexpr int columns = 11;
    World world;
    for (int i = 0; i < columns * 9; ++i) {
        // The cell and its tile are made at the same index, so each tile starts out inside its
        // cell's trigger.
        CreateOnGrid(i, columns)->AddComponent<BoxCollider>()->isTrigger = true;
        const Ref<SceneObject> tile = CreateOnGrid(i, columns);
        tile->AddComponent<BoxCollider>();
        if (i % columns == 5) KeepMoving(tile, Axis::down);
    }
    for (int row = 0; row < 4; ++row) {
        // Indices 0, 22, 44 and 66 are the first column of rows 0, 2, 4 and 6. The way of 11 ends
        // one column past the last, so a volume crosses the whole board.
        const Ref<SceneObject> volume = CreateOnGrid(2 * row * columns, columns);
        AddListeningTrigger(volume);
        KeepMoving(volume, {columns, 0, 0});
    }
    return MeasureFrames(world);
}

const Benchmark worldBenchmark("world", MeasureWorld);
const Benchmark collidersBenchmark("colliders", MeasureColliders);

}  // namespace
