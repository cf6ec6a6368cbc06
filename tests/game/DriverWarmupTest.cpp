#include "economy/GameManager.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/gl/Warmup.h"
#include "engine/world/Scenes.h"
#include "game/GameTest.h"

namespace {

/// Draws every frame, as a window does, and notes which scenes were up when the driver had been warmed.
class DriverWarmupTest : public GameTest {
public:
    void DrawAndWatch() {
        Offscreen::Draw();
        if (scenesWhenWarmed || !Gl::Warmup::IsDone()) return;
        scenesWhenWarmed = Scenes::LoadedNames();
    }

protected:
    std::optional<std::vector<std::string>> scenesWhenWarmed;
};

// The room's ways of drawing take the driver's memory for good, so they are made neither at the title nor beside a
// level, but behind the loading screen that leads to the first room, before the room is there to be drawn.
TEST_F(DriverWarmupTest, TheDriverIsWarmedForTheFirstRoomOnlyOnceTheLevelBeforeItIsGone) {
    Start({.seed = 3});
    game->OnStepped.Subscribe(this, &DriverWarmupTest::DrawAndWatch);
    Do("until visible Play");
    Do("wait 2");
    Do("level 1");
    Do("wait 1");
    EXPECT_FALSE(scenesWhenWarmed) << "at the title or in the level";

    GameManager::Instance()->LoadCastleScene("ENV_GS_Scene");
    Do("until scene ENV_GS_Scene");
    game->OnStepped.UnsubscribeAll(this);
    ASSERT_TRUE(scenesWhenWarmed);
    EXPECT_THAT(*scenesWhenWarmed, testing::Not(testing::Contains("Game")));
    EXPECT_THAT(*scenesWhenWarmed, testing::Not(testing::Contains("ENV_GS_Scene")));
}

}  // namespace
