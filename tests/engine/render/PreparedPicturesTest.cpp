/*
 * Checks that pixels made ready ahead of time stand in for those a texture would otherwise make
 * when read, without changing what is seen. The texture tests use plain colours that tell which
 * callback made the pixels, while the fixture's tests store noise as baked sprites and compare
 * every pixel. Prepare readies pixels for one size, and the next reading either uses them up or
 * drops them. For whole frames, Gl::Preparing::Ask names the textures and the next Offscreen::Draw
 * prepares them, so the order of asking, drawing and showing matters.
 */
#include <algorithm>
#include <cstdint>
#include <span>

#include "engine/assets/Asset.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Preparing.h"
#include "engine/render/gl/Resources.h"
#include "support/DesignScreenTest.h"

namespace {

/// Every kind of alpha, so that a shrink changes every pixel.
Bitmap Noise(int width, int height) {
    Bitmap pixels(width, height);
    // The seed is fixed and the arithmetic wraps at 32 bits, so two calls of one size give equal
    // pixels. The frame test needs this to compare its two separately baked sprites.
    std::uint32_t seed = 777;
    for (int y = 0; y < height; ++y) {
        for (Pixel& pixel : std::span(pixels.Row(y), width)) {
            seed = seed * 1664525 + 1013904223;
            // A seed divisible by three gives an opaque pixel; otherwise bits 4 to 11 become the
            // alpha.
            pixel = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
                     static_cast<uint8_t>(seed >> 8), static_cast<uint8_t>(seed % 3 == 0 ? 255 : seed >> 4)};
        }
    }
    return pixels;
}

// Sizes are compared first because std::equal takes the second row's length on trust and would
// read past a narrower one.
bool AreSame(const Bitmap& made, const Bitmap& expected) {
    if (made.Width() != expected.Width() || made.Height() != expected.Height()) return false;
    for (int y = 0; y < made.Height(); ++y) {
        if (!std::equal(made.Row(y), made.Row(y) + made.Width(), expected.Row(y))) return false;
    }
    return true;
}

/// Baked as the baker bakes a picture: large enough to be stored in bands, twice as fine as the design.
AssetRef<Sprite> Baked(const std::string& name, const Bitmap& pixels) {
    Assets::Add(Sprite::pixelsKind, name, pixels.Pack());
    // Half the pixel size gives two pixels for each unit of the design: 900 by 600 measures 450 by
    // 300.
    const Sprite::Measures measures{.size = Vec2(pixels.Width(), pixels.Height()) / 2.0f};
    Assets::Add(Sprite::kind, name, Sprite::Pack(measures, pixels, name));
    return Assets::Load<Sprite>(name);
}

/// A texture whose painters say which of them made the pixels: red for painting, blue for preparing.
TextureRef Telling() {
    const auto painted = [](int width, int height) { return Bitmap(width, height, Pixel::From(Colors::red)); };
    return Texture::CreateLazily(
        8, 6, [=] { return painted(8, 6); }, painted,
        [](int width, int height) -> std::function<Bitmap()> {
            // Captured by value, since this function runs after the call that returned it has
            // ended and its parameters are gone.
            return [=] { return Bitmap(width, height, Pixel::From(Colors::blue)); };
        });
}

Pixel MadeBy(const Bitmap& pixels) { return pixels.Get(0, 0); }

}  // namespace

TEST(TextureTest, PreparedPixelsAreTakenOnceAndOnlyAtTheirSize) {
    const Pixel painted = Pixel::From(Colors::red);
    const Pixel prepared = Pixel::From(Colors::blue);
    const TextureRef texture = Telling();

    texture->Prepare(4, 3);
    EXPECT_TRUE(texture->IsPreparing());
    EXPECT_EQ(MadeBy(texture->ShrunkPixels(4, 3)), prepared);
    EXPECT_FALSE(texture->IsPreparing());
    EXPECT_EQ(MadeBy(texture->ShrunkPixels(4, 3)), painted);

    // 8 by 6 is the texture's full size, so Pixels takes what was prepared, just as ShrunkPixels
    // does at a smaller size.
    texture->Prepare(8, 6);
    EXPECT_EQ(MadeBy(texture->Pixels()), prepared);
    EXPECT_EQ(MadeBy(texture->Pixels()), painted);

    // Asked at another size, it paints that size and lets the prepared pixels go.
    texture->Prepare(4, 3);
    const Bitmap other = texture->ShrunkPixels(2, 2);
    EXPECT_EQ(other.Width(), 2);
    EXPECT_EQ(MadeBy(other), painted);
    EXPECT_FALSE(texture->IsPreparing());
    // Painted, though this is the size that was prepared: the reading at 2 by 2 has already
    // dropped those pixels.
    EXPECT_EQ(MadeBy(texture->ShrunkPixels(4, 3)), painted);

    // Pixels to be written are the texture's own from then on, and there is nothing left to prepare.
    texture->Prepare(8, 6);
    EXPECT_EQ(MadeBy(texture->Edit()), prepared);
    EXPECT_FALSE(texture->IsPreparing());
    texture->Prepare(4, 3);
    EXPECT_FALSE(texture->IsPreparing());
    EXPECT_EQ(MadeBy(texture->Pixels()), prepared);
}

