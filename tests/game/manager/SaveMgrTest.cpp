/*
 * Checks the layout of the local save files and what happens when one is missing, cut short or
 * damaged. SaveMgr writes a sequence of integers, texts and trees, and reads it back into a
 * template whose items give the expected types. A failed read returns false and leaves the
 * template as it was, and DataMgr then falls back to its defaults. Files are compared or replaced
 * as raw bytes through the fixture, so writer and reader are tested apart from each other.
 */
#include "engine/storage/Amf3.h"
#include "game/manager/OptionSaveObj.h"
#include "game/manager/SaveMgr.h"
#include "tests/game/manager/ManagerFixture.h"

namespace game::manager::testing {
namespace {

using engine::storage::Object;
using engine::storage::Value;
using Bytes = std::vector<uint8_t>;

class SaveMgrTest : public ManagerFixture {};

TEST_F(SaveMgrTest, KingFileIsOneBigEndianInteger) {
    DataMgr::getInstance().saveDayKingData(1234);
    // 1234 is 4 * 256 + 210, or 0x04D2, stored with the highest byte first.
    EXPECT_EQ(fileBytes(SaveMgr::FILE_KING), (Bytes{0x00, 0x00, 0x04, 0xD2}));
    restart();
    DataMgr::getInstance().init();
    EXPECT_EQ(DataMgr::getInstance().getLastKing(), 1234);
}

TEST_F(SaveMgrTest, OptionFileGoldenBytes) {
    SaveMgr::getInstance().saveOptionLocal(1, 1);
    // The two byte strings differ only in which member comes first. The writer promises no order,
    // so either is accepted, and both are 20 bytes long.
    const Bytes a = {0x0A, 0x0B, 0x01, 0x0B, 's', 'o', 'u', 'n',  'd',  0x04,
                     0x01, 0x0B, 'm',  'u',  's', 'i', 'c', 0x04, 0x01, 0x01};
    Bytes b = {0x0A, 0x0B, 0x01, 0x0B, 'm', 'u', 's', 'i',  'c',  0x04,
               0x01, 0x0B, 's',  'o',  'u', 'n', 'd', 0x04, 0x01, 0x01};
    const Bytes got = fileBytes(SaveMgr::FILE_OPTION);
    EXPECT_EQ(got.size(), 20u);
    EXPECT_TRUE(got == a || got == b);
    // Either order reads back.
    writeBytes(SaveMgr::FILE_OPTION, b);
    auto opt = SaveMgr::getInstance().loadOptionLocal();
    ASSERT_TRUE(opt);
    EXPECT_EQ(OptionSaveObj::fromValue(*opt)->music, 1);

    // Unequal values, so that swapping sound and music would show.
    SaveMgr::getInstance().saveOptionLocal(0, 1);
    auto off = OptionSaveObj::fromValue(*SaveMgr::getInstance().loadOptionLocal());
    EXPECT_EQ(off->sound, 0);
    EXPECT_EQ(off->music, 1);
}

TEST_F(SaveMgrTest, SequenceOfIntegerTextAndTree) {
    SaveMgr& s = SaveMgr::getInstance();
    Value tree{Object{}};
    tree.set("a", 1);
    // The third item is empty. The template below has only three entries and still reads the tree
    // in third place, so an empty item must add no bytes to the file.
    ASSERT_TRUE(s.saveLocalFile("seq", {int32_t{-2}, std::string("타보"), SaveMgr::Item{}, tree}));
    const Bytes bytes = fileBytes("seq");
    // Four bytes of integer, two of text length and six of text come before the tree.
    ASSERT_GE(bytes.size(), 12u);
    // -2 as a 32-bit integer, then the length 6: the text has two letters of three UTF-8 bytes
    // each. The length counts bytes, not letters.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{0xFF, 0xFF, 0xFF, 0xFE, 0x00, 0x06}));
    std::vector<SaveMgr::Item> tmpl{int32_t{0}, std::string(), Value(Object{})};
    ASSERT_TRUE(s.loadLocalFile("seq", tmpl));
    EXPECT_EQ(std::get<int32_t>(tmpl[0]), -2);
    EXPECT_EQ(std::get<std::string>(tmpl[1]), "타보");
    EXPECT_EQ(std::get<Value>(tmpl[2]), tree);
    // 70000 is more than a two-byte length can express (65535). The save must fail before a file
    // is created, not leave a cut one.
    EXPECT_FALSE(s.saveLocalFile("long", {std::string(70000, 'x')}));
    EXPECT_FALSE(fileExists("long"));
}

TEST_F(SaveMgrTest, MissingShortOrDamagedFilesReadAsAbsent) {
    SaveMgr& s = SaveMgr::getInstance();
    // The 7 is a marker: it must still be there after each failed read, so callers can put
    // defaults into the template.
    std::vector<SaveMgr::Item> tmpl{int32_t{7}};
    EXPECT_FALSE(s.loadLocalFile(SaveMgr::FILE_KING, tmpl));
    EXPECT_EQ(std::get<int32_t>(tmpl[0]), 7);

    // Three bytes where the integer needs four. No partial value may reach the template.
    writeBytes(SaveMgr::FILE_KING, {0x00, 0x00, 0x04});  // ends early
    EXPECT_FALSE(s.loadLocalFile(SaveMgr::FILE_KING, tmpl));
    EXPECT_EQ(std::get<int32_t>(tmpl[0]), 7);
    // The first case has no bytes at all: an empty file is a failed read, not an empty tree.
    const Bytes trees[] = {{}, {0x11}, {0x0A, 0x0B, 0x01, 0x03, 'a'}};
    for (const auto& bytes : trees) {
        writeBytes("f", bytes);
        std::vector<SaveMgr::Item> t{Value(Object{})};
        EXPECT_FALSE(s.loadLocalFile("f", t));
        EXPECT_EQ(std::get<Value>(t[0]), Value(Object{}));
    }
    writeBytes(SaveMgr::FILE_OPTION, {0x0A, 0x0B});
    EXPECT_FALSE(s.loadOptionLocal());
    // A damaged data file gives the defaults, not a crash.
    writeBytes(SaveMgr::FILE_DATA, {0x0A, 0x0B, 0x01, 0x09, 'g', 'o', 'l', 'd', 0x04});
    DataMgr::getInstance().init();
    EXPECT_EQ(DataMgr::getInstance().getGold(), 0);
    EXPECT_EQ(DataMgr::getInstance().getNick(), "Tavo");
}

// One extra byte after a valid record is enough for a refusal, so the reader must check that it
// has used up the whole file.
TEST_F(SaveMgrTest, BytesAfterTheLastValueMakeTheFileDamaged) {
    SaveMgr::getInstance().saveOptionLocal(1, 0);
    Bytes bytes = fileBytes(SaveMgr::FILE_OPTION);
    ASSERT_TRUE(SaveMgr::getInstance().loadOptionLocal());
    bytes.push_back(0x01);
    writeBytes(SaveMgr::FILE_OPTION, bytes);
    EXPECT_FALSE(SaveMgr::getInstance().loadOptionLocal());
}

TEST_F(SaveMgrTest, NoFilesAtAllGiveTheDefaults) {
    SaveMgr::getInstance().removeLocal(SaveMgr::FILE_DATA);  // nothing there: nothing happens
    DataMgr::getInstance().init();
    DataMgr& d = DataMgr::getInstance();
    EXPECT_EQ(d.getNick(), "Tavo");
    EXPECT_EQ(d.getGold(), 0);
    EXPECT_EQ(d.getExp(), 0);
    EXPECT_EQ(d.getLastKing(), 0);
    EXPECT_FALSE(SaveMgr::getInstance().loadOptionLocal());
    // Shops 0 to 4 are open from the start and 5 is the first locked one.
    EXPECT_EQ(ShopMgr::getInstance().getShopLock(4), 1);
    EXPECT_EQ(ShopMgr::getInstance().getShopLock(5), 0);
    EXPECT_EQ(QuestMgr::getInstance().getQuestAchieve(12), 1);
    EXPECT_EQ(DecoMgr::getInstance().getRecords().size(), 145u);
    d.resetAllLocal();  // first start: nothing visible
    EXPECT_EQ(d.getNick(), "Tavo");
}

// A missing field takes its default without spoiling the rest, unlike damaged bytes, which discard
// the whole file.
TEST_F(SaveMgrTest, DataFileWithoutExpReadsZero) {
    Value v{Object{}};
    v.set("nick", "Chef");
    v.set("gold", 55);
    ASSERT_TRUE(SaveMgr::getInstance().saveLocalFile(SaveMgr::FILE_DATA, {v}));
    DataMgr::getInstance().init();
    EXPECT_EQ(DataMgr::getInstance().getNick(), "Chef");
    EXPECT_EQ(DataMgr::getInstance().getGold(), 55);
    EXPECT_EQ(DataMgr::getInstance().getExp(), 0);
}

// The default name is chosen when init finds no stored one, so each language needs a restart
// first. The files stay between rounds: if init saved the default name, the second round would
// read back the first language's.
TEST_F(SaveMgrTest, NicknameByLanguage) {
    struct Case {
        Lang lang;
        const char* nick;
    } cases[] = {{Lang::KO, "타보"}, {Lang::JA, "ルミ"}, {Lang::EN, "Tavo"}};
    for (const auto& c : cases) {
        LangSetting::set(c.lang);
        restart();
        DataMgr::getInstance().init();
        EXPECT_EQ(DataMgr::getInstance().getNick(), c.nick);
    }
}

}  // namespace
}  // namespace game::manager::testing
