#include "engine/base/Heap.h"

#include <malloc.h>

void Heap::KeepLargeBlocksApart() {
#ifdef __GLIBC__
    // The driver's per-frame blocks of a few hundred kilobytes would otherwise leave their pages resident in the heap
    // after they are freed; mapping them apart costs a few page faults a frame, and gives back megabytes.
    constexpr int threshold = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, threshold);
    mallopt(M_TRIM_THRESHOLD, threshold);
#endif
}

void Heap::Trim() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
