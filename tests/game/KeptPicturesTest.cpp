#include <cstring>

#include "engine/platform/Offscreen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "game/GameTest.h"
#include "game/RoomTest.h"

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
struct KeptPictureCheck : Tracked {
    void DrawAndCompare() {
        Offscreen::Draw();
        if (++frame % comparedEvery != 0) return;
        const Bitmap kept = Offscreen::LastFrame();
        std::vector<Ref<Camera>> keeping;
        for (const Ref<Camera>& camera : Camera::All()) {
            if (camera->keepsPicture) keeping.push_back(camera);
        }
        for (const Ref<Camera>& camera : keeping) camera->keepsPicture = false;
        FrameRenderer::keepsOverlays = false;
        Offscreen::Draw();
        FrameRenderer::keepsOverlays = true;
        for (const Ref<Camera>& camera : keeping) camera->keepsPicture = true;
        worstDifference = std::max(worstDifference, DifferenceBetween(kept, Offscreen::LastFrame()));
        ++compared;
    }

    static constexpr int comparedEvery = 3;
    int frame = 0;
    int compared = 0;
    int worstDifference = 0;
};

class KeptPicturesTest : public GameTest {
protected:
    KeptPictureCheck check;
};

// The first level has its lesson, cheers over the board and gems flying to the goal, all on kept layers.
TEST_F(KeptPicturesTest, ALevelDrawnFromItsKeptLayersLooksAsIfDrawnWhole) {
    Start({.seed = 5});
    Do("level 1");
    game->OnStepped.Subscribe(&check, &KeptPictureCheck::DrawAndCompare);
    Do("bot greedy");
    game->OnStepped.UnsubscribeAll(&check);
    EXPECT_GT(check.compared, 100);
    EXPECT_LE(check.worstDifference, 3) << "only the rounding of layers blended in another order";
}

class KeptRoomPicturesTest : public RoomTest {
protected:
    KeptPictureCheck check;
};

// The room's interface is kept over a room that moves behind it, that comes to rest, and whose characters idle.
TEST_F(KeptRoomPicturesTest, ARoomAndItsInterfaceDrawnFromWhatIsKeptLookAsIfDrawnWhole) {
    game->OnStepped.Subscribe(&check, &KeptPictureCheck::DrawAndCompare);
    Do("wait 1");
    Do("pinch 1.5");
    Do("drag 900 150 400 150 1");
    Do("wait 2");
    Do("tap ShopButton");
    Do("wait 1");
    Do("back");
    Do("wait 1");
    game->OnStepped.UnsubscribeAll(&check);
    EXPECT_GT(check.compared, 50);
    EXPECT_LE(check.worstDifference, 3) << "only the rounding of layers blended in another order";
}

}  // namespace
