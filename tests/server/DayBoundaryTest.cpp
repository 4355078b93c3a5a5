// The day turns at midnight of the configured time zone, for everything counted per day.
#include "ServerFixture.h"

namespace servertest {
namespace {

class DayBoundaryTest : public ServerFixture, public ::testing::WithParamInterface<int> {
  protected:
    void configure(server::ServerConfig& cfg) override { cfg.utcOffsetMinutes = GetParam(); }
    // Seconds since the epoch of the next local midnight after START_TIME.
    int64_t nextMidnight() const {
        int64_t local = START_TIME + GetParam() * 60;
        return (local / 86400 + 1) * 86400 - GetParam() * 60;
    }
};

TEST_P(DayBoundaryTest, DailyThingsRenewAtLocalMidnight) {
    Account a = registerDevice("a");
    const int64_t midnight = nextMidnight();
    clock = midnight - 1;
    EXPECT_EQ(code(act(a, {{"flag", "attend"}})), "TRUE");
    EXPECT_EQ(code(act(a, {{"flag", "earnRuby"}, {"type", "daily"}, {"id", 0}})), "TRUE");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(code(act(a, {{"flag", "video_reward"}, {"call_type", "cook"}})), "TRUE");
    // One second before midnight everything is used up.
    EXPECT_EQ(code(act(a, {{"flag", "attend"}})), "E2002");
    EXPECT_EQ(code(act(a, {{"flag", "earnRuby"}, {"type", "daily"}, {"id", 0}})), "E2002");
    EXPECT_EQ(code(act(a, {{"flag", "video_reward"}, {"call_type", "cook"}})), "E2003");

    clock = midnight;
    json attend = act(a, {{"flag", "attend"}});
    EXPECT_EQ(code(attend), "TRUE");
    EXPECT_EQ(attend["result"]["attend_cnt"], 1);
    EXPECT_EQ(code(act(a, {{"flag", "earnRuby"}, {"type", "daily"}, {"id", 0}})), "TRUE");
    EXPECT_EQ(code(act(a, {{"flag", "video_reward"}, {"call_type", "cook"}})), "TRUE");
}

// UTC, the far east, a half-hour zone west of UTC.
INSTANTIATE_TEST_SUITE_P(Zones, DayBoundaryTest, ::testing::Values(0, 540, -210));

class BalanceCapTest : public ServerFixture {};

TEST_F(BalanceCapTest, CreditsStopAtTheCapAndTheLedgerAgrees) {
    Account a = registerDevice("rich");
    setRuby(a, 1999999999);
    json r = act(a, {{"flag", "video_reward"}, {"call_type", "ruby"}});
    EXPECT_EQ(code(r), "TRUE");
    EXPECT_EQ(r["result"]["ruby"], 2000000000);
    r = act(a, {{"flag", "video_reward"}, {"call_type", "ruby"}});
    EXPECT_EQ(r["result"]["ruby"], 2000000000);
    EXPECT_EQ(scalar("SELECT SUM(amount) FROM ledger"), 1) << "only what was really added";
}

}  // namespace
}  // namespace servertest
