#include <cstring>

#include "engine/platform/Offscreen.h"
#include "engine/render/Camera.h"
#include "game/GameTest.h"

namespace {

/// The greatest difference in any channel of any pixel.
int DifferenceBetween(const Bitmap& a, const Bitmap& b) {
    int difference = 0;
    for (int y = 0; y < a.Height(); ++y) {
        const Pixel* p = a.Row(y);
        const Pixel* q = b.Row(y);
        if (std::memcmp(p, q, sizeof(Pixel) * a.Width()) == 0) continue;
        for (int x = 0; x < a.Width(); ++x) {
            difference =
                std::max({difference, std::abs(p[x].r - q[x].r), std::abs(p[x].g - q[x].g), std::abs(p[x].b - q[x].b)});
        }
    }
    return difference;
}

/// Draws every frame, as a window does, and now and then draws the frame again with nothing kept, to compare.
class KeptPicturesTest : public GameTest {
public:
    void DrawAndCompare() {
        Offscreen::Draw();
        if (++frame % comparedEvery != 0) return;
        const Bitmap kept = Offscreen::LastFrame();
        std::vector<Ref<Camera>> keeping;
        for (const Ref<Camera>& camera : Camera::All()) {
            if (camera->keepsPicture) keeping.push_back(camera);
        }
        for (const Ref<Camera>& camera : keeping) camera->keepsPicture = false;
        Offscreen::Draw();
        for (const Ref<Camera>& camera : keeping) camera->keepsPicture = true;
        worstDifference = std::max(worstDifference, DifferenceBetween(kept, Offscreen::LastFrame()));
        ++compared;
    }

protected:
    int comparedEvery = 3;
    int frame = 0;
    int compared = 0;
    int worstDifference = 0;
};

// The first level has its lesson, cheers over the board and gems flying to the goal, all on kept layers.
TEST_F(KeptPicturesTest, ALevelDrawnFromItsKeptLayersLooksAsIfDrawnWhole) {
    Start({.seed = 5});
    Do("level 1");
    game->OnStepped.Subscribe(this, &KeptPicturesTest::DrawAndCompare);
    Do("bot greedy");
    game->OnStepped.UnsubscribeAll(this);
    EXPECT_GT(compared, 100);
    EXPECT_LE(worstDifference, 3) << "only the rounding of layers blended in another order";
}

// The costliest level to draw: the board's animals and vines change on its kept layer while the clouds drift behind,
// and a fault in what is drawn again shows in the frames drawn between two comparisons.
TEST_F(KeptPicturesTest, TheLionsUnderTheirVinesDrawnFromKeptLayersLookAsIfDrawnWhole) {
    Start({.seed = 3});
    Do("level 27");
    comparedEvery = 7;
    game->OnStepped.Subscribe(this, &KeptPicturesTest::DrawAndCompare);
    Do("bot greedy");
    game->OnStepped.UnsubscribeAll(this);
    EXPECT_GT(compared, 50);
    EXPECT_LE(worstDifference, 3) << "only the rounding of layers blended in another order";
}

}  // namespace
