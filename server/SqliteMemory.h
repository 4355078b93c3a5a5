#pragma once
#include <cstddef>

namespace server::sqlite_memory {

// SQLite as the system ships it is built without its own cache of small blocks, so every
// statement run asks the C allocator again for each cursor and each text or blob it reads.
// This allocator keeps a few freed small blocks per thread for the next request of their size;
// larger blocks come and go as before.

// Hands SQLite this allocator. Takes effect only before SQLite starts; false otherwise.
bool install();

// The allocator's own entry points, as SQLite calls them.
void* allocate(int bytes);
void release(void* block);
void* resize(void* block, int bytes);
int sizeOf(void* block);
int roundUp(int bytes);

// Small blocks this thread keeps for reuse, over all sizes.
size_t keptHere();

// Sizes of blocks kept: 64, 128, 256, 512 and 1024 bytes; of each, at most this many.
inline constexpr int SIZES = 5;
inline constexpr int KEPT_PER_SIZE = 32;

}  // namespace server::sqlite_memory
