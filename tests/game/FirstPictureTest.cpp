/*
 * Checks the picture that FirstPicture reads by itself against the same sprite loaded through
 * Resources, and its cut for a screen against the frame drawn from the whole picture.
 * HaveSamePixels serves where the match must be exact; the cut is allowed a small difference.
 */
#include "app/DataCheck.h"
#include "engine/assets/Resources.h"
#include "engine/base/Screen.h"
#include "engine/platform/FirstPicture.h"
#include "engine/platform/Offscreen.h"
#include "support/WorldTest.h"

namespace {

using FirstPictureTest = WorldTest;

// The sizes are compared first, because std::equal reads as many pixels from the second row as the
// first one has.
bool HaveSamePixels(const Bitmap& a, const Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y) {
        if (!std::equal(a.Row(y), a.Row(y) + a.Width(), b.Row(y))) return false;
    }
    return true;
}

TEST_F(FirstPictureTest, ReadApartItIsTheSpritesPixelsPremultipliedAndNothingForANameThatIsNone) {
    FirstPicture sky(DataCheck::firstPicture);
    const std::optional<Bitmap> shown = sky.Take();
    const AssetRef<Sprite> loaded = Resources::Load<Sprite>(DataCheck::firstPicture);
    ASSERT_TRUE(shown && loaded);
    // The sprite's pixels are premultiplied here, as those from Take already are; without that the
    // two would differ wherever the picture is partly transparent.
    Bitmap premultiplied = loaded->GetTexture()->Pixels();
    premultiplied.Premultiply();
    EXPECT_TRUE(HaveSamePixels(*shown, premultiplied));

    EXPECT_FALSE(FirstPicture("no_such_picture").Take());
}

// Cut ahead of the window, it needs no drawing: what the driver would have drawn of the whole picture, to a shade.
TEST_F(FirstPictureTest, CutForTheScreenItIsWhatTheDriverDrawsOfTheWholePicture) {
    // Three shapes, 16:9, 4:3 and 10:3, so that the cut is tried on narrow and on very wide
    // screens.
    for (const glm::ivec2& screen : {glm::ivec2(1280, 720), glm::ivec2(640, 480), glm::ivec2(1000, 300)}) {
        Screen::SetSize(screen.x, screen.y);
        const std::optional<Bitmap> cut = FirstPicture(DataCheck::firstPicture, screen).Take();
        const std::optional<Bitmap> whole = FirstPicture(DataCheck::firstPicture).Take();
        ASSERT_TRUE(cut && whole);
        // Must hold before the loops below, which index both bitmaps by the screen's size.
        ASSERT_EQ(glm::ivec2(cut->Width(), cut->Height()), screen);
        Offscreen::DrawPicture(*whole);
        const Bitmap drawn = Offscreen::LastFrame();
        // The largest difference in any one colour channel; alpha is left out. Reds of 200 and 198
        // are 2 apart and pass, 200 and 197 do not.
        int mostApart = 0;
        for (int y = 0; y < screen.y; ++y) {
            for (int x = 0; x < screen.x; ++x) {
                const Pixel a = cut->Row(y)[x];
                const Pixel b = drawn.Row(y)[x];
                for (const auto& [p, q] : {std::pair{a.r, b.r}, std::pair{a.g, b.g}, std::pair{a.b, b.b}}) {
                    mostApart = std::max(mostApart, std::abs(p - q));
                }
            }
        }
        EXPECT_LE(mostApart, 2) << screen.x << "x" << screen.y;
        Offscreen::DrawPicture(*cut);
        EXPECT_TRUE(HaveSamePixels(Offscreen::LastFrame(), *cut)) << "of the frame's size, it is the frame";
    }
}

}  // namespace