TEST(TextureTest, ATextureWithNoWayToPrepareOrNothingToReadIsLeftToPaint) {
    const TextureRef plain = Texture::CreateLazily(4, 4, [] { return Bitmap(4, 4); });
    plain->Prepare(2, 2);
    EXPECT_FALSE(plain->IsPreparing());

    const TextureRef unreadable = Texture::CreateLazily(
        4, 4, [] { return Bitmap(4, 4, Pixel::From(Colors::red)); }, nullptr,
        [](int, int) -> std::function<Bitmap()> { throw std::runtime_error("the pixels are missing"); });
    // The preparer's exception must stay inside Prepare, so that a failed preparation costs
    // nothing but the head start and Pixels still paints.
    EXPECT_NO_THROW(unreadable->Prepare(4, 4));
    EXPECT_FALSE(unreadable->IsPreparing());
    EXPECT_EQ(MadeBy(unreadable->Pixels()), Pixel::From(Colors::red));
}

class PreparedPicturesTest : public DesignScreenTest {
protected:
    static Ref<SpriteRenderer> Show(AssetRef<Sprite> sprite) {
        const Ref<SpriteRenderer> picture = Spawn<SpriteRenderer>();
        picture->sprite = std::move(sprite);
        picture->size = Vec2(6, 4);
        return picture;
    }
};

TEST_F(PreparedPicturesTest, ABakedPicturePreparedAtAnySizeHasThePixelsThatUnpackingItGives) {
    const AssetRef<Sprite> sprite = Baked("noise", Noise(701, 503));
    Texture& texture = *sprite->GetTexture();
    // Both sides shrunk to about two thirds, then the full size, then the width alone shrunk.
    for (const auto& [width, height] : {std::pair{467, 335}, {701, 503}, {100, 503}}) {
        // Read before Prepare, so this is the ordinary unpacking that the prepared pixels are
        // measured against.
        const Bitmap unpacked = texture.ShrunkPixels(width, height);
        texture.Prepare(width, height);
        ASSERT_TRUE(texture.IsPreparing());
        EXPECT_TRUE(AreSame(texture.ShrunkPixels(width, height), unpacked)) << width << "x" << height;
        EXPECT_FALSE(texture.IsPreparing());
    }
    texture.Prepare(701, 503);
    // One of the two calls takes the prepared pixels and the other unpacks. Which is evaluated
    // first is unspecified, but the comparison holds either way.
    EXPECT_TRUE(AreSame(texture.Pixels(), texture.Pixels()));
}

TEST_F(PreparedPicturesTest, APictureAskedForIsPreparedByTheNextFrameDrawnAndShownAsIfUnpackedThen) {
    const AssetRef<Sprite> asked = Baked("asked", Noise(900, 600));
    const AssetRef<Sprite> plain = Baked("plain", Noise(900, 600));
    Gl::Preparing::Ask({asked->GetTexture()});
    Step();
    EXPECT_FALSE(asked->GetTexture()->IsPreparing()) << "nothing has been drawn";

    Offscreen::Draw();
    ASSERT_TRUE(asked->GetTexture()->IsPreparing());
    const Ref<SpriteRenderer> shown = Show(asked);
    Offscreen::Draw();
    EXPECT_FALSE(asked->GetTexture()->IsPreparing()) << "the frame that showed it took its pixels";
    const Bitmap fromPrepared = Offscreen::Screenshot();

    // The same renderer is kept, so place and size do not change and the sprite's source is all
    // that differs between the two screenshots.
    shown->sprite = plain;
    Offscreen::Draw();
    EXPECT_TRUE(AreSame(Offscreen::Screenshot(), fromPrepared));

    // One that the driver has already is not unpacked again.
    Gl::Preparing::Ask({plain->GetTexture()});
    Offscreen::Draw();
    EXPECT_FALSE(plain->GetTexture()->IsPreparing());
}
