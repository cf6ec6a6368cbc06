#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/platform/Offscreen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Atlas.h"
#include "support/DesignScreenTest.h"

namespace {

/// A picture's left half red and its right half blue.
Bitmap Halves(int width, int height) {
    Bitmap pixels(width, height, Pixel::From(Colors::blue));
    for (int y = 0; y < height; ++y) std::fill_n(pixels.Row(y), width / 2, Pixel::From(Colors::red));
    return pixels;
}

// A hundred and fifty small pictures: more than the first page holds, spilled onto several others.
void FillPages(Gl::Atlas& atlas) {
    for (int i = 0; i < 150; ++i) atlas.Add(Halves(100, 100));
}

// The level's visit filling its pages; gives how many it spilled onto past the first.
size_t SpillLevel(Gl::Atlas& atlas) {
    atlas.Show("Level");
    FillPages(atlas);
    return atlas.PageCount() - 1;
}

class PictureFinenessTest : public DesignScreenTest {
protected:
    /// With `fineness` pixels for each of the design, as pictures are baked to be sharp on larger screens.
    static Ref<SpriteRenderer> AddPicture(int width, int height, float fineness, float side) {
        TextureRef texture = Texture::CreateLazily(width, height, [width, height] { return Halves(width, height); });
        texture->SetFineness(fineness);
        const Ref<SpriteRenderer> picture = Spawn<SpriteRenderer>();
        picture->sprite = Sprite::Create(std::move(texture));
        picture->size = Vec2(side);
        return picture;
    }

    static Pixel AtPixels(int x, int y) { return Offscreen::Screenshot().Get(x, y); }
};

TEST(BitmapTest, AShrunkPictureTakesNoColourFromClearPixels) {
    Bitmap pixels(2, 1);
    pixels.Set(0, 0, Pixel::From(Colors::red));
    pixels.Set(1, 0, {0, 255, 0, 0});
    const Pixel shrunk = pixels.Shrunk(1, 1).Get(0, 0);
    EXPECT_GT(shrunk.r, 250);
    EXPECT_LT(shrunk.g, 5);
    EXPECT_NEAR(shrunk.a, 128, 3);
}

TEST(BitmapTest, APictureShrunkInBandsIsTheSameWhateverTheBands) {
    // Noise with every kind of alpha, shrunk by a share that gives each row of the result a different set of taps.
    Bitmap pixels(301, 203);
    std::uint32_t seed = 12345;
    for (int y = 0; y < pixels.Height(); ++y) {
        for (Pixel& pixel : std::span(pixels.Row(y), pixels.Width())) {
            seed = seed * 1664525 + 1013904223;
            pixel = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
                     static_cast<uint8_t>(seed >> 8), static_cast<uint8_t>(seed % 3 == 0 ? 255 : seed >> 4)};
        }
    }
    const Bitmap whole = pixels.Shrunk(187, 129, 1);
    for (const int bands : {2, 3, 4, 7, 129, 500}) {
        const Bitmap banded = pixels.Shrunk(187, 129, bands);
        for (int y = 0; y < whole.Height(); ++y) {
            ASSERT_TRUE(std::equal(whole.Row(y), whole.Row(y) + whole.Width(), banded.Row(y)))
                << bands << " bands, row " << y;
        }
    }
}

TEST_F(PictureFinenessTest, APictureFinerThanTheScreenIsKeptAtTheScreensFinenessUntilDrawnLarger) {
    const Ref<SpriteRenderer> picture = AddPicture(1600, 900, 2, 2);
    Offscreen::Draw();
    const size_t bytesWhileSmall = Offscreen::Draw().textureBytes;
    picture->size = Vec2(10);
    Offscreen::Draw();
    const size_t bytesWhileLarge = Offscreen::Draw().textureBytes;
    EXPECT_EQ(bytesWhileLarge - bytesWhileSmall, (1600 * 900 - 800 * 450) * sizeof(Pixel));
    EXPECT_EQ(AtPixels(640 - 300, 360), Pixel::From(Colors::red));
    EXPECT_EQ(AtPixels(640 + 300, 360), Pixel::From(Colors::blue));

    AddScene("Empty", "{}");
    LoadScene("Empty");
    EXPECT_EQ(bytesWhileLarge - Offscreen::Draw().textureBytes, 1600 * 900 * sizeof(Pixel));
}

