/*
 * Runs the real start-up of Main with a fake device id, fake server replies and counted frames.
 * The path goes from the logo through the device id, the game root, the version check and the
 * registration to the title, and after a tap through the game information and the wait for an ad
 * to the street. A reply can only be given once its request has been posted, so the tests move
 * time and answers forward in that order. Other tests cover the id rules, language and stage
 * choice, the back key and the pause of the music.
 */
#include "game/screens/Intro.h"
#include "game/ui/LoadingObj.h"
#include "game/ui/PopExit.h"
#include "game/ui/TopInter.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {
namespace {

using ui::PopMsg;

class StartupTest : public ShellFixture {
  protected:
    // Builds a new Main and starts it. The device id is asked for during this call, so set
    // deviceId.immediate first to have the id at once, or call deviceId.give later.
    void start(const std::string& locale = "en_US") {
        Main::Services s;
        s.stage = &harness().stage();
        s.deviceId = &deviceId;
        s.localeName = locale;
        s.versionText = "1.0.0";
        s.quit = [this] { ++quits; };
        s.gcHint = [this] { ++gcHints; };
        s.keepAwake = [this](bool on) { awake = on; };
        _main = std::make_unique<Main>(s);
        _main->start();
    }
    // The order is fixed: the answer to the version check is what makes the game post new_user_db,
    // and answering a request that was not posted fails the test.
    void registerReply(const std::string& newUser = "FALSE") {
        transport.answer("version", {{"version", 1}, {"full_banner_prob", 0.5}});
        transport.answer("new_user_db", {{"custno", "9"}, {"newUser", newUser}, {"token", "tk"}});
    }
    void tapTitle() { harness().tap(100, 300); }
    nlohmann::json gameInfo() {
        // Plain values of a player with nothing pending; the 12 rubies are looked up later to
        // prove that the reply reached DataMgr.
        return {{"svrtime", 100},  {"uploadCnt", 0},   {"heart_cnt", 0}, {"like_cnt", 0},
                {"king", nullptr}, {"king_reward", 0}, {"userruby", 12}, {"upgold", 0},
                {"upheart", 0},    {"remad", 0}};
    }
    int gcHints = 0;
    bool awake = false;
};

TEST_F(StartupTest, TimelineFromTheLogoToTheStreet) {
    deviceId.immediate = true;
    start();
    EXPECT_TRUE(_main->logoShown());
    EXPECT_EQ(_main->game(), nullptr);
    EXPECT_EQ(Main::AD_ID, "device-ad-id");
    EXPECT_DOUBLE_EQ(Main::GAME_VERSION, 1.0);
    // Each step stops one frame short and then takes the last one, which pins the moment exactly:
    // 5 + 1 frames are 0.1 s.
    frames(5);
    EXPECT_EQ(_main->game(), nullptr);
    frames(1);  // 0.1 s after the id
    ASSERT_NE(_main->game(), nullptr);
    EXPECT_TRUE(awake);
    Game& g = *_main->game();
    // The logo lies over the root.
    EXPECT_GT(harness().stage().getChildIndex(_main->logo()), harness().stage().getChildIndex(&g));
    // The logo time runs from the start: the 6 frames so far and these 17 + 1 make 24 frames, or
    // 0.4 s.
    frames(17);
    EXPECT_TRUE(transport.requests.empty());
    frames(1);  // 0.4 s of logo
    ASSERT_EQ(transport.flags(), std::vector<std::string>{"version"});
    EXPECT_TRUE(g.loading().mkShown());
    frames(17);
    EXPECT_TRUE(_main->logoShown());
    EXPECT_FALSE(g.intro()->initialized());
    frames(1);  // 0.3 s after the request
    EXPECT_FALSE(_main->logoShown());
    EXPECT_TRUE(g.intro()->initialized());
    EXPECT_EQ(gcHints, 1);
    EXPECT_EQ(sound().playingList(), std::vector<int>{manager::SoundMgr::BGM0});
    // The save files wait for the registration.
    EXPECT_FALSE(g.intro()->savesLoaded());
    // Before the registration a tap on the title must not ask for the game information.
    tapTitle();
    EXPECT_EQ(transport.last("game_info"), nullptr);
    registerReply();
    EXPECT_TRUE(g.intro()->savesLoaded());
    EXPECT_FALSE(g.loading().mkShown());
    tapTitle();
    ASSERT_NE(transport.last("game_info"), nullptr);
    EXPECT_TRUE(g.loading().mkShown());
    EXPECT_TRUE(g.topInter().drawn());
    EXPECT_FALSE(g.topInter().visible());
    EXPECT_TRUE(manager::AniMgr::getInstance().isLoaded(manager::AniMgr::CHAR));
    // A second tap during the request must not post it again; the list of flags below would show a
    // double.
    tapTitle();
    EXPECT_EQ(transport.flags(), (std::vector<std::string>{"version", "new_user_db", "game_info"}));
    transport.answer("game_info", gameInfo());
    EXPECT_EQ(manager::DataMgr::getInstance().getRuby(), 12);
    frames(29);
    EXPECT_TRUE(g.loading().mkShown());
    frames(1);  // 0.5 s after the deciding check
    EXPECT_FALSE(g.loading().mkShown());
    EXPECT_TRUE(g.loading().interloadShown());
    // The loading picture covers the change of screen, which has happened when these 24 frames are
    // over.
    frames(24);
    EXPECT_TRUE(traced("nav introToStreet"));
    EXPECT_EQ(g.nowScreen(), "Street");
    EXPECT_EQ(g.screen("intro"), nullptr);
    EXPECT_EQ(sound().playingList(), std::vector<int>{manager::SoundMgr::BGM4});
    // The top bar shows from the first visit of the street.
    EXPECT_TRUE(g.topInter().visible());
    // The whole trace is compared, so an extra or reordered request, navigation or popup fails
    // here.
    const std::vector<std::string> expected = {
        "net > version",   "net < version TRUE",   "net > new_user_db", "net < new_user_db TRUE",
        "net > game_info", "net < game_info TRUE", "nav introToStreet", "popup topInter"};
    EXPECT_EQ(trace, expected);
}

TEST_F(StartupTest, ALateIdStartsTheRoot0_1sAfterAndAsksAtOnce) {
    start();
    // Well past the 0.4 s of logo, so once the id arrives only the 0.1 s before the root is left
    // and the version check goes out with it.
    wait(2);
    EXPECT_EQ(_main->game(), nullptr);
    EXPECT_TRUE(transport.requests.empty());
    deviceId.give(std::string("late"));
    frames(5);
    EXPECT_EQ(_main->game(), nullptr);
    frames(1);
    ASSERT_NE(_main->game(), nullptr);
    EXPECT_EQ(transport.flags(), std::vector<std::string>{"version"});
    EXPECT_EQ(transport.requests[0].body["value"]["adid"], "late");
}

TEST_F(StartupTest, TheFirstIdIsKeptForever) {
    start();
    // A device without an id gets a made-up one: "none" followed by digits.
    deviceId.give(std::nullopt);
    std::string first = Main::AD_ID;
    ASSERT_EQ(first.rfind("none", 0), 0u);
    // Four letters and at most 16 digits.
    EXPECT_LE(first.size(), 20u);
    for (char c : first.substr(4)) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)));
    // Next run: neither a real id nor a null one replaces it.
    for (std::optional<std::string> answer :
         {std::optional<std::string>("real-id"), std::optional<std::string>()}) {
        _main.reset();
        // Cleared along with the old Main, so the first id can only return from where the earlier
        // run kept it.
        Main::AD_ID.clear();
        start();
        deviceId.give(answer);
        EXPECT_EQ(Main::AD_ID, first);
    }
}

