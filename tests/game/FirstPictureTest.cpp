#include "app/DataCheck.h"
#include "engine/assets/Resources.h"
#include "engine/platform/FirstPicture.h"
#include "support/WorldTest.h"

namespace {

using FirstPictureTest = WorldTest;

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
    Bitmap premultiplied = loaded->GetTexture()->Pixels();
    premultiplied.Premultiply();
    EXPECT_TRUE(HaveSamePixels(*shown, premultiplied));

    EXPECT_FALSE(FirstPicture("no_such_picture").Take());
}

}  // namespace