TEST_F(PictureFinenessTest, ALargePictureKeptSmallerGoesIntoItsImageARunOfRowsAtATime) {
    int wholeReadings = 0;
    std::vector<glm::ivec2> sizesInRuns;
    int mostRowsARun = 0;
    TextureRef texture = Texture::CreateLazily(
        1600, 900, [&] { return ++wholeReadings, Halves(1600, 900); },
        [&](int width, int height) { return ++wholeReadings, Halves(width, height); }, nullptr,
        [&](int width, int height, int runRows, const std::function<void(int firstRow, Bitmap& rows)>& take) {
            sizesInRuns.emplace_back(width, height);
            for (int first = 0; first < height; first += runRows) {
                Bitmap rows = Halves(width, std::min(runRows, height - first));
                mostRowsARun = std::max(mostRowsARun, rows.Height());
                take(first, rows);
            }
        });
    texture->SetFineness(2);
    const Ref<SpriteRenderer> picture = Spawn<SpriteRenderer>();
    picture->sprite = Sprite::Create(std::move(texture));
    picture->size = Vec2(2);
    Offscreen::Draw();

    EXPECT_EQ(wholeReadings, 0);
    EXPECT_EQ(sizesInRuns, std::vector{glm::ivec2(800, 450)});
    EXPECT_LT(mostRowsARun, 450);
    EXPECT_EQ(AtPixels(640 - 36, 360), Pixel::From(Colors::red));
    EXPECT_EQ(AtPixels(640 + 36, 360), Pixel::From(Colors::blue));
}

TEST_F(PictureFinenessTest, APictureKeptSmallerInTheAtlasShowsEachPartWhereItBelongsAtEitherSize) {
    const Ref<SpriteRenderer> picture = AddPicture(300, 300, 3, 1.25f);  // 90 pixels from 300: kept at 100
    for (const float side : {1.25f, 5.0f}) {
        picture->size = Vec2(side);
        Offscreen::Draw();
        const int quarter = RoundToInt(side * 72 / 4);
        EXPECT_EQ(AtPixels(640 - quarter, 360), Pixel::From(Colors::red)) << side;
        EXPECT_EQ(AtPixels(640 + quarter, 360), Pixel::From(Colors::blue)) << side;
        EXPECT_EQ(AtPixels(640 + 3 * quarter, 360), Pixel::From(Colors::black)) << side;
    }
}

TEST_F(PictureFinenessTest, ALargePictureThatNoPageHasRoomForIsKeptByItselfRatherThanStartAPage) {
    for (int i = 0; i < 4; ++i) AddPicture(500, 400, 1, 1);  // four across fill the first page
    Offscreen::Draw();
    const size_t bytesWithAFullPage = Offscreen::Draw().textureBytes;
    AddPicture(500, 400, 1, 2);
    Offscreen::Draw();
    EXPECT_EQ(Offscreen::Draw().textureBytes - bytesWithAFullPage, 500 * 400 * sizeof(Pixel));
    EXPECT_EQ(AtPixels(640 - 54, 360), Pixel::From(Colors::red));
    EXPECT_EQ(AtPixels(640 + 54, 360), Pixel::From(Colors::blue));

    // A small one starts a page, only as large as it needs: the driver would hold a large one whole.
    const Ref<SpriteRenderer> small = AddPicture(300, 300, 1, 1);
    small->Object().SetPosition({5, 0, 0});
    Offscreen::Draw();
    const size_t smallPage = size_t{512} * 512 * sizeof(Pixel) * 4 / 3;
    EXPECT_EQ(Offscreen::Draw().textureBytes - bytesWithAFullPage, 500 * 400 * sizeof(Pixel) + smallPage);
    EXPECT_EQ(AtPixels(640 + 360 - 18, 360), Pixel::From(Colors::red));
    EXPECT_EQ(AtPixels(640 + 360 + 18, 360), Pixel::From(Colors::blue));
    EXPECT_EQ(AtPixels(640 + 360 + 54, 360), Pixel::From(Colors::black));
}