TEST_F(StartupTest, RandomIdsTakeAtMostSixteenDigits) {
    // The digits after the decimal point are used: 0.5 gives "5", a fraction of 17 digits is cut
    // to 16, and 0 has none to give.
    EXPECT_EQ(Main::randomAdId(0.5), "none5");
    EXPECT_EQ(Main::randomAdId(0.12345678901234567), "none1234567890123456");
    EXPECT_EQ(Main::randomAdId(0), "none");
}

TEST_F(StartupTest, LanguageFromTheLocaleName) {
    // "ja_ko" gives "ko", so Korean wins when both appear and is found anywhere in the name. A
    // name with neither falls back to English.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ko_KR", "ko"}, {"ja_JP", "ja"}, {"en_US", "en"}, {"ja_ko", "ko"},
        {"fr_FR", "en"}, {"", "en"},      {"C", "en"}};
    for (const auto& [locale, lang] : cases) EXPECT_EQ(Main::langFrom(locale), lang) << locale;
}

TEST_F(StartupTest, StageShapes) {
    // Android keeps 480 whatever the ratio. On iOS the squarer screens get a wider stage, and
    // safeWidth is half of what exceeds 480: (600 - 480) / 2 = 60 and (532 - 480) / 2 = 26.
    EXPECT_EQ(Main::stageFor("android", 1.2).width, 480);
    EXPECT_EQ(Main::stageFor("ios", 16.0 / 9).width, 480);
    EXPECT_EQ(Main::stageFor("ios", 4.0 / 3).width, 600);
    EXPECT_EQ(Main::stageFor("ios", 4.0 / 3).safeWidth, 60);
    EXPECT_EQ(Main::stageFor("ios", 1.5).width, 532);
    EXPECT_EQ(Main::stageFor("ios", 1.5).safeWidth, 26);
    EXPECT_STREQ(Main::logoFor("android", 1.5), "logo");
    EXPECT_STREQ(Main::logoFor("ios", 16.0 / 9), "logo169");
    EXPECT_STREQ(Main::logoFor("ios", 4.0 / 3), "logo43");
    EXPECT_STREQ(Main::logoFor("ios", 1.5), "logo32");
}

