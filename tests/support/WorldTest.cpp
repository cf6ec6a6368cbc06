/*
 * Sets up the paths and the log capture, then begins a world that the test steps by hand. Errors
 * and warnings gather in lists, and what is left of the errors at the end fails the test.
 */
#include "support/WorldTest.h"

#include "engine/assets/Paths.h"

WorldTest::WorldTest() {
    Paths::SetData({});
    Paths::SetPersistent(persistentFolder.Path());
    Log::SetPrintLevel(Log::Level::Warning);
    Log::OnLine.Subscribe(this, [this](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error) errors.push_back(line);
        if (level == Log::Level::Warning) warnings.push_back(line);
    });
    // Named with its class because an override in a derived class cannot run from this
    // constructor.
    WorldTest::Restart();
}

WorldTest::~WorldTest() {
    // Ended before the check, so that errors logged while the world closes count as well.
    world.reset();
    EXPECT_THAT(errors, testing::IsEmpty()) << "errors were logged";
}

void WorldTest::Restart(std::uint64_t seed) { world.emplace(seed); }

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step(frameSeconds);
}

void WorldTest::Wait(float seconds) { Step(RoundToInt(seconds / frameSeconds)); }

bool WorldTest::StepUntil(const std::function<bool()>& condition, float limitSeconds) {
    // 120 seconds are 3600 frames; the condition is tested before each and once more after the
    // last.
    for (int frames = RoundToInt(limitSeconds / frameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void WorldTest::AddTemplate(std::string_view name, std::string json) {
    Assets::Add(Templates::templateKind, name, std::move(json));
}

void WorldTest::AddScene(std::string_view name, std::string json) {
    Assets::Add(Templates::sceneKind, name, std::move(json));
}

void WorldTest::LoadScene(std::string_view name, SceneMode mode) {
    Scenes::Load(name, mode);
    Step();
}
