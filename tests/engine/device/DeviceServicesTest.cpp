/*
 * Exercises the small services around the game: the version descriptor, the locale choice, back
 * key and activation events, web links and calendar dates. Much of what a machine would supply is
 * put in by the tests instead, as an environment lookup, a spawner that starts no process, or a
 * fixed time with its zone offset, so those results do not depend on where the suite runs. The
 * shipped descriptor is read from the source tree, and the system clock gets a single comparison.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "BuildPaths.h"
#include "engine/device/AppDescriptor.h"
#include "engine/device/DeviceEvents.h"
#include "engine/device/LinkOpener.h"
#include "engine/device/Locale.h"
#include "engine/device/TempDir.h"
#include "engine/device/WallClock.h"

using namespace engine::device;

namespace {

TEST(AppDescriptor, ShippedDescriptorHasVersionOne) {
    auto d = AppDescriptor::load(std::string(PELIO_SOURCE_DIR) + "/assets/app.json");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->versionText(), "1.0.0");
    EXPECT_EQ(d->versionNumber(), 1.0);
}

TEST(AppDescriptor, VersionTextReadsAsOneNumber) {
    struct Case {
        const char* text;
        std::optional<double> number;
    };
    // The number is the longest leading part with at most one dot: "10.2.7" stops at its second
    // dot and gives 10.2, and " 3.5beta" skips the space and drops the letters. Text with no
    // digits at its start, such as "v1" or a lone dot, gives no value rather than zero.
    const Case cases[] = {{"1.0.0", 1.0},    {"1.25", 1.25}, {"2", 2.0},
                          {" 3.5beta", 3.5}, {".5", 0.5},    {"v1", {}},
                          {"", {}},          {".", {}},      {"10.2.7", 10.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AppDescriptor::toNumber(c.text), c.number);
    }
}

TEST(AppDescriptor, BadFilesReadAsAbsent) {
    // Valid JSON is not enough: an array, an object whose version is a number and an object with
    // only an id are refused just like broken syntax.
    for (const char* text : {"", "{", "[]", "{\"version\": 1}", "{\"id\":\"x\"}"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(AppDescriptor::parse(text));
    }
    EXPECT_FALSE(AppDescriptor::load("/nonexistent/app.json"));
}

TEST(Locale, FromEnvironmentAndOverride) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* lang;  // --lang, or null
        const char* name;
        const char* language;
        const char* region;
    };
    // LC_ALL and LC_MESSAGES each win over LANG, and whatever follows "." or "@" is cut off. "C"
    // and an empty environment both fall back to "en" with no region. An override of just a
    // language keeps the region found before, so "ko" over fr_FR gives ko_FR, while "ja_JP"
    // replaces both parts.
    const Case cases[] = {
        {{{"LANG", "ko_KR.UTF-8"}}, nullptr, "ko_KR", "ko", "KR"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "ja_JP.eucJP"}}, nullptr, "ja_JP", "ja", "JP"},
        {{{"LANG", "en_US"}, {"LC_MESSAGES", "ko_KR"}}, nullptr, "ko_KR", "ko", "KR"},
        {{{"LANG", "de_DE@euro"}}, nullptr, "de_DE", "de", "DE"},
        {{{"LANG", "C"}}, nullptr, "en", "en", ""},
        {{}, nullptr, "en", "en", ""},
        {{{"LANG", "fr_FR.UTF-8"}}, "ko", "ko_FR", "ko", "FR"},
        {{{"LANG", "fr_FR.UTF-8"}}, "ja_JP", "ja_JP", "ja", "JP"},
        {{}, "en", "en", "en", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Locale l([&](const char* var) -> std::optional<std::string> {
            auto it = c.env.find(var);
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        });
        if (c.lang) l.overrideLanguage(c.lang);
        EXPECT_EQ(l.name(), c.name);
        EXPECT_EQ(l.language(), c.language);
        EXPECT_EQ(l.region(), c.region);
    }
}

TEST(DeviceEvents, BackKeyDefaultLeavesUnlessPrevented) {
    DeviceEvents ev;
    engine::core::Owner listener;
    // The result tells whether a listener prevented the default. False means the default ran,
    // which here is a request to quit.
    EXPECT_FALSE(ev.onBackKey()) << "no listener: the platform's default";
    EXPECT_TRUE(ev.quitRequested());

    DeviceEvents ev2;
    int opened = 0;
    ev2.backKey.connect(listener.token(), [&](DeviceEvents::BackKey& k) {
        k.preventDefault();
        ++opened;
    });
    EXPECT_TRUE(ev2.onBackKey());
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(ev2.quitRequested());

    listener.cancelOwned();  // the listener's owner is gone: the default comes back
    EXPECT_FALSE(ev2.onBackKey());
    EXPECT_EQ(opened, 1);
}

TEST(DeviceEvents, ActivationReportsChangesOnly) {
    DeviceEvents ev;
    engine::core::Owner owner;
    std::string log;
    ev.activated.connect(owner.token(), [&] { log += "A"; });
    ev.deactivated.connect(owner.token(), [&] { log += "D"; });
    // A new object already counts as active, so the leading true logs nothing. The rest changes
    // state three times (false, true, false), and the repeated values are silent, which gives
    // "DAD".
    for (bool a : {true, false, false, true, true, false}) ev.setActive(a);
    EXPECT_EQ(log, "DAD");
    ev.setKeepAwake(true);  // no window: only the flag
    EXPECT_TRUE(ev.keepAwake());
}

TEST(LinkOpener, OpensOnlyPlainWebLinks) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The scheme is matched without regard to case and must be http or https, followed by a host.
    // Spaces and line breaks are refused, and so is a leading dash, which a command would take for
    // an option.
    const Case cases[] = {
        {"https://play.example.com/store/apps/details?id=air.com.wyb.pelio", true},
        {"HTTP://example.com/", true},
        {"http://example.com/?LANG=ko", true},
        {"market://details?id=x", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"http://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"-https://example.com", false},
        {"", false},
    };
    std::vector<std::vector<std::string>> spawned;
    std::vector<std::string> traced;
    LinkOpener opener;
    opener.setDisplayAvailable(true);
    opener.setSpawner([&](const std::vector<std::string>& argv) {
        // A pid of -1 means no process was started, yet open() still returns true: its result says
        // that the link was accepted, not that a browser came up.
        spawned.push_back(argv);
        return pid_t(-1);
    });
    opener.setTrace([&](const std::string& line) { traced.push_back(line); });
    int accepted = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(opener.open(c.url), c.ok);
        if (c.ok) {
            ++accepted;
            // The count must match the links accepted so far, so a refused link that was spawned
            // anyway shows up at the next accepted one; the total after the loop covers the
            // refused links at the end of the table.
            ASSERT_EQ(spawned.size(), static_cast<size_t>(accepted));
            EXPECT_EQ(spawned.back(), (std::vector<std::string>{"xdg-open", c.url}));
            EXPECT_EQ(traced.back(), std::string("link ") + c.url);
        }
    }
    EXPECT_EQ(spawned.size(), 3u);

    // Without a display nothing is started; the trace line remains.
    opener.setDisplayAvailable(false);
    EXPECT_TRUE(opener.open("https://example.com/x"));
    EXPECT_EQ(spawned.size(), 3u);
    EXPECT_EQ(traced.back(), "link https://example.com/x");
}

TEST(WallClock, LocalDateOfInjectedTime) {
    // 2024-02-29 23:30:05 UTC, a Thursday.
    const std::int64_t ms = 1709249405000;
    ManualWallClock utc(ms, 0);
    LocalDate d = utc.localDate();
    EXPECT_EQ(d.year, 2024);
    EXPECT_EQ(d.month, 2);
    EXPECT_EQ(d.day, 29);
    EXPECT_EQ(d.hour, 23);
    EXPECT_EQ(d.minute, 30);
    EXPECT_EQ(d.second, 5);
    EXPECT_EQ(d.weekday, 4);
    // The offset is in minutes, here 540. 23:30 UTC plus nine hours is 08:30 on the next day, and
    // as 2024 is a leap year the day after February 29th is March 1st.
    ManualWallClock seoul(ms, 9 * 60);  // already March 1st
    EXPECT_EQ(seoul.localDate().month, 3);
    EXPECT_EQ(seoul.localDate().day, 1);
    EXPECT_EQ(seoul.localDate().hour, 8);
    seoul.advance(1000);
    EXPECT_EQ(seoul.nowMs(), ms + 1000);
    // One millisecond before the epoch is still December 31st, 1969; a division that rounds toward
    // zero would land in 1970.
    EXPECT_EQ(WallClock::dateAt(-1, 0).year, 1969) << "before the epoch floors";
    SystemWallClock sys;
    EXPECT_GT(sys.nowMs(), ms);
}

}  // namespace