// One of two pictures of the same stripes grows past what the atlas has room for, and is kept by itself: the other,
// drawn by an earlier camera, looks in the frame in which it grows as it does in the next, and as it did before, read
// from the atlas still.
TEST_F(PictureFinenessTest, APictureThatGrowsOutOfTheAtlasLeavesItsOtherPicturesAsTheyWere) {
    for (int i = 0; i < 4; ++i) AddPicture(500, 400, 1, 0.1f);  // four across fill the first page
    TextureRef stripes = Texture::CreateLazily(500, 400, [] {
        Bitmap pixels(500, 400, Pixel::From(Colors::blue));
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 500; x += 3) pixels.Set(x, y, Pixel::From(Colors::red));
        }
        return pixels;
    });
    stripes->SetFineness(2);
    const AssetRef<Sprite> sprite = Sprite::Create(std::move(stripes));
    const Ref<SpriteRenderer> small = Spawn<SpriteRenderer>();
    small->sprite = sprite;
    small->size = Vec2(3);
    small->Object().SetPosition({-6, 0, 0});
    const Ref<SpriteRenderer> grown = Spawn<SpriteRenderer>();
    grown->sprite = sprite;
    grown->size = Vec2(1);
    grown->Object().SetPosition({4, 0, 0});
    // The grown one is drawn by a later camera, once the first has drawn the other.
    constexpr int laterLayer = 5;
    grown->Object().SetLayer(laterLayer);
    Camera::All().front()->layers = ~LayerMask::Of(laterLayer);
    const Ref<Camera> later = Spawn<Camera>();
    later->orthographic = true;
    later->depth = 1;
    later->layers = LayerMask::Of(laterLayer);
    later->Object().SetPosition({0, 0, -10});
    Offscreen::Draw();
    const Bitmap before = Offscreen::Screenshot().Block(20, 170, 380, 380);

    grown->size = Vec2(12);
    Offscreen::Draw();
    const Bitmap drawnOnce = Offscreen::LastFrame().Block(20, 170, 380, 380);
    const Bitmap drawnAgain = Offscreen::Screenshot().Block(20, 170, 380, 380);
    for (int y = 0; y < before.Height(); ++y) {
        ASSERT_TRUE(std::equal(before.Row(y), before.Row(y) + before.Width(), drawnOnce.Row(y))) << "row " << y;
        ASSERT_TRUE(std::equal(before.Row(y), before.Row(y) + before.Width(), drawnAgain.Row(y))) << "row " << y;
    }
}

TEST_F(PictureFinenessTest, APictureLargerThanTheScreenKeepsWhatShowsOfItUntilMoreShows) {
    Offscreen::Draw();
    const size_t bytesBefore = Offscreen::Draw().textureBytes;
    // Square on the screen, 1440 pixels to a side, of which half the height shows.
    const Ref<SpriteRenderer> picture = AddPicture(2000, 400, 1, 20);
    Offscreen::Draw();
    const size_t wholeBytes = size_t{2000} * 400 * sizeof(Pixel);
    EXPECT_LT(Offscreen::Draw().textureBytes - bytesBefore, wholeBytes * 2 / 3);
    EXPECT_EQ(AtPixels(640 - 100, 360), Pixel::From(Colors::red));
    EXPECT_EQ(AtPixels(640 + 100, 360), Pixel::From(Colors::blue));
    EXPECT_EQ(AtPixels(1, 1), Pixel::From(Colors::red));
    EXPECT_EQ(AtPixels(1278, 718), Pixel::From(Colors::blue));

    // Moved so that its left edge shows, it is kept whole.
    picture->Object().SetPosition({2, 0, 0});
    Offscreen::Draw();
    EXPECT_EQ(Offscreen::Draw().textureBytes - bytesBefore, wholeBytes);
    EXPECT_EQ(AtPixels(64 - 20, 360), Pixel::From(Colors::black));
    EXPECT_EQ(AtPixels(64 + 20, 360), Pixel::From(Colors::red));
    EXPECT_EQ(AtPixels(784 + 20, 360), Pixel::From(Colors::blue));
}

