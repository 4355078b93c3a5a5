// The ad plug-in wrapper: status reports become events, with the level for those that carry it.
#include "OnlineFixture.h"
#include "game/adoru/AdEvent.h"

namespace game::testing {
namespace {

using adoru::AdEvent;
using adoru::AdORUANE;

// Feeds raw status reports to the ad plug-in wrapper and collects the events it raises, then runs
// the wrapper with no plug-in behind it. The wrapper is a singleton, so the second test resets it
// before changing the context.
class AdORUANETest : public OnlineFixture {};

TEST_F(AdORUANETest, StatusReportsBecomeEvents) {
    auto& plugin = AdORUANE::getInstance();
    std::vector<std::string> seen;
    // Listeners are added for an unknown code too, so that an event raised for it would be
    // noticed.
    for (const char* type : {"INTERSTITIAL_CACHE_FAIL", "INTERSTITIAL_CLOSED", "BANNER_OPENED",
                             "VIDEO_STARTED", "SOMETHING_ELSE"})
        plugin.on<AdEvent>(
            type, [&](AdEvent& e) { seen.push_back(e.type() + "=" + e._data.value_or("(none)")); });
    for (const char* code : {"INTERSTITIAL_CACHE_FAIL", "INTERSTITIAL_CLOSED", "BANNER_OPENED",
                             "VIDEO_STARTED", "SOMETHING_ELSE"})
        adOru.status.emit({code, "3"});
    // Each report carries the level "3", but only the cache failure and the opened banner pass it
    // on. The close and the video start arrive without data, and the unknown code raises nothing.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"INTERSTITIAL_CACHE_FAIL=3", "INTERSTITIAL_CLOSED=(none)",
                                        "BANNER_OPENED=3", "VIDEO_STARTED=(none)"}));
    EXPECT_THROW(AdORUANE(), std::logic_error);
    EXPECT_EQ(&AdORUANE::getInstance(), &plugin);
}

TEST_F(AdORUANETest, WithoutAContextQueriesAnswerNothingAndInitFails) {
    AdORUANE::resetInstance();
    AdORUANE::setNativeContext(nullptr);
    auto& plugin = AdORUANE::getInstance();
    std::optional<std::string> failed;
    // The listener must be in place before init, because the failure is expected within that call,
    // with no frame stepped.
    plugin.on<AdEvent>(AdEvent::INIT_FAIL, [&](AdEvent& e) { failed = e._data; });
    plugin.init("app");
    ASSERT_TRUE(failed.has_value());
    EXPECT_FALSE(failed->empty());
    EXPECT_NE(plugin.isInterstitial(), "TRUE");
    EXPECT_NE(plugin.isVideo(), "TRUE");
    // With no context, these calls only have to return without harm.
    plugin.showInterstitial();
    plugin.cacheInterstitial("unit");
}

}  // namespace
}  // namespace game::testing
