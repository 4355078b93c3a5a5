/*
 * Checks the sound manager and the asset store through the fixture. The sound tests compare what
 * the manager reports with what the audio system below it really plays, and reload the settings
 * from the option file through a second instance. The asset tests fetch atlases, pictures and xml
 * files, free them by group name and look at what stays resident. Ownership decides most of these
 * results, so the order in which a test takes and drops its shared pointers is part of the check.
 */
#include "engine/display/Sprite.h"
#include "game/AssetEmbeds_1x.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {
namespace {

using manager::SoundMgr;

class SoundMgrTest : public ShellFixture {};

TEST_F(SoundMgrTest, SettingsComeFromTheOptionFileAndAreSavedWhenChanged) {
    sound().init();
    EXPECT_EQ(sound().mVolume(), 1);
    EXPECT_EQ(sound().sVolume(), 1);
    sound().setSVolume(0);
    sound().setMVolume(5);  // anything but 1 is off
    // The settings must be on disk before the instance is dropped; the new one can only learn them
    // from the file.
    _storage->waitIdle();
    SoundMgr::resetInstance();
    // A fresh instance has no audio system, so it is given the fixture's again before init.
    sound().setSystem(_sound.get());
    sound().init();
    EXPECT_EQ(sound().sVolume(), 0);
    EXPECT_EQ(sound().mVolume(), 0);
    // With effects off, playSound returns a handle that tests as false.
    EXPECT_FALSE(sound().playSound(manager::SOUND_BTN_CLICK));
}

TEST_F(SoundMgrTest, MusicOffIsSilentAndTurningItOnRestartsTheScreensMusic) {
    sound().init();
    sound().setMVolume(0);
    // Asked for while music is off, the track is silent but remembered; switching the setting to 1
    // makes it heard without another playMusic.
    sound().playMusic(SoundMgr::BGM0);
    EXPECT_TRUE(sound().audibleMusics().empty());
    sound().setMVolume(1);
    EXPECT_EQ(sound().audibleMusics(), std::vector<int>{SoundMgr::BGM0});
}

TEST_F(SoundMgrTest, PauseAndResumeKeepOneCopyAndTheSetting) {
    sound().init();
    sound().playMusic(SoundMgr::BGM4);
    sound().continueSound();  // without a pause: nothing
    EXPECT_EQ(sound().audibleMusics(), std::vector<int>{SoundMgr::BGM4});
    sound().pauseSound();
    // Pauses do not add up: two of them are ended by the single continueSound below.
    sound().pauseSound();
    sound().playMusic(SoundMgr::BGM3);  // heard only after the resume
    EXPECT_TRUE(sound().audibleMusics().empty());
    sound().continueSound();
    // The track from before the pause comes first, the one asked for during the pause after it.
    EXPECT_EQ(sound().audibleMusics(), (std::vector<int>{SoundMgr::BGM4, SoundMgr::BGM3}));
    EXPECT_EQ(sound().mVolume(), 1);
    // Asked of the audio system itself, which would count a third channel if the resume had
    // started a second copy of a track.
    EXPECT_EQ(_sound->playingCount(), 2);
    sound().stopAll();
    EXPECT_TRUE(sound().playingList().empty());
    EXPECT_EQ(_sound->playingCount(), 0);
}

TEST_F(SoundMgrTest, EffectsPlayOverlappingChannels) {
    sound().init();
    auto a = sound().playSound(manager::SOUND_COIN);
    auto b = sound().playSound(manager::SOUND_COIN, 999);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    // Different ids show that the second coin did not reuse or replace the channel of the first.
    EXPECT_NE(a.id(), b.id());
}

class AssetsTest : public ShellFixture {};

TEST_F(AssetsTest, TheTableNamesEveryEmbeddedAsset) {
    // An exact count, so adding or removing an embedded asset means changing this number too.
    EXPECT_EQ(AssetEmbeds_1x::entries().size(), 204u);
    for (const char* n :
         {"Verdana", "logo32", "AtlasTextureLumi2", "AtlasTextureLumiXml2", "AtlasTextureHouse",
          "AtlasTextureHouseXml", "AtlasTextureCookXml12", "AtlasTextureDecoFood11", "CharTextureS",
          "ParticleConfigWash2", "Wall24", "Floor25", "BitmapImg1", "AtlasTextureContestXml",
          "AtlasTextureQuest", "AtlasTextureQuestXml"})
        EXPECT_NE(AssetEmbeds_1x::find(n), nullptr) << n;
}

TEST_F(AssetsTest, GroupsFreeTheirAtlasesAndGettersRebuildThem) {
    auto popup = Assets::getPopup();
    // The second call gives the same object, so the atlas is kept and not built twice.
    EXPECT_EQ(Assets::getPopup(), popup);
    EXPECT_TRUE(popup->has("popBgS0000"));
    for (int n : {0, 4, 12}) Assets::getAtlasCook(n);
    Assets::getAtlasTable();
    Assets::getAtlasCut();
    Assets::getAtlasDeco();
    Assets::getAtlasDecoFood(2);
    auto game = Assets::getAtlas();
    // Groups are named in lower case, resident atlases with a capital and their number:
    // getAtlasCook(4) is "Cook4".
    Assets::removeTextureAtlas("cut");
    EXPECT_FALSE(Assets::isResident("Cut"));
    EXPECT_TRUE(Assets::isResident("Cook4"));
    // Built again so that the next step can show "cook" freeing it too. That group takes the cook
    // atlases, the table and the cut atlas, but leaves the decoration alone.
    Assets::getAtlasCut();
    Assets::removeTextureAtlas("cook");
    // Freeing a group that is already gone must do no harm.
    Assets::removeTextureAtlas("cook");
    for (const char* a : {"Cook0", "Cook4", "Cook12", "Table", "Cut"})
        EXPECT_FALSE(Assets::isResident(a)) << a;
    EXPECT_TRUE(Assets::isResident("Deco"));
    Assets::removeTextureAtlas("deco");
    EXPECT_FALSE(Assets::isResident("DecoFood2"));
    // Neither "game" nor an unknown name may drop the main and popup atlases: the getters still
    // return the same objects.
    Assets::removeTextureAtlas("game");
    Assets::removeTextureAtlas("nothing");
    EXPECT_EQ(Assets::getAtlas(), game);
    EXPECT_EQ(Assets::getPopup(), popup);
}

TEST_F(AssetsTest, FreeingAGroupLetsGoOfPicturesNothingElseHolds) {
    auto shown = Assets::getBitmap("AtlasTextureIntro");
    // The results of these two calls are dropped at once, so nothing outside Assets holds the
    // pictures when the group is freed.
    Assets::getBitmap("AtlasTexturePopup");
    Assets::getTexture("AtlasTextureGame");
    auto held = Assets::getTexture("CharTextureT");
    auto stage = std::make_shared<engine::display::Sprite>();
    stage->addChild(shown);
    shown.reset();  // only the display list holds it now
    Assets::removeTextureAtlas("street");
    EXPECT_TRUE(Assets::isPictureResident("AtlasTextureIntro"));  // still shown
    EXPECT_TRUE(Assets::isPictureResident("CharTextureT"));       // still held
    EXPECT_FALSE(Assets::isPictureResident("AtlasTexturePopup"));
    EXPECT_FALSE(Assets::isPictureResident("AtlasTextureGame"));
    stage->removeChildren();
    held.reset();
    // The last outside holders are gone now, and a different group name sweeps the pictures up as
    // well.
    Assets::removeTextureAtlas("game");
    EXPECT_FALSE(Assets::isPictureResident("AtlasTextureIntro"));
    EXPECT_FALSE(Assets::isPictureResident("CharTextureT"));
    // Asked again, they come back.
    EXPECT_TRUE(Assets::getTexture("AtlasTextureGame"));
}

TEST_F(AssetsTest, LocalizedButtonFrames) {
    const std::vector<std::pair<manager::Lang, std::string>> cases = {
        {manager::Lang::KO, "okBtn0000"},
        {manager::Lang::EN, "okBtn0001"},
        {manager::Lang::JA, "okBtn0002"}};
    // The frame number follows the language: 0 for Korean, 1 for English, 2 for Japanese, padded
    // to four digits. Each frame must also exist in the popup atlas.
    for (const auto& [lang, frame] : cases) {
        manager::LangSetting::set(lang);
        EXPECT_EQ(Assets::langFrame("okBtn"), frame);
        EXPECT_TRUE(Assets::getPopup()->has(frame));
    }
}

TEST_F(AssetsTest, TheHeroineIsBuiltOnceFromTheCharacterSet) {
    auto& ani = manager::AniMgr::getInstance();
    ani.initData(manager::AniMgr::CHAR);
    ASSERT_NE(ani.getFactory(manager::AniMgr::CHAR), nullptr);
    EXPECT_TRUE(ani.getFactory(manager::AniMgr::CHAR)->hasArmature("lumi"));
    auto lumi = ani.getChar();
    ASSERT_NE(lumi, nullptr);
    // Asking again returns the same figure.
    EXPECT_EQ(ani.getChar(), lumi);
    // Checked after the figure is built, so that parts it could not find would be listed.
    EXPECT_TRUE(ani.getFactory(manager::AniMgr::CHAR)->missing().empty());
    ani.removeData(manager::AniMgr::STREET);  // not loaded: nothing
    EXPECT_EQ(ani.getFactory(7), nullptr);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(AssetsTest, SinglePicturesAndXmlFiles) {
    // Atlas pictures read as single pictures too; unknown names and missing files give nothing.
    auto bmp = Assets::getBitmap2("AtlasTexturePopup");
    ASSERT_TRUE(bmp);
    EXPECT_GT(bmp->width(), 0);
    EXPECT_NE(Assets::getTexture("AtlasTexturePopup"), nullptr);
    EXPECT_EQ(Assets::getTexture("AtlasTexturePopup"), Assets::getTexture("AtlasTexturePopup"));
    EXPECT_EQ(Assets::getBitmap("AtlasTexturePopup"), Assets::getBitmap("AtlasTexturePopup"));
    EXPECT_FALSE(Assets::getBitmap2("nothing"));
    // The name is in the asset table, but it is no picture, so there is no texture for it.
    EXPECT_EQ(Assets::getTexture("Verdana"), nullptr);
    auto xml = Assets::getXml("CharTextureS");
    ASSERT_TRUE(xml);
    EXPECT_NE(xml->find("lumi"), std::string::npos);
    // This name has a picture but no xml file.
    EXPECT_FALSE(Assets::getXml("AtlasTextureIntro"));
}

}  // namespace
}  // namespace game::testing
