/*
 * Loads shared libraries at run time and looks up functions in them, using the system's math
 * library and a name that does not exist. One test lets the first request for the handle settle
 * the load; the other starts the load early and has several threads ask for the result at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "engine/core/LateLibrary.h"

namespace {

using engine::core::LateLibrary;

TEST(LateLibrary, OpensBySonameAndSaysWhatIsMissing) {
    struct Case {
        const char* soname;
        const char* symbol;
        bool opens;
        bool found;
        const char* errorHas;
    };
    const Case cases[] = {
        {"libm.so.6", "cos", true, true, ""},
        {"libm.so.6", "pelio_no_such_function", true, false, "libm.so.6 has no pelio_no_such"},
        {"libpelio-no-such.so.0", "cos", false, false, "libpelio-no-such.so.0"},
    };
    for (const auto& c : cases) {
        LateLibrary lib(c.soname);
        EXPECT_FALSE(lib.settled()) << c.soname;
        EXPECT_EQ(lib.handle() != nullptr, c.opens) << c.soname;
        EXPECT_TRUE(lib.settled());
        // Starts null so that a failed lookup can be seen to leave it untouched; cos(0) = 1 shows
        // that a found address really is the function asked for.
        double (*fn)(double) = nullptr;
        EXPECT_EQ(lib.symbol(c.symbol, fn), c.found) << c.symbol;
        if (c.found) {
            ASSERT_NE(fn, nullptr);
            EXPECT_DOUBLE_EQ(fn(0.0), 1.0);
        } else {
            EXPECT_EQ(fn, nullptr);
        }
        EXPECT_NE(lib.error().find(c.errorHas), std::string::npos) << lib.error();
    }
}

TEST(LateLibrary, ABackgroundLoadIsSharedByEveryAskerAndJoinedAtTheEnd) {
    LateLibrary lib("libm.so.6");
    lib.startLoading();
    lib.startLoading();  // a second start changes nothing
    std::vector<void*> seen(4, nullptr);
    std::vector<std::thread> askers;
    // Each thread writes only its own element of a vector sized beforehand, so no lock is needed,
    // and the joins make the writes visible to the checks.
    for (size_t i = 0; i < seen.size(); ++i)
        askers.emplace_back([&lib, &seen, i] { seen[i] = lib.handle(); });
    for (auto& t : askers) t.join();
    EXPECT_TRUE(lib.settled());
    for (void* h : seen) EXPECT_EQ(h, seen[0]);
    EXPECT_NE(seen[0], nullptr);
    EXPECT_TRUE(lib.error().empty());

    // Dropped with its load still in flight: the worker is waited for, not left running.
    auto early = std::make_unique<LateLibrary>("libpelio-no-such.so.0");
    early->startLoading();
    early.reset();
}

}  // namespace
