/*
 * Gives SQLite a memory allocator that puts a 16-byte header before each block and recycles small
 * ones. allocate() rounds a small request up to one of the kept sizes and takes a block from the
 * calling thread's free list, falling back to malloc; release() puts it back until that list is
 * full. The lists are thread-local, so no lock is needed, and a block freed on another thread
 * simply joins that thread's list. install() must run before SQLite starts.
 */
#include "server/SqliteMemory.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace server::sqlite_memory {

namespace {

constexpr size_t SMALLEST = 64;
constexpr uint32_t OWN_SIZE = SIZES;  // a block allocated at the size asked, never kept

// Before each block: what it holds. 16 bytes keep the C allocator's alignment.
struct alignas(16) Header {
    // Usable bytes after the header: the full rounded size for kept blocks, the size asked for
    // OWN_SIZE ones.
    uint64_t bytes;
    uint32_t size;  // index of its kept size, or OWN_SIZE
};
static_assert(sizeof(Header) == 16);

// Link written over the first bytes of a freed block; the header before it stays intact, so a
// reused block still knows its size.
struct FreeBlock {
    FreeBlock* next;
};

// Plain data, so it stays usable while the thread's other locals are destroyed.
struct Kept {
    FreeBlock* head[SIZES];
    int count[SIZES];
    bool drainWatched;
    bool ending;  // the thread is ending: keep nothing more
};
thread_local Kept kept;

void giveBack() {
    for (int s = 0; s < SIZES; ++s) {
        while (FreeBlock* b = kept.head[s]) {
            kept.head[s] = b->next;
            std::free(reinterpret_cast<Header*>(b) - 1);
        }
        kept.count[s] = 0;
    }
}

// Frees a thread's kept blocks when it ends.
struct Drain {
    ~Drain() {
        // Set before the lists are emptied, so that a release() later in the thread's end goes
        // straight to free() instead of refilling them.
        kept.ending = true;
        giveBack();
    }
};

// The first call in a thread constructs the local, which registers its destructor to run at thread
// end.
void watchDrain() {
    thread_local Drain drain;
    (void)drain;
    kept.drainWatched = true;
}

uint32_t sizeIndex(size_t bytes) {
    if (bytes <= SMALLEST) return 0;
    // 64 bytes or less give 0; 65 gives bit_width(64) - 6 = 1, the 128-byte size; 1024 gives 4;
    // 1025 gives 5, which is past the kept sizes.
    const auto index = static_cast<uint32_t>(std::bit_width(bytes - 1)) - 6;
    return index < SIZES ? index : OWN_SIZE;
}

Header* headerOf(void* block) {
    return static_cast<Header*>(block) - 1;
}

void* fresh(size_t bytes, uint32_t size) {
    auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + bytes));
    if (!h) return nullptr;
    h->bytes = bytes;
    h->size = size;
    return h + 1;
}

int init(void*) {
    return SQLITE_OK;
}

void shutdown(void*) {}

}  // namespace

void* allocate(int bytes) {
    if (bytes <= 0) return nullptr;
    const auto want = static_cast<size_t>(bytes);
    const uint32_t s = sizeIndex(want);
    if (s == OWN_SIZE) return fresh(want, s);
    if (FreeBlock* b = kept.head[s]) {
        kept.head[s] = b->next;
        --kept.count[s];
        return b;
    }
    return fresh(SMALLEST << s, s);
}

void release(void* block) {
    if (!block) return;
    Header* h = headerOf(block);
    const uint32_t s = h->size;
    if (s != OWN_SIZE && !kept.ending && kept.count[s] < KEPT_PER_SIZE) {
        if (!kept.drainWatched) watchDrain();
        auto* b = static_cast<FreeBlock*>(block);
        b->next = kept.head[s];
        kept.head[s] = b;
        ++kept.count[s];
        return;
    }
    std::free(h);
}

void* resize(void* block, int bytes) {
    if (!block) return allocate(bytes);
    if (bytes <= 0) return nullptr;  // SQLite frees a block itself; it never asks for 0 here
    const auto want = static_cast<size_t>(bytes);
    Header* h = headerOf(block);
    // Only blocks outside the kept sizes may go through realloc, since a kept block's length must
    // go on matching its index. On failure the old block stays valid, as SQLite expects.
    if (h->size == OWN_SIZE && sizeIndex(want) == OWN_SIZE) {
        auto* moved = static_cast<Header*>(std::realloc(h, sizeof(Header) + want));
        if (!moved) return nullptr;
        moved->bytes = want;
        return moved + 1;
    }
    // A kept block already has its rounded length: growing from 300 to 500 bytes stays within the
    // same 512.
    if (h->size != OWN_SIZE && want <= h->bytes) return block;
    void* to = allocate(bytes);
    if (!to) return nullptr;
    std::memcpy(to, block, want < h->bytes ? want : h->bytes);
    release(block);
    return to;
}

int sizeOf(void* block) {
    return block ? static_cast<int>(headerOf(block)->bytes) : 0;
}

int roundUp(int bytes) {
    if (bytes <= 0) return 0;
    const uint32_t s = sizeIndex(static_cast<size_t>(bytes));
    if (s != OWN_SIZE) return static_cast<int>(SMALLEST << s);
    // Rounds to a multiple of 8, so 1025 becomes 1032; values too near INT32_MAX are returned as
    // they are because adding 7 would overflow.
    return bytes > INT32_MAX - 7 ? bytes : (bytes + 7) & ~7;
}

size_t keptHere() {
    size_t n = 0;
    for (int s = 0; s < SIZES; ++s) n += static_cast<size_t>(kept.count[s]);
    return n;
}

bool install() {
    static sqlite3_mem_methods methods = {allocate, release, resize,   sizeOf,
                                          roundUp,  init,    shutdown, nullptr};
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
}

}  // namespace server::sqlite_memory
