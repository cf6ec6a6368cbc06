#include "engine/base/Heap.h"

#include <malloc.h>

void Heap::KeepLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, megabyte);
    // What the driver takes and frees in every frame must not go to the system and back each time.
    mallopt(M_TRIM_THRESHOLD, 16 * megabyte);
#endif
}

void Heap::Trim() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
