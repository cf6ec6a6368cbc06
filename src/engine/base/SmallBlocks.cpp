// The game makes and frees tens of small blocks a frame, often many of one size at once (a copied template's
// objects, a turn's routines and tweens), which the C library's own small cache, a few blocks a size, mostly
// misses. Each thread keeps some of the freed ones of each size for its next requests. The blocks stay the C
// library's, so whatever the cache does not keep goes back to it as before. Most requests are of the smaller
// sizes, so those keep more: kept alike, the larger sizes held half of what the cache held, for few of its hits.
//
// The address sanitizer keeps its own account of every block, so it is left to see each one come and go; and the
// sizes below are those of the GNU C library's allocator, so with another the blocks go straight to it too.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
#define SMALL_BLOCKS_GO_STRAIGHT_BACK
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SMALL_BLOCKS_GO_STRAIGHT_BACK
#endif
#endif

#ifndef SMALL_BLOCKS_GO_STRAIGHT_BACK

#include <malloc.h>

#include <cstdlib>
#include <new>
#include <utility>

namespace {

// The C library hands out blocks in steps of 16 bytes, each with 8 of them usable beyond a multiple of 16, so a
// block's usable size names its size class exactly.
constexpr std::size_t step = 16;
constexpr std::size_t classCount = 32;
constexpr std::size_t largestKept = step * (classCount - 1) + 8;
constexpr std::size_t largestOfTheSmall = 136;

constexpr std::size_t BytesKeptOf(std::size_t usable) { return usable <= largestOfTheSmall ? 64 * 1024 : 16 * 1024; }

constexpr std::size_t UsableOf(std::size_t sizeClass) { return step * sizeClass + 8; }

struct FreeBlock {
    FreeBlock* next;
};

struct Shelf {
    FreeBlock* first = nullptr;
    std::size_t count = 0;
};

struct Cache {
    Shelf shelves[classCount];

    ~Cache();
};

// Once a thread's cache is gone, the blocks that it frees during the rest of its exit go straight back.
thread_local bool isCacheGone = false;
thread_local Cache cache;

Cache::~Cache() {
    isCacheGone = true;
    for (Shelf& shelf : shelves) {
        while (shelf.first) std::free(std::exchange(shelf.first, shelf.first->next));
        shelf.count = 0;
    }
}

void* Take(std::size_t size) {
    if (size <= largestKept && !isCacheGone) {
        const std::size_t sizeClass = size <= 24 ? 1 : (size - 8 + step - 1) / step;
        Shelf& shelf = cache.shelves[sizeClass];
        if (FreeBlock* block = shelf.first) {
            shelf.first = block->next;
            --shelf.count;
            return block;
        }
        return std::malloc(UsableOf(sizeClass));
    }
    return std::malloc(size == 0 ? 1 : size);
}

void Give(void* pointer) noexcept {
    if (!pointer) return;
    if (!isCacheGone) {
        const std::size_t usable = malloc_usable_size(pointer);
        if (usable <= largestKept && usable % step == 8) {
            const std::size_t sizeClass = usable / step;
            Shelf& shelf = cache.shelves[sizeClass];
            if (shelf.count * usable < BytesKeptOf(usable)) {
                auto* block = static_cast<FreeBlock*>(pointer);
                block->next = shelf.first;
                shelf.first = block;
                ++shelf.count;
                return;
            }
        }
    }
    std::free(pointer);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* block = Take(size)) return block;
    // As the standard one does: the handler may make room, or throw.
    while (true) {
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
        if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    }
}

void* operator new[](std::size_t size) { return operator new(size); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }

void operator delete(void* pointer) noexcept { Give(pointer); }
void operator delete[](void* pointer) noexcept { Give(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { Give(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Give(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { Give(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { Give(pointer); }

#endif
