// The small blocks kept for SQLite: every block holds the bytes asked for and keeps them through
// resizes, blocks are kept per thread and within bounds, and SQLite itself allocates through it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <thread>
#include <vector>

#include "server/Database.h"
#include "server/SqliteMemory.h"

namespace {

namespace mem = server::sqlite_memory;

void fill(void* block, int bytes, unsigned char seed) {
    auto* p = static_cast<unsigned char*>(block);
    for (int i = 0; i < bytes; ++i) p[i] = static_cast<unsigned char>(seed + i * 7);
}

// The first bytes of block still as fill() wrote them.
bool holds(void* block, int bytes, unsigned char seed) {
    auto* p = static_cast<unsigned char*>(block);
    for (int i = 0; i < bytes; ++i)
        if (p[i] != static_cast<unsigned char>(seed + i * 7)) return false;
    return true;
}

// Around each kept size's edges, and far past the largest: under ASan a block smaller than
// its reported size fails at the fill.
TEST(SqliteMemoryTest, EveryBlockHoldsItsReportedSizeAndKeepsItsBytesThroughResizes) {
    const int sizes[] = {1, 8, 63, 64, 65, 127, 128, 129, 500, 1000, 1023, 1024, 1025, 4096, 70000};
    for (int n : sizes) {
        SCOPED_TRACE(n);
        EXPECT_GE(mem::roundUp(n), n);
        void* b = mem::allocate(n);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % 8, 0u);
        const int size = mem::sizeOf(b);
        EXPECT_GE(size, n);
        fill(b, size, 3);
        // Grown across every kept size and past them, then shrunk back below where it began.
        int held = size;
        for (int to : {n + 1, 2 * n + 60, 3000, 200000, n, 1}) {
            b = mem::resize(b, to);
            ASSERT_NE(b, nullptr) << to;
            ASSERT_GE(mem::sizeOf(b), to);
            held = std::min(held, to);
            EXPECT_TRUE(holds(b, held, 3)) << "resized to " << to;
            fill(b, mem::sizeOf(b), 3);
            held = mem::sizeOf(b);
        }
        mem::release(b);
    }
    void* b = mem::resize(nullptr, 100);
    ASSERT_NE(b, nullptr);
    EXPECT_GE(mem::sizeOf(b), 100);
    mem::release(b);
    mem::release(nullptr);
    EXPECT_EQ(mem::allocate(0), nullptr);
}

// A block freed on another thread is kept there, not where it came from, and its size is
// handed out again there; no thread keeps more than its bound.
TEST(SqliteMemoryTest, BlocksAreKeptByTheThreadThatFreesThemWithinABound) {
    std::vector<void*> blocks;
    for (int i = 0; i < 200; ++i) blocks.push_back(mem::allocate(100));
    const size_t keptBefore = mem::keptHere();
    size_t keptThere = 0, keptAfterReuse = 0;
    std::thread other([&] {
        for (void* b : blocks) mem::release(b);
        keptThere = mem::keptHere();
        void* again = mem::allocate(120);
        keptAfterReuse = mem::keptHere();
        mem::release(again);
    });
    other.join();
    EXPECT_EQ(mem::keptHere(), keptBefore);
    EXPECT_GT(keptThere, 0u);
    EXPECT_LE(keptThere, static_cast<size_t>(mem::KEPT_PER_SIZE));
    EXPECT_EQ(keptAfterReuse, keptThere - 1) << "a kept block of the size is handed out again";
    // Blocks over the largest kept size are never kept.
    std::thread big([&] {
        mem::release(mem::allocate(5000));
        keptThere = mem::keptHere();
    });
    big.join();
    EXPECT_EQ(keptThere, 0u);
}

// SQLite allocates through it: a thread that runs statements keeps blocks afterwards. (A
// thread that ends gives its blocks back; the leak checker sees any it did not.)
TEST(SqliteMemoryTest, SqliteAllocatesThroughIt) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("pelio-sqlite-memory-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    size_t kept = 0;
    std::thread worker([&] {
        server::Database db;
        db.open((dir / "db.sqlite").string());
        for (int i = 0; i < 3; ++i) {
            server::Statement st = db.prepare("SELECT name, sql FROM sqlite_schema ORDER BY name");
            while (st.step()) EXPECT_FALSE(st.textView(0).empty());
        }
        kept = mem::keptHere();
    });
    worker.join();
    EXPECT_GT(kept, 0u);
    std::filesystem::remove_all(dir);
}

}  // namespace
