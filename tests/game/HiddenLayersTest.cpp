#include <cstring>

#include "engine/platform/Offscreen.h"
#include "engine/render/FrameRenderer.h"
#include "game/GameTest.h"

namespace {

/// Draws every frame, as a window does, and now and then draws it again with the layers that their effects hide
/// painted and laid all the same.
class HiddenLayersTest : public GameTest {
public:
    void DrawAndCompare() {
        Offscreen::Draw();
        if (++frame % comparedEvery != 0) return;
        const Bitmap skipped = Offscreen::LastFrame();
        FrameRenderer::skipsHiddenLayers = false;
        Offscreen::Draw();
        FrameRenderer::skipsHiddenLayers = true;
        const Bitmap laid = Offscreen::LastFrame();
        for (int y = 0; y < skipped.Height(); ++y) {
            if (std::memcmp(skipped.Row(y), laid.Row(y), sizeof(Pixel) * skipped.Width()) != 0) ++differentRows;
        }
        ++compared;
    }

protected:
    static constexpr int comparedEvery = 3;
    int frame = 0;
    int compared = 0;
    int differentRows = 0;
};

// The board fades out as the level is won, and stays faded out under the win panel.
TEST_F(HiddenLayersTest, ABoardFadedOutLooksTheSameLeftOutAsLaid) {
    Start({.seed = 3});
    Do("level 27");
    game->OnStepped.Subscribe(this, &HiddenLayersTest::DrawAndCompare);
    Do("bot greedy");
    Do("wait 3");
    game->OnStepped.UnsubscribeAll(this);
    EXPECT_GT(compared, 100);
    EXPECT_EQ(differentRows, 0);
}

}  // namespace
