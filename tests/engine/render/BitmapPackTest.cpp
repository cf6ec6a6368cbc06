/*
 * Checks that a packed Bitmap comes back pixel for pixel, whether unpacked whole, straight to a
 * smaller size or in runs of rows. Painted makes the pictures, Pack turns them into bytes, and
 * SamePixels compares the results. Bitmap::Unpack is checked against the painted picture itself
 * and then serves as the reference for the other ways. Damaged bytes must end in a runtime_error
 * on each of these ways.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace {

/// Gradients with noise on them and clear patches, as a painted picture has.
Bitmap Painted(int width, int height) {
    Bitmap pixels(width, height);
    // A fixed start gives the same picture for the same size on each call.
    uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            // The top three bits, so 0 to 7.
            const auto jitter = static_cast<uint8_t>(noise >> 29);
            // Patches of 7 by 5 pixels, every ninth of them clear, shifted by one patch from one
            // row of patches to the next.
            const bool clear = (x / 7 + y / 5) % 9 == 0;
            // The casts wrap at 256, which puts sharp edges into the gradients. Clear pixels are
            // given a colour as well, and the others an alpha of 248 to 255.
            pixels.Set(x, y,
                       {static_cast<uint8_t>(x + jitter), static_cast<uint8_t>(y * 3),
                        static_cast<uint8_t>(noise >> 24), static_cast<uint8_t>(clear ? 0 : 255 - jitter)});
        }
    }
    return pixels;
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
    // Has to come first: the loops read both bitmaps by the size of a. Two empty bitmaps count as
    // the same.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (!(a.Get(x, y) == b.Get(x, y))) return false;
        }
    }
    return true;
}

}  // namespace

// The larger sizes are unpacked in bands side by side, their rows not shared out evenly.
TEST(BitmapPackTest, UnpackingGivesBackTheSamePixelsAtEverySize) {
    const struct {
        int width;
        int height;
    } sizes[] = {{0, 0}, {1, 1}, {37, 5}, {511, 511}, {1031, 257}, {640, 1027}, {4000, 3}};
    for (const auto& size : sizes) {
        const Bitmap pixels = Painted(size.width, size.height);
        EXPECT_TRUE(SamePixels(Bitmap::Unpack(pixels.Pack()), pixels)) << size.width << "x" << size.height;
    }
}

TEST(BitmapPackTest, ADamagedBandOfALargePictureIsRefused) {
    std::string packed = Painted(1031, 257).Pack();
    packed.back() ^= 0x5a;  // the last band's checksum
    EXPECT_THROW(Bitmap::Unpack(packed), std::runtime_error);
    // Takes away the very byte that was changed, so what is refused now is the missing end.
    packed.pop_back();
    EXPECT_THROW(Bitmap::Unpack(packed), std::runtime_error);

    std::string small = Painted(37, 5).Pack();
    small[small.size() / 2] ^= 0x5a;
    EXPECT_THROW(Bitmap::Unpack(small), std::runtime_error);
}

// Rows of the result whose taps straddle two bands, and pictures shrunk by more than a row's taps reach.
TEST(BitmapPackTest, UnpackingStraightToASmallerSizeGivesWhatShrinkingTheWholeGives) {
    // Among them are a height squeezed from 257 rows to 1, a size that stays as it is, one that
    // shrinks by a single pixel, and a whole picture that becomes one pixel.
    const struct {
        int width;
        int height;
        int newWidth;
        int newHeight;
    } cases[] = {{37, 5, 20, 3},       {511, 511, 341, 341}, {1031, 257, 687, 171}, {640, 1027, 427, 685},
                 {640, 1027, 30, 40},  {1031, 257, 1031, 1}, {4000, 3, 2667, 2},    {513, 600, 513, 600},
                 {700, 700, 699, 699}, {700, 700, 1, 1}};
    for (const auto& size : cases) {
        const std::string packed = Painted(size.width, size.height).Pack();
        // Shrinking while unpacking has to match unpacking first and shrinking afterwards exactly,
        // with no tolerance for rounding.
        EXPECT_TRUE(SamePixels(Bitmap::UnpackShrunk(packed, size.newWidth, size.newHeight),
                               Bitmap::Unpack(packed).Shrunk(size.newWidth, size.newHeight)))
            << size.width << "x" << size.height << " to " << size.newWidth << "x" << size.newHeight;
    }
}

TEST(BitmapPackTest, ADamagedPictureUnpackedStraightToASmallerSizeIsRefused) {
    for (const int side : {37, 700}) {
        const std::string packed = Painted(side, side).Pack();
        const std::string cutShort = packed.substr(0, packed.size() - 1);
        std::string flipped = packed;
        flipped[flipped.size() * 2 / 3] ^= 0x5a;  // within a middle band's data, for the large one
        std::string lastByte = packed;
        lastByte.back() ^= 0x5a;
        for (const std::string& damaged : {cutShort, flipped, lastByte}) {
            // Two thirds of the side, 24 or 466. The size of 3 by 3 makes sure that damage is
            // noticed however little of the picture is left in the result.
            EXPECT_THROW(Bitmap::UnpackShrunk(damaged, side * 2 / 3, side * 2 / 3), std::runtime_error) << side;
            EXPECT_THROW(Bitmap::UnpackShrunk(damaged, 3, 3), std::runtime_error) << side;
        }
    }
}

// Runs that end inside a band, on a band's edge, a row at a time and the whole at once.
TEST(BitmapPackTest, UnpackingInRunsGivesEveryRowOnceInOrder) {
    const struct {
        int width;
        int height;
        int runRows;
    } cases[] = {{37, 5, 2}, {1031, 257, 32}, {1031, 257, 64}, {640, 1027, 1}, {511, 511, 1000}, {4000, 3, 2}};
    // With 257 rows in runs of 32 at least nine runs are needed, the last of them shorter. A run
    // of 1000 rows is more than any of these pictures has.
    for (const auto& size : cases) {
        const std::string packed = Painted(size.width, size.height).Pack();
        Bitmap gathered(size.width, size.height);
        int nextRow = 0;
        Bitmap::UnpackInRuns(packed, size.runRows, [&](int firstRow, Bitmap& rows) {
            // Each run must begin where the one before ended, which rules out gaps, repeats and a
            // changed order.
            EXPECT_EQ(firstRow, nextRow);
            EXPECT_LE(rows.Height(), size.runRows);
            // Copied at once, so nothing depends on the rows after the call has returned.
            gathered.SetBlock(0, firstRow, rows);
            nextRow = firstRow + rows.Height();
        });
        EXPECT_EQ(nextRow, size.height) << size.width << "x" << size.height;
        EXPECT_TRUE(SamePixels(gathered, Bitmap::Unpack(packed))) << size.width << "x" << size.height;
    }
}

// Bands whose first rows of the result straddle two runs, a row at a time, and more rows a run than there are.
TEST(BitmapPackTest, UnpackingStraightToASmallerSizeInRunsGivesEveryRowOnce) {
    const struct {
        int width;
        int height;
        int newWidth;
        int newHeight;
        int runRows;
    } cases[] = {{37, 5, 20, 3, 2},         {1031, 257, 687, 171, 32}, {640, 1027, 427, 685, 1},
                 {640, 1027, 30, 40, 1000}, {700, 700, 699, 699, 64},  {4000, 3, 2667, 2, 1},
                 {513, 600, 513, 600, 32}};
    for (const auto& size : cases) {
        const std::string packed = Painted(size.width, size.height).Pack();
        Bitmap gathered(size.newWidth, size.newHeight);
        // Here the runs may come in any order, unlike above, so the test counts how often each row
        // is given.
        std::vector<int> timesGiven(size.newHeight);
        // The receiver changes the bitmap and the counts without a lock, so runs must be handed
        // over one at a time.
        Bitmap::UnpackShrunkInRuns(packed, size.newWidth, size.newHeight, size.runRows,
                                   [&](int firstRow, Bitmap& rows) {
                                       EXPECT_LE(rows.Height(), size.runRows);
                                       gathered.SetBlock(0, firstRow, rows);
                                       for (int y = 0; y < rows.Height(); ++y) ++timesGiven.at(firstRow + y);
                                   });
        // A row that was missed counts 0 and one given twice counts 2, so either makes the number
        // of ones fall short.
        EXPECT_EQ(std::ranges::count(timesGiven, 1), size.newHeight) << size.width << "x" << size.height;
        EXPECT_TRUE(SamePixels(gathered, Bitmap::UnpackShrunk(packed, size.newWidth, size.newHeight)))
            << size.width << "x" << size.height << " to " << size.newWidth << "x" << size.newHeight;
    }
}

TEST(BitmapPackTest, UnpackingInRunsStopsAtTheFirstRunThatCannotBeTaken) {
    const std::string packed = Painted(1031, 1031).Pack();
    int taken = 0;
    const auto refuseTheThird = [&](int, Bitmap&) {
        // At 8 rows a run, 700 rows need at least 88 calls. The count staying at 3 shows that
        // nothing more is handed over once the receiver has thrown, and that its own exception,
        // not a refusal of the data, ended the work.
        if (++taken == 3) throw std::runtime_error("no room");
    };
    EXPECT_THROW(Bitmap::UnpackShrunkInRuns(packed, 700, 700, 8, refuseTheThird), std::runtime_error);
    EXPECT_EQ(taken, 3);
}

TEST(BitmapPackTest, ADamagedPictureUnpackedInRunsIsRefused) {
    const std::string packed = Painted(700, 700).Pack();
    const std::string cutShort = packed.substr(0, packed.size() - 1);
    std::string flipped = packed;
    flipped[flipped.size() * 2 / 3] ^= 0x5a;
    std::string lastByte = packed;
    lastByte.back() ^= 0x5a;
    for (const std::string& damaged : {cutShort, flipped, lastByte}) {
        // The receivers ignore their rows: runs may arrive before the damage is found, and only
        // the exception at the end is demanded.
        EXPECT_THROW(Bitmap::UnpackInRuns(damaged, 32, [](int, Bitmap&) {}), std::runtime_error);
        EXPECT_THROW(Bitmap::UnpackShrunkInRuns(damaged, 466, 466, 32, [](int, Bitmap&) {}), std::runtime_error);
        EXPECT_THROW(Bitmap::UnpackShrunkInRuns(damaged, 3, 3, 32, [](int, Bitmap&) {}), std::runtime_error);
    }
}