TEST_F(PictureFinenessTest, TheFirstPageIsOnlyAsTallAsItsFirstPictureNeeds) {
    Offscreen::Draw();  // the driver, for the pages' images
    const auto pageBytes = [](int width, int height) { return size_t{4} * width * height * sizeof(Pixel) / 3; };
    for (const auto& [height, pageHeight] : {std::pair{100, 512}, {500, 512}, {700, 1024}}) {
        Gl::Atlas atlas;
        const Gl::Region region = atlas.Add(Halves(100, height));
        EXPECT_EQ(atlas.Bytes(), pageBytes(2048, pageHeight)) << height;
        EXPECT_EQ(region.extent.y * static_cast<float>(pageHeight), static_cast<float>(height)) << height;
    }
}

TEST_F(PictureFinenessTest, AScenesNextVisitTakesWhatItSpilledOnOnePage) {
    Offscreen::Draw();  // the driver, for the pages' images
    Gl::Atlas atlas;
    const size_t spilledPages = SpillLevel(atlas);
    ASSERT_GT(spilledPages, 2U);

    // Another scene's visit, which spills nothing, neither takes nor loses the level's need.
    atlas.Clear();
    atlas.Show("Room");
    atlas.Add(Halves(100, 100));
    EXPECT_EQ(atlas.PageCount(), 1U);
    atlas.Clear();
    atlas.Show("Level");
    FillPages(atlas);
    EXPECT_EQ(atlas.PageCount(), 2U);

    // What the level keeps asking goes on fitting, and a scene never seen spills into small pages as before.
    atlas.Clear();
    atlas.Show("Level");
    FillPages(atlas);
    EXPECT_EQ(atlas.PageCount(), 2U);
    atlas.Clear();
    atlas.Show("Title");
    FillPages(atlas);
    EXPECT_EQ(atlas.PageCount() - 1, spilledPages);
}

TEST_F(PictureFinenessTest, AScenesNextVisitTakesNoLargerAPageForWhatOneSmallPageHeld) {
    Offscreen::Draw();  // the driver, for the pages' images
    Gl::Atlas atlas;
    atlas.Show("Room");
    for (int i = 0; i < 4; ++i) atlas.Add(Halves(500, 400));  // four across fill the first page
    const size_t fullFirstPage = atlas.Bytes();
    atlas.Add(Halves(160, 160));
    const size_t spilledBytes = atlas.Bytes() - fullFirstPage;
    for (int visit = 0; visit < 2; ++visit) {
        atlas.Clear();
        atlas.Show("Room");
        for (int i = 0; i < 4; ++i) atlas.Add(Halves(500, 400));
        atlas.Add(Halves(160, 160));
        EXPECT_EQ(atlas.PageCount(), 2U) << visit;
        EXPECT_EQ(atlas.Bytes() - fullFirstPage, spilledBytes) << visit;
    }
}

TEST_F(PictureFinenessTest, APageLetGoStillCountsForTheScenesNextVisit) {
    Offscreen::Draw();  // the driver, for the pages' images
    Gl::Atlas atlas;
    const size_t spilledPages = SpillLevel(atlas);
    ASSERT_GT(spilledPages, 2U);
    const size_t firstPageBytes = [] {
        Gl::Atlas fresh;
        fresh.Add(Halves(100, 100));
        return fresh.Bytes();
    }();

    // All but the first page, and only those that hold nothing drawn.
    const std::vector<GLuint> kept{atlas.Add(Halves(100, 100)).image};
    const std::vector<GLuint> gone = atlas.LetGoOfPages([&](GLuint image) { return image == kept.front(); });
    EXPECT_EQ(gone.size(), spilledPages - 1);
    EXPECT_EQ(atlas.PageCount(), 2U);
    EXPECT_EQ(atlas.LetGoOfPages([](GLuint) { return false; }).size(), 1U);
    EXPECT_EQ(atlas.Bytes(), firstPageBytes);

    // What comes back goes on small pages, not on one sized for all that the scene spilled.
    atlas.Add(Halves(100, 100));
    EXPECT_EQ(atlas.PageCount(), 2U);
    EXPECT_LT(atlas.Bytes() - firstPageBytes, firstPageBytes / 4);

    // The next visit takes the whole need on one page, as if nothing had been let go.
    atlas.Clear();
    atlas.Show("Level");
    FillPages(atlas);
    EXPECT_EQ(atlas.PageCount(), 2U);
}

