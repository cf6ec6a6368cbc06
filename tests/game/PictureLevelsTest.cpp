#include <cstring>

#include "engine/platform/Offscreen.h"
#include "engine/render/gl/Device.h"
#include "game/GameTest.h"

namespace {

/// Draws every frame, as a window does, and now and then draws it again with every picture read through its levels.
class PictureLevelsTest : public GameTest {
public:
    void DrawAndCompare() {
        Offscreen::Draw();
        if (++frame % comparedEvery != 0) return;
        const Bitmap fast = Offscreen::LastFrame();
        Gl::Device::readsOwnLevels = false;
        Offscreen::Draw();
        Gl::Device::readsOwnLevels = true;
        const Bitmap throughLevels = Offscreen::LastFrame();
        for (int y = 0; y < fast.Height(); ++y) {
            if (std::memcmp(fast.Row(y), throughLevels.Row(y), sizeof(Pixel) * fast.Width()) != 0) ++differentRows;
        }
        ++compared;
    }

protected:
    static constexpr int comparedEvery = 5;
    int frame = 0;
    int compared = 0;
    int differentRows = 0;
};

// Gems grow, shrink and fly to the goal while the lions walk under their vines, and the level ends with its win panel.
TEST_F(PictureLevelsTest, PicturesReadFromTheirOwnLevelLookAsIfReadThroughTheirLevels) {
    Start({.seed = 3});
    Do("level 27");
    game->OnStepped.Subscribe(this, &PictureLevelsTest::DrawAndCompare);
    Do("bot greedy");
    Do("wait 3");
    game->OnStepped.UnsubscribeAll(this);
    EXPECT_GT(compared, 100);
    EXPECT_EQ(differentRows, 0);
}

}  // namespace