TEST_F(StartupTest, JapaneseTitleWithTheEnglishPromptAndTheVersionText) {
    manager::LangSetting::set(manager::Lang::JA);
    deviceId.immediate = true;
    start("ja_JP");
    wait(1);
    auto* intro = _main->game()->intro();
    // The title has a Japanese frame, number 2, while the prompt stays on the English number 1.
    EXPECT_EQ(intro->title()->frame().name, "title0002");
    EXPECT_EQ(intro->prompt()->frame().name, "touchStart0001");
    EXPECT_EQ(intro->versionText()->text(), "Ver. WYB1");
}

TEST_F(StartupTest, ThePromptPulses) {
    deviceId.immediate = true;
    start();
    wait(1);
    auto* intro = _main->game()->intro();
    // The size at this moment is not fixed, so the test asks for a change within 5 frames and for
    // limits of 0.9 and 1.1, not for exact values.
    float s0 = intro->prompt()->scaleX();
    frames(5);
    EXPECT_NE(intro->prompt()->scaleX(), s0);
    EXPECT_LE(intro->prompt()->scaleX(), 1.1f);
    EXPECT_GE(intro->prompt()->scaleX(), 0.9f);
}

// One row of the ad test: whether ads are on, whether a video is ready, and when the loading cover
// must go.
struct AdWait {
    bool adFlag;
    bool ready;
    int framesToLeave;  // after the game information arrived
};

TEST_F(StartupTest, AdWaitBeforeTheStreet) {
    // The first check comes with the game information and the cover goes 30 frames after the
    // deciding one. Without a video, six more checks follow 30 frames apart: 6 * 30 + 30 = 210
    // frames and 7 checks in all.
    for (const AdWait& c :
         {AdWait{false, false, 30}, AdWait{true, true, 30}, AdWait{true, false, 6 * 30 + 30}}) {
        SCOPED_TRACE(c.framesToLeave);
        // Each row needs a new start, so the fixture is taken down and set up by hand; gtest's own
        // TearDown then closes the last row.
        TearDown();
        SetUp();
        // Set after SetUp, which puts adFlag back to true. The fakes are members and keep their
        // values between rows, so video is given in each row.
        Main::adFlag = c.adFlag;
        adOru.video = c.ready;
        deviceId.immediate = true;
        start();
        wait(1);
        registerReply();
        tapTitle();
        transport.answer("game_info", gameInfo());
        frames(c.framesToLeave - 1);
        EXPECT_TRUE(PopMsg::loadingShown());
        frames(1);
        EXPECT_FALSE(PopMsg::loadingShown());
        // One check is enough when a video is ready or ads are off; otherwise the checks run out
        // at seven.
        EXPECT_EQ(_main->game()->intro()->adChecks(), c.ready || !c.adFlag ? 1 : 7);
    }
}

