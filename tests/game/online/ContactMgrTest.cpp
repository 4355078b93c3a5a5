// The helper plug-in wrapper: each operation reaches the plug-in, and without a context none
// does anything.
#include <fstream>

#include "OnlineFixture.h"
#include "engine/device/DesktopHelper.h"
#include "game/ContactMgr.h"

namespace game::testing {
namespace {

class ContactMgrTest : public OnlineFixture {
  protected:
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
    ContactMgr::resetInstance();

    std::vector<std::string> lines;
    engine::device::DesktopHelper helper(queue, overlays, (_dir / "share").string(),
                                         [&](const std::string& l) { lines.push_back(l); });
    ContactMgr::setNativeContext(&helper);
    auto& c = ContactMgr::getInstance();
    EXPECT_EQ(c.toastMsg("Saved"), "OK");
    EXPECT_EQ(helper.toastText(), "Saved");
    auto photo = _dir / "photo.jpg";
    std::ofstream(photo) << "jpeg";
    EXPECT_EQ(c.mediaScan(photo.string()), "OK");
    EXPECT_EQ(c.shareImage(photo.string(), "SHARE"), "OK");
    EXPECT_EQ(lines, std::vector<std::string>{"share " + (_dir / "share" / "photo.jpg").string()});
    EXPECT_THROW(ContactMgr(), std::logic_error);
    c.dispose();
    EXPECT_FALSE(c.toastMsg("again").has_value());
}

}  // namespace
}  // namespace game::testing
