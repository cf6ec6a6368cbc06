/*
 * Exercises the global operator new and delete with many small blocks, looking for blocks that are
 * too short, misaligned, shared or damaged. MakeBurst allocates and fills, ExpectWhole checks the
 * fill, and the tests free the blocks afterwards so that later rounds can be served from memory
 * given back. One test moves the freeing to a thread that ends before the first thread allocates
 * again.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

namespace {

/// Each block is filled to its last byte, then checked, so that a block handed out smaller than asked shows up.
std::vector<unsigned char*> MakeBurst(std::size_t size, int count) {
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < count; ++i) {
        auto* block = static_cast<unsigned char*>(::operator new(size));
        // The fill is the low byte of the size, so 300 gives 44. Blocks of neighbouring sizes thus
        // hold different bytes, and an overlap between them shows.
        std::memset(block, static_cast<int>(size & 0xFF), size);
        blocks.push_back(block);
    }
    return blocks;
}

void ExpectWhole(const std::vector<unsigned char*>& blocks, std::size_t size) {
    for (unsigned char* block : blocks) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u) << size;
        EXPECT_GE(malloc_usable_size(block), size);
        for (std::size_t i = 0; i < size; ++i) {
            if (block[i] != static_cast<unsigned char>(size & 0xFF)) {
                ADD_FAILURE() << "a block of " << size << " bytes was overwritten at " << i;
                // One report per block is enough, as the bytes after it are likely damaged too.
                break;
            }
        }
    }
}

}  // namespace

TEST(SmallBlocksTest, BlocksOfEverySizeComeBackWholeAndAlignedAfterBeingKept) {
    for (int round = 0; round < 3; ++round) {
        std::vector<std::vector<unsigned char*>> bursts;
        // Rounds 0 and 2 take every seventh size, 0 to 595, and round 1 takes all 601. The bursts
        // are all alive together, so a block handed out twice would be overwritten before the
        // check.
        for (std::size_t size = 0; size <= 600; size += round == 1 ? 1 : 7) bursts.push_back(MakeBurst(size, 40));
        std::size_t size = 0;
        for (const auto& burst : bursts) {
            ExpectWhole(burst, size);
            for (std::size_t i = 0; i < burst.size(); ++i) {
                // Both ways of giving back, which must agree on where a block goes.
                if (i % 2 == 0) {
                    ::operator delete(burst[i]);
                } else {
                    ::operator delete(burst[i], size);
                }
            }
            // Has to advance exactly as the loop that made the bursts, because sized delete must
            // be told the size that was asked for.
            size += round == 1 ? 1 : 7;
        }
    }
}

TEST(SmallBlocksTest, ABlockMadeOnOneThreadMayBeFreedOnAnotherThatThenEnds) {
    std::vector<unsigned char*> made = MakeBurst(48, 2000);
    std::thread other([&] {
        for (unsigned char* block : made) ::operator delete(block);
        // These blocks may reuse the ones just freed here, although another thread made them.
        const std::vector<unsigned char*> again = MakeBurst(48, 500);
        ExpectWhole(again, 48);
        for (unsigned char* block : again) ::operator delete(block);
    });
    other.join();
    // Allocated once the other thread has ended, so memory that passed through it must still be
    // usable here.
    const std::vector<unsigned char*> here = MakeBurst(48, 2000);
    ExpectWhole(here, 48);
    for (unsigned char* block : here) ::operator delete(block);
    void* unthrown = ::operator new(100, std::nothrow);
    EXPECT_NE(unthrown, nullptr);
    ::operator delete(unthrown, std::nothrow);
}
