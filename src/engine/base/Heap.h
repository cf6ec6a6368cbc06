#pragma once

/// Keeps the C library from holding on to the memory of pictures and scenes that have gone.
namespace Heap {

/// From now on, a block the size of a picture goes back to the system as soon as it is freed.
void KeepLargeBlocksApart();
/// Gives back what lies free between the small blocks.
void Trim();

}  // namespace Heap
