/*
 * Saves and shares pictures through SaveMgr, with a fake helper in place of the device that writes
 * down each call. A save should write the file, show a toast and ask for a media scan; a share
 * does all that first and then passes the file on. The log's order and length show which steps
 * ran.
 */
#include <filesystem>

#include "engine/device/HelperPlugin.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {
namespace {

using manager::SaveMgr;

class FakeHelper : public engine::device::HelperPlugin {
  public:
    std::string toastMsg(const std::string& t) override {
        log.push_back("toast " + t);
        return "";
    }
    std::string mediaScan(const std::string& p) override {
        log.push_back("scan " + p);
        return "";
    }
    std::string shareImage(const std::string& p, const std::string& title, const std::string&,
                           const std::string&) override {
        // Only the file name is kept, so the tests do not depend on the folder the share is given.
        log.push_back("share " + std::filesystem::path(p).filename().string() + " " + title);
        return "";
    }
    std::vector<std::string> log;
};

class PhotoTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        _storage->setPhotoDir(_dir / "photos");
        SaveMgr::getInstance().setHelper(&helper);
    }
    void TearDown() override {
        // The manager is shared and holds a pointer to this fixture's member, so it has to let go
        // before the fixture is destroyed.
        SaveMgr::getInstance().setHelper(nullptr);
        ShellFixture::TearDown();
    }
    FakeHelper helper;
    engine::media::Bitmap picture{8, 8, 0x3080C0FF};
};

TEST_F(PhotoTest, SavesAJpegOfThePhotoFolderAndAnnouncesIt) {
    auto& save = SaveMgr::getInstance();
    // The device path is what callers see and get back; the file itself lands in the test's own
    // photo folder under the same name.
    EXPECT_EQ(save.saveFileImage(picture, "/sdcard/TAVO_LUMI/FOOD_1.jpg"),
              "/sdcard/TAVO_LUMI/FOOD_1.jpg");
    EXPECT_TRUE(std::filesystem::exists(_dir / "photos" / "FOOD_1.jpg"));
    EXPECT_EQ(helper.log,
              (std::vector<std::string>{"toast File saved! /sdcard/TAVO_LUMI/FOOD_1.jpg",
                                        "scan /sdcard/TAVO_LUMI/FOOD_1.jpg"}));
    // A name that leaves the folder is refused whole.
    helper.log.clear();
    // Three ways out of the folder: climbing up with dots, another root, and a subfolder. Each one
    // returns an empty path.
    for (const char* bad :
         {"/sdcard/TAVO_LUMI/../x.jpg", "/tmp/x.jpg", "/sdcard/TAVO_LUMI/a/b.jpg"})
        EXPECT_EQ(save.saveFileImage(picture, bad), "") << bad;
    EXPECT_EQ(helper.log.front(), "toast File save failed!");
    // The message follows the language at the time of the call, and the Korean one also names the
    // path.
    Main::LANG = "ko";
    helper.log.clear();
    save.saveFileImage(picture, "/tmp/x.jpg");
    EXPECT_EQ(helper.log.front(), "toast 파일 저장 실패! /tmp/x.jpg");
}

TEST_F(PhotoTest, ASharePassesThroughASaveAndIOSSavesNothing) {
    auto& save = SaveMgr::getInstance();
    save.shareImage(picture, "/sdcard/TAVO_LUMI/FOOD_2.jpg");
    // Toast and scan from the save, then the share. When the save is refused below, the failure
    // toast is all there is.
    ASSERT_EQ(helper.log.size(), 3u);
    EXPECT_EQ(helper.log[2], "share FOOD_2.jpg SHARE");
    helper.log.clear();
    save.shareImage(picture, "/elsewhere/FOOD_3.jpg");
    EXPECT_EQ(helper.log, (std::vector<std::string>{"toast File save failed!"}));
    // On iOS the helper is not called and no file is written; the share goes to the iOS log.
    Main::PLATFORM = Main::IOS;
    helper.log.clear();
    EXPECT_EQ(save.saveFileImage(picture, "/sdcard/TAVO_LUMI/FOOD_4.jpg"), "");
    save.shareImage(picture, "/sdcard/TAVO_LUMI/FOOD_5.jpg");
    EXPECT_TRUE(helper.log.empty());
    EXPECT_FALSE(std::filesystem::exists(_dir / "photos" / "FOOD_4.jpg"));
    EXPECT_EQ(save.iosLog().back(), "share Tavo Lumi!");
}

}  // namespace
}  // namespace game::testing