TEST_F(StartupTest, ARefusedGameInfoQuitsThroughTheNetworkMessage) {
    deviceId.immediate = true;
    start();
    wait(1);
    registerReply();
    tapTitle();
    // A refusal still carries a full result, so it is the errcode alone that leads to the message
    // and, after its OK, to the quit.
    transport.answer("game_info", gameInfo(), "E0100");
    EXPECT_EQ(msg().key(), "network_err_exit");
    wait(0.5);
    msg().tapOk();
    EXPECT_EQ(quits, 1);
}

TEST_F(StartupTest, ANewAccountStartsFromFreshProgressWhateverTheOrder) {
    // Progress of an earlier account on this device.
    auto& data = manager::DataMgr::getInstance();
    data.incGold(5000, false);
    data.saveBasicLocal();
    _storage->waitIdle();
    // From here on the 5000 gold exists only in the save file, as it would after a restart.
    manager::DataMgr::resetInstance();
    deviceId.immediate = true;
    start();
    wait(1);
    // The reply says the account is new, so the old progress must not come back through the load
    // of the save files.
    registerReply("TRUE");
    _storage->waitIdle();
    EXPECT_EQ(manager::DataMgr::getInstance().getGold(), 0);
    // A later save is kept.
    manager::DataMgr::getInstance().incGold(30, false);
    manager::DataMgr::getInstance().saveBasicLocal();
    _storage->waitIdle();
    // Read back through a new instance: 30 proves that the later save reached the file and that
    // clearing the old progress did not overtake it.
    manager::DataMgr::resetInstance();
    manager::DataMgr::getInstance().init();
    EXPECT_EQ(manager::DataMgr::getInstance().getGold(), 30);
}

TEST_F(StartupTest, BackKeyBeforeTheRootKeepsItsDefaultAfterItOpensTheQuestionOnce) {
    start();
    // False means the key was not handled, since there is no game yet to show the question.
    EXPECT_FALSE(_main->onBackKey());
    deviceId.give(std::string("x"));
    frames(6);
    ASSERT_NE(_main->game(), nullptr);
    auto& exit = _main->game()->popExit();
    EXPECT_TRUE(_main->onBackKey());
    EXPECT_TRUE(exit.isOpen());
    // Counted so that the second key press can be shown to add no second set of parts.
    int parts = exit.numChildren();
    EXPECT_TRUE(traced("popup exit"));
    EXPECT_TRUE(_main->onBackKey());
    EXPECT_EQ(exit.numChildren(), parts);
    EXPECT_EQ(exit.question(), "Do you want to exit the game?");
    exit.tapNo();
    EXPECT_FALSE(exit.isOpen());
    EXPECT_EQ(exit.numChildren(), 0);
    EXPECT_EQ(_main->game()->nowScreen(), "Intro");
}

TEST_F(StartupTest, ExitQuestionWorksAboveTheNetworkCover) {
    deviceId.immediate = true;
    start();
    // Past the 0.4 s of logo, so the version check is out, still unanswered, and its cover lies
    // over the screen.
    wait(0.5);
    ASSERT_TRUE(PopMsg::loadingShown());
    _main->onBackKey();
    wait(0.4);
    auto* no = _main->game()->popExit().noBtn();
    auto r = no->getBounds(nullptr);
    // A real tap through the stage at the middle of the button, so a cover that took the touch
    // would make this fail.
    harness().tap(r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_FALSE(_main->game()->popExit().isOpen());
    _main->onBackKey();
    wait(0.4);
    auto* yes = _main->game()->popExit().yesBtn();
    r = yes->getBounds(nullptr);
    harness().tap(r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_EQ(quits, 1);
}

TEST_F(StartupTest, DeactivationPausesTheMusicAndActivationResumesIt) {
    deviceId.immediate = true;
    start();
    wait(1);
    EXPECT_EQ(sound().audibleMusics(), std::vector<int>{manager::SoundMgr::BGM0});
    _main->onDeactivate();
    EXPECT_FALSE(awake);
    EXPECT_TRUE(sound().audibleMusics().empty());
    // Two deactivations are undone by one activation, and the extra activation further down must
    // not start a second copy of the music.
    _main->onDeactivate();
    _main->onActivate();
    EXPECT_TRUE(awake);
    EXPECT_EQ(sound().audibleMusics(), std::vector<int>{manager::SoundMgr::BGM0});
    _main->onActivate();
    EXPECT_EQ(sound().audibleMusics(), std::vector<int>{manager::SoundMgr::BGM0});
}

}  // namespace
}  // namespace game::testing