TEST_F(PictureFinenessTest, APageBeyondTheFirstIsLetGoOnceNoneOfItsPicturesHasBeenDrawnForSomeSeconds) {
    for (int i = 0; i < 4; ++i) AddPicture(500, 400, 1, 1);  // four across fill the first page
    Offscreen::Draw();
    const size_t bytesWithAFullPage = Offscreen::Draw().textureBytes;
    const Ref<SpriteRenderer> small = AddPicture(300, 300, 1, 1);
    small->Object().SetPosition({5, 0, 0});
    Offscreen::Draw();
    const size_t smallPage = size_t{512} * 512 * sizeof(Pixel) * 4 / 3;
    ASSERT_EQ(Offscreen::Draw().textureBytes, bytesWithAFullPage + smallPage);

    // Hidden for a moment, as a blinking effect is, it keeps its page.
    small->Object().SetActive(false);
    for (int frame = 0; frame < 30; ++frame) Offscreen::Draw();
    small->Object().SetActive(true);
    EXPECT_EQ(Offscreen::Draw().textureBytes, bytesWithAFullPage + smallPage);

    small->Object().SetActive(false);
    for (int frame = 0; frame < 200; ++frame) Offscreen::Draw();
    EXPECT_EQ(Offscreen::Draw().textureBytes, bytesWithAFullPage);
    EXPECT_EQ(AtPixels(640 - 18, 360), Pixel::From(Colors::red));  // the first page's pictures stay as they were
    EXPECT_EQ(AtPixels(640 + 18, 360), Pixel::From(Colors::blue));

    // Shown again, it is placed afresh.
    small->Object().SetActive(true);
    Offscreen::Draw();
    EXPECT_EQ(Offscreen::Draw().textureBytes, bytesWithAFullPage + smallPage);
    EXPECT_EQ(AtPixels(640 + 360 - 18, 360), Pixel::From(Colors::red));
    EXPECT_EQ(AtPixels(640 + 360 + 18, 360), Pixel::From(Colors::blue));
}

TEST_F(PictureFinenessTest, EachSceneShownBesideTheEmptyOneTakesOnlyWhatItsOwnLastVisitSpilled) {
    AddScene("Empty", "{}");
    AddScene("Level", "{}");
    AddScene("Room", "{}");
    // As the game goes from scene to scene: an empty scene made the active one, and the one shown loaded beside it.
    const auto visit = [&](std::string_view scene, int pictures) {
        LoadScene("Empty");
        LoadScene(scene, SceneMode::Additive);
        const Ref<Camera> camera = Spawn<Camera>();
        camera->orthographic = true;
        camera->Object().SetPosition({0, 0, -10});
        for (int i = 0; i < pictures; ++i) AddPicture(100, 100, 1, 1);
        return Offscreen::Draw().textureBytes;
    };
    const auto freshAtlasBytes = [](int pictures) {
        Gl::Atlas atlas;
        for (int i = 0; i < pictures; ++i) atlas.Add(Halves(100, 100));
        return atlas.Bytes();
    };
    constexpr int levelPictures = 150;
    constexpr int roomPictures = 80;
    Offscreen::Draw();  // the driver, for the pages' images
    const size_t firstPage = freshAtlasBytes(1);
    ASSERT_GT(freshAtlasBytes(roomPictures), firstPage);  // the room spills too, if less

    const size_t screenAndFirstPage = visit("Level", 1);
    const size_t levelFirst = visit("Level", levelPictures) - screenAndFirstPage;
    EXPECT_EQ(levelFirst + firstPage, freshAtlasBytes(levelPictures));
    // The room, never shown before, spills onto small pages as a fresh atlas would, not onto one sized for the level.
    EXPECT_EQ(visit("Room", roomPictures) - screenAndFirstPage + firstPage, freshAtlasBytes(roomPictures));
    // Each scene's next visit takes its own need on one page, less than it spilled before.
    const size_t levelAgain = visit("Level", levelPictures) - screenAndFirstPage;
    EXPECT_LT(levelAgain, levelFirst);
    EXPECT_EQ(visit("Level", levelPictures) - screenAndFirstPage, levelAgain);
    EXPECT_LT(visit("Room", roomPictures) - screenAndFirstPage, levelAgain);
}

}  // namespace
