/*
 * Feeds argument lists to Options::parse and checks the fields, the defaults and the refusal texts
 * that come back. The result tests false when a list is refused, and the reason is then in the
 * string whose address was passed as the second argument. Accepted lists are checked field by
 * field, refused ones first for having some reason and then, for numbers out of range, for the
 * exact wording.
 */
#include "engine/app/Options.h"

#include <gtest/gtest.h>

using engine::app::Options;

TEST(Options, EveryOptionOfTheTable) {
    std::string err;
    auto o = Options::parse({"--headless",
                             "--frames",
                             "30",
                             "--script",
                             "s.txt",
                             "--screenshot",
                             "29:out.png",
                             "--screenshot",
                             "5:/tmp/a:b.png",
                             "--data-dir",
                             "/tmp/d",
                             "--server",
                             "http://127.0.0.1:8080",
                             "--seed",
                             "42",
                             "--lang",
                             "ja",
                             "--server-data",
                             "/tmp/sd",
                             "--trace",
                             "--frame-log",
                             "frames.txt"},
                            &err);
    ASSERT_TRUE(o) << err;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->script, "s.txt");
    ASSERT_EQ(o->screenshots.size(), 2u);
    EXPECT_EQ(o->screenshots[0], (Options::Screenshot{29, "out.png"}));
    // The path holds a colon of its own, so the value must split at its first colon:
    // "5:/tmp/a:b.png" is frame 5 and "/tmp/a:b.png".
    EXPECT_EQ(o->screenshots[1], (Options::Screenshot{5, "/tmp/a:b.png"}));
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->serverUrl, "http://127.0.0.1:8080");
    EXPECT_EQ(o->seed, 42u);
    // The flag is what tells a seed from the command line apart from no seed at all; it stays
    // false in the defaults test below.
    EXPECT_TRUE(o->seedGiven);
    EXPECT_EQ(o->lang, "ja");
    EXPECT_EQ(o->serverData, "/tmp/sd");
    EXPECT_TRUE(o->trace);
    EXPECT_EQ(o->frameLog, "frames.txt");
}

TEST(Options, CookingTestOptions) {
    std::string err;
    auto o = Options::parse({"--cook", "4:5", "--from-street", "--autoplay"}, &err);
    ASSERT_TRUE(o) << err;
    EXPECT_EQ(o->cookShop, 4);
    EXPECT_EQ(o->cookMenu, 5);
    EXPECT_TRUE(o->fromStreet);
    EXPECT_TRUE(o->autoplay);
    // The same two flags are refused once --cook is gone, and the message names the option that
    // lacks its partner.
    EXPECT_FALSE(Options::parse({"--from-street", "--autoplay"}, &err));
    EXPECT_EQ(err, "--from-street needs --cook SHOP:MENU");
}

TEST(Options, TheTimingMarkNamesAFrame) {
    std::string err;
    auto o = Options::parse({"--mark-frame", "41"}, &err);
    ASSERT_TRUE(o) << err;
    EXPECT_EQ(o->markFrame, 41);
    EXPECT_EQ(Options::parse(std::vector<std::string>{})->markFrame, -1);
}

TEST(Options, DefaultsWithoutArguments) {
    auto o = Options::parse(std::vector<std::string>{});
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->headless);
    // -1 stands for "no frame count given". It cannot come from the command line, because
    // "--frames -1" is refused.
    EXPECT_EQ(o->frames, -1);
    EXPECT_TRUE(o->screenshots.empty());
    EXPECT_FALSE(o->seedGiven);
    EXPECT_EQ(o->dataDir, Options::defaultDataDir());
    EXPECT_NE(o->dataDir.find("pelio"), std::string::npos);
}

TEST(Options, BadInputIsRefusedWithAReason) {
    // Covers a missing value, a negative, digits with a tail ("12x"), a number too big for 64
    // bits, an empty path or folder, and an option that cannot stand alone.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "12x"},
        {"--frames", "99999999999999999999"},
        {"--mark-frame", "-2"},
        {"--mark-frame"},
        {"--screenshot", "x"},
        {"--screenshot", "3:"},
        {"--screenshot", "-1:a.png"},
        {"--lang", "fr"},
        {"--seed", "-3"},
        {"--seed", "abc"},
        {"--data-dir", ""},
        {"--bogus"},
        {"--script"},
        {"--server-only"},
        {"--from-street"},
        {"--cook", "4"},
    };
    for (const auto& args : bad) {
        // A fresh string for each list, so that an earlier reason cannot satisfy the check.
        std::string err;
        EXPECT_FALSE(Options::parse(args, &err)) << args[0];
        EXPECT_FALSE(err.empty()) << args[0];
    }
}

TEST(Options, NumbersOutOfRangeAreRefusedNamingTheRange) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The seed is unsigned: 18446744073709551615 is 2^64 - 1, and the second case is one above it.
    // Frame numbers are signed and stop at 2^63 - 1.
    const Case cases[] = {
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616"},
         "--seed needs a whole number from 0 to 18446744073709551615"},
        {{"--frames", "-1"},
         "--frames needs a whole number of frames from 0 to "
         "9223372036854775807"},
        {{"--screenshot", "-1:a.png"},
         "--screenshot needs FRAME:PATH with FRAME a whole number from 0 to "
         "9223372036854775807, got '-1:a.png'"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_FALSE(Options::parse(c.args, &err)) << c.args[1];
        EXPECT_EQ(err, c.error);
    }
}
