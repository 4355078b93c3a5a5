// Settings: time zone offsets, the day boundary and the command line.
#include <gtest/gtest.h>

#include "server/ServerConfig.h"

namespace {

// Each row pairs a text with the minutes expected, or nullopt when it must be refused. Apart from
// "UTC" a sign is required; hours may stand alone or be followed by two minute digits, with or
// without a colon, so "-05:30" gives -(5 * 60 + 30) = -330.
TEST(ServerConfigTest, UtcOffsets) {
    struct Case {
        const char* text;
        std::optional<int> minutes;
    };
    const Case cases[] = {{"UTC", 0},
                          {"+09:00", 540},
                          {"-05:30", -330},
                          {"+0930", 570},
                          {"+9", 540},
                          {"-12", -720},
                          {"+14:00", 840},
                          {"+15:00", std::nullopt},
                          {"09:00", std::nullopt},
                          {"+09:60", std::nullopt},
                          {"+", std::nullopt},
                          {"+09:", std::nullopt},
                          {"+123", std::nullopt},
                          {"Asia/Seoul", std::nullopt},
                          {"+9x", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(server::ServerConfig::parseUtcOffset(c.text), c.minutes) << c.text;
}

TEST(ServerConfigTest, DayBoundaryFollowsTheTimeZone) {
    server::ServerConfig cfg;
    // An exact multiple of 86400 (day 20522), so the second before it must belong to the previous
    // day.
    const int64_t midnightUtc = 1773100800;  // 2026-03-10 00:00 UTC
    EXPECT_EQ(cfg.dayOf(midnightUtc - 1) + 1, cfg.dayOf(midnightUtc));
    // Days round down rather than toward zero; plain integer division would put second -1 into day
    // 0.
    EXPECT_EQ(cfg.dayOf(-1), -1);
    // At +09:00, 14:00 UTC is 23:00 local time and 15:00 UTC is midnight.
    cfg.utcOffsetMinutes = 540;
    // 15:00 UTC is already the next day at +09:00.
    EXPECT_EQ(cfg.dayOf(midnightUtc + 15 * 3600) - 1, cfg.dayOf(midnightUtc + 14 * 3600));
}

TEST(ServerConfigTest, CommandLine) {
    server::ServerConfig cfg;
    std::string error;
    // Values may follow their name as a separate argument or after an equals sign; both forms are
    // mixed here.
    ASSERT_TRUE(
        cfg.load({"--port", "0", "--data-dir", "/tmp/x", "--utc-offset=+09:00", "--current-version",
                  "1.2", "--interstitial-prob", "0.25", "--data-code-lifetime", "600"},
                 &error))
        << error;
    EXPECT_EQ(cfg.port, 0);
    EXPECT_EQ(cfg.dataDir, "/tmp/x");
    EXPECT_EQ(cfg.utcOffsetMinutes, 540);
    EXPECT_DOUBLE_EQ(cfg.currentVersion, 1.2);
    EXPECT_DOUBLE_EQ(cfg.interstitialProbability, 0.25);
    EXPECT_EQ(cfg.dataCodeLifetime, 600);
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"--port", "70000"},
                                               {"--port"},
                                               {"--interstitial-prob", "1.5"},
                                               {"--utc-offset", "Mars"},
                                               {"--no-such-setting", "1"},
                                               {"stray"}}) {
        // A fresh config per row keeps one refused command line from influencing the next.
        server::ServerConfig c;
        EXPECT_FALSE(c.load(bad, &error)) << bad[0];
    }
}

}  // namespace
