// The game's heap policy takes effect: a big buffer gets a mapping of its own even after a bigger
// one was freed (which, left to the C library, raises the bar for mappings so later buffers stay
// in the heap, whose freed pages the process keeps).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/MemoryPolicy.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool OWN_HEAP = false;  // the sanitizer's allocator replaces the C library's
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool OWN_HEAP = false;
#else
constexpr bool OWN_HEAP = true;
#endif
#else
constexpr bool OWN_HEAP = true;
#endif

TEST(MemoryPolicyTest, BigBuffersAreMappedOnTheirOwnAfterABiggerOneWasFreed) {
#ifndef __GLIBC__
    GTEST_SKIP() << "the C library's own policy";
#else
    if (!OWN_HEAP) GTEST_SKIP() << "not the C library's heap";
    engine::app::useGameMemoryPolicy();
    void* big = std::malloc(8u << 20);
    ASSERT_NE(big, nullptr);
    static_cast<volatile char*>(big)[0] = 1;
    std::free(big);
    const auto before = mallinfo2();
    void* buffer = std::malloc(1u << 20);
    ASSERT_NE(buffer, nullptr);
    const auto during = mallinfo2();
    EXPECT_EQ(during.hblks, before.hblks + 1) << "a mapping of its own";
    EXPECT_GE(during.hblkhd, before.hblkhd + (1u << 20));
    std::free(buffer);
    EXPECT_EQ(mallinfo2().hblks, before.hblks) << "given back when freed";
#endif
}

}  // namespace
