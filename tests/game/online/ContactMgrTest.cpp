// The helper plug-in wrapper: each operation reaches the plug-in, and without a context none
// does anything.
#include <fstream>

#include "OnlineFixture.h"
#include "engine/device/DesktopHelper.h"
#include "game/ContactMgr.h"

namespace game::testing {
namespace {

// Checks the helper plug-in wrapper with and without a plug-in context. The context is set on the
// class before the instance is created, so switching it means resetting the instance, setting the
// context and fetching the instance again. A missing context shows as an empty optional, while a
// present one gives the desktop helper's answer. The support check uses a separate context and a
// remembered answer of its own.
class ContactMgrTest : public OnlineFixture {
  protected:
    // The helpers are locals of the tests and are gone by now, so the static context pointer is
    // cleared before the next test can reach it.
    void TearDown() override {
        ContactMgr::resetInstance();
        ContactMgr::setNativeContext(nullptr);
        OnlineFixture::TearDown();
    }
};

TEST_F(ContactMgrTest, OperationsReachThePlugInOnlyWithAContext) {
    ContactMgr::setNativeContext(nullptr);
    EXPECT_FALSE(ContactMgr::getInstance().toastMsg("hi").has_value());
    EXPECT_FALSE(ContactMgr::getInstance().shareImage(_dir.string(), "SHARE").has_value());
    // The instance built without a context is dropped here; the next getInstance then starts with
    // the helper set below.
    ContactMgr::resetInstance();

    std::vector<std::string> lines;
    engine::device::DesktopHelper helper(queue, overlays, (_dir / "share").string(),
                                         [&](const std::string& l) { lines.push_back(l); });
    ContactMgr::setNativeContext(&helper);
    auto& c = ContactMgr::getInstance();
    EXPECT_EQ(c.toastMsg("Saved"), "OK");
    EXPECT_EQ(helper.toastText(), "Saved");
    auto photo = _dir / "photo.jpg";
    // A real file is written because the scan and the share both work on its path.
    std::ofstream(photo) << "jpeg";
    EXPECT_EQ(c.mediaScan(photo.string()), "OK");
    EXPECT_EQ(c.shareImage(photo.string(), "SHARE"), "OK");
    // The share line names the photo inside the helper's share folder, not the path that was
    // passed in. The toast and the scan write no line.
    EXPECT_EQ(lines, std::vector<std::string>{"share " + (_dir / "share" / "photo.jpg").string()});
    EXPECT_THROW(ContactMgr(), std::logic_error);
    // Disposing takes the context away from the existing instance, so the same reference answers
    // nothing afterwards.
    c.dispose();
    EXPECT_FALSE(c.toastMsg("again").has_value());
}

// The calls the game never makes answer as the desktop plug-in does with a context, and
// nothing without one; the missing context is said on the trace.
TEST_F(ContactMgrTest, TheOtherOperationsAnswerOnlyWithAContext) {
    std::vector<std::string> lines;
    engine::device::DesktopHelper helper(queue, overlays, (_dir / "share").string(),
                                         [&](const std::string& l) { lines.push_back(l); });
    for (bool withContext : {false, true}) {
        SCOPED_TRACE(withContext ? "with a context" : "without");
        ContactMgr::resetInstance();
        ContactMgr::setNativeContext(withContext ? &helper : nullptr);
        // The trace is emptied just before the instance is created, so the comparison below sees
        // only what the construction writes.
        trace.clear();
        auto& c = ContactMgr::getInstance();
        EXPECT_EQ(trace, withContext ? std::vector<std::string>{}
                                     : std::vector<std::string>{"[ContactMgr] context is null."});
        EXPECT_EQ(c.hasContext(), withContext);
        // The expected answer follows the round: "OK" with a context, an empty optional without.
        // An empty string or a false from the helper is still an answer and must not be confused
        // with no value.
        const std::optional<std::string> ok =
            withContext ? std::optional<std::string>("OK") : std::nullopt;
        EXPECT_EQ(c.shareTxt("SHARE", "subject", "body"), ok);
        EXPECT_EQ(c.getContactsSimple().has_value(), withContext);
        if (withContext) {
            EXPECT_TRUE(c.getContactsSimple()->empty());
        }
        EXPECT_EQ(c.getMyPhoneNumber(),
                  withContext ? std::optional<std::string>("") : std::nullopt);
        EXPECT_EQ(c.getDeviceId(), withContext ? std::optional<std::string>("") : std::nullopt);
        EXPECT_EQ(c.getDp(), withContext ? std::optional<int>(160) : std::nullopt);
        EXPECT_EQ(c.getWDp(), withContext ? std::optional<int>(480) : std::nullopt);
        // The three queries share one signature, so a single loop calls them through member
        // pointers.
        for (auto op :
             {&ContactMgr::isRunningApp, &ContactMgr::isInstalledApp, &ContactMgr::startApp})
            EXPECT_EQ((c.*op)("com.example.app"),
                      withContext ? std::optional<bool>(false) : std::nullopt);
        c.dispose();
        EXPECT_FALSE(c.hasContext());
        EXPECT_FALSE(c.getDp().has_value());
    }
    // The lines collect over both rounds. Only the round with a context shares anything, hence a
    // single entry.
    EXPECT_EQ(lines, std::vector<std::string>{"share text subject"});
}

// The support check asks its own context once and keeps the answer.
TEST_F(ContactMgrTest, TheSupportCheckAsksOnceAndKeepsItsAnswer) {
    // A minimal plug-in that counts how often support is asked for; the other overrides are there
    // only to make the type complete.
    struct Ext : engine::device::HelperPlugin {
        bool answer = true;
        int asked = 0;
        std::string toastMsg(const std::string&) override { return "OK"; }
        std::string mediaScan(const std::string&) override { return "OK"; }
        std::string shareImage(const std::string&, const std::string&, const std::string&,
                               const std::string&) override {
            return "OK";
        }
        bool contactEditorIsSupported() override {
            ++asked;
            return answer;
        }
    } ext;
    ContactMgr::setSupportContext(nullptr);
    EXPECT_FALSE(ContactMgr::isSupported());
    // The reset drops whatever was remembered without a context, so the check has to ask the new
    // one.
    ContactMgr::resetInstance();
    ContactMgr::setSupportContext(&ext);
    EXPECT_TRUE(ContactMgr::isSupported());
    // The plug-in changes its mind, but the remembered true stands and the count stays at 1. Only
    // the reset below makes the check ask again, which gives false and a count of 2.
    ext.answer = false;
    EXPECT_TRUE(ContactMgr::isSupported());
    EXPECT_EQ(ext.asked, 1);
    ContactMgr::resetInstance();
    EXPECT_FALSE(ContactMgr::isSupported());
    EXPECT_EQ(ext.asked, 2);
    // The plug-in is a local of this test and TearDown does not clear the support context, so it
    // is cleared here.
    ContactMgr::setSupportContext(nullptr);
}

}  // namespace
}  // namespace game::testing
