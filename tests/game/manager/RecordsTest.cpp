/*
 * Checks that save records survive being encoded and decoded, and that malformed ones are refused
 * as a whole instead of being half read. Small records go through AMF3, and a transfer of
 * decoration data goes through DataMgr, the save files and a restart. Each fromValue returns an
 * optional, so a refusal shows as an empty result. The last test covers the limits that SaveJson
 * puts on incoming text before any record is built from it.
 */
#include <nlohmann/json.hpp>

#include "engine/storage/Amf3.h"
#include "game/manager/AdIdSaveObj.h"
#include "game/manager/BasicSaveObj.h"
#include "game/manager/DecoMgr.h"
#include "game/manager/OptionSaveObj.h"
#include "game/manager/SaveJson.h"
#include "game/manager/VideoSaveObj.h"
#include "tests/game/manager/ManagerFixture.h"

namespace game::manager::testing {
namespace {

using engine::storage::Array;
using engine::storage::Object;
using engine::storage::Value;

// A failed decode comes back as a text value, so the caller's own checks fail and no empty
// optional is read.
Value throughAmf3(const Value& v) {
    auto back = engine::storage::amf3::decodeAll(engine::storage::amf3::encode(v));
    return back ? *back : Value("decode failed");
}

TEST(RecordsTest, SmallRecordsRoundTripThroughAmf3) {
    auto id = AdIdSaveObj::fromValue(throughAmf3(AdIdSaveObj{"none1234567890"}.toValue()));
    ASSERT_TRUE(id);
    EXPECT_EQ(id->id, "none1234567890");
    auto option = OptionSaveObj::fromValue(throughAmf3(OptionSaveObj{0, 1}.toValue()));
    ASSERT_TRUE(option);
    EXPECT_EQ(option->sound, 0);
    EXPECT_EQ(option->music, 1);
    // The values are chosen to be awkward: a name outside ASCII and negative gold, which is a
    // valid balance.
    auto basic = BasicSaveObj::fromValue(throughAmf3(BasicSaveObj{"ルミ", -20, 21030}.toValue()));
    ASSERT_TRUE(basic);
    EXPECT_EQ(basic->nick, "ルミ");
    EXPECT_EQ(basic->gold, -20);
    EXPECT_EQ(basic->exp, 21030);
    auto video = VideoSaveObj::fromValue(throughAmf3(VideoSaveObj{3, 20261231}.toValue()));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->autoAds, 3);
    EXPECT_EQ(video->date, 20261231);
}

// Each object carries one field, so a refusal can only come from that field or from one that is
// missing.
TEST(RecordsTest, WrongTypesAreRefused) {
    auto obj = [](const char* k, Value v) {
        Value o{Object{}};
        o.set(k, std::move(v));
        return o;
    };
    EXPECT_FALSE(AdIdSaveObj::fromValue(obj("id", 5)));
    // The id record can't do without its field. The basic record can: gold alone is accepted at
    // the end of this test.
    EXPECT_FALSE(AdIdSaveObj::fromValue(Value(Object{})));
    EXPECT_FALSE(OptionSaveObj::fromValue(obj("sound", 2)));
    EXPECT_FALSE(BasicSaveObj::fromValue(obj("gold", "many")));
    EXPECT_FALSE(BasicSaveObj::fromValue(obj("gold", 2.5)));
    EXPECT_FALSE(BasicSaveObj::fromValue(obj("nick", 3)));
    // Experience may not be negative, although gold may.
    EXPECT_FALSE(BasicSaveObj::fromValue(obj("exp", -1)));
    EXPECT_FALSE(BasicSaveObj::fromValue(Value(Array{})));
    EXPECT_FALSE(VideoSaveObj::fromValue(obj("autoAds", -1)));
    EXPECT_FALSE(QuestSaveObj::fromValue(obj("achieve", Value(Array{Value("x")}))));
    // Zero is a valid level, so this list is refused for its length of 300 alone.
    EXPECT_FALSE(QuestSaveObj::fromValue(obj("level", Value(engine::storage::IntVector(300, 0)))));
    // -1 is the one negative finish time a new shop holds, for a menu that isn't cooking; -2 has
    // no such meaning.
    EXPECT_FALSE(
        ShopSaveObj::fromValue(obj("menuFinishTArr", Value(Array{Value(Array{Value(-2)})}))));
    EXPECT_FALSE(ShopSaveObj::fromValue(obj("sellStartT", -5)));
    // Whole doubles are numbers like any other.
    auto basic = BasicSaveObj::fromValue(obj("gold", 300.0));
    ASSERT_TRUE(basic);
    EXPECT_EQ(basic->gold, 300);
}

class DecoTransferTest : public ManagerFixture {};

// Nothing is saved explicitly between the transfer and the restart, so updateDBData itself must
// have stored the holdings. The text is taken after the transfer, with the added defaults in it,
// and must be identical after loading.
TEST_F(DecoTransferTest, TransferredHoldingsSurviveSaveAndLoad) {
    const std::string text =
        R"({"myCharItemOwn":[[1,0,0],[1,0]],"myCharItemUse":[[0,0,-1,-1,-1,-1,-1],[0,0,3,-1,-1,-1,-1]],)"
        R"("myHouseItem":[[0,0,7,2,0,0,0,1],[1,0,-1,0,240,600,3,1],[2,-1,12,4,120,300,1,-1]]})";
    DataMgr& d = DataMgr::getInstance();
    d.init();
    ASSERT_TRUE(d.updateDBData(
        nlohmann::json{{"gold", 0}, {"heart", 0}, {"shop", ""}, {"deco", text}, {"quest", ""}}));
    const std::string saved = SaveJson::stringify(DecoMgr::getInstance().getSaveObj());
    restart();
    DataMgr::getInstance().init();
    EXPECT_EQ(SaveJson::stringify(DecoMgr::getInstance().getSaveObj()), saved);
    auto& deco = DecoMgr::getInstance();
    // The second row of myCharItemUse has 3 in its third slot.
    EXPECT_EQ(deco.getMyCharItemUse(1, DecoMgr::CATE_CAP), 3);
    // This is the third house record, with -1 in its second place and 4 in its fourth: owned, but
    // placed in no shop.
    EXPECT_EQ(deco.getMyHouseUnUsedItemNum(DecoMgr::CATE_TABLE, 4), 1);
    // The first three records keep their fields; the shops the transfer left empty get their
    // default wall, floor and heroine after them.
    EXPECT_EQ(deco.getRecords()[1], (HouseItem{{1, 0, -1, 0, 240, 600, 3, 1}}));
    EXPECT_EQ(deco.getRecords()[2], (HouseItem{{2, -1, 12, 4, 120, 300, 1, -1}}));
}

// Nesting is limited: 20 open brackets pass and 40 don't. Only brackets of the structure count, so
// the same characters inside a string must not use up the limit.
TEST(SaveJsonTest, TextLimits) {
    EXPECT_FALSE(SaveJson::parse("{"));
    EXPECT_FALSE(SaveJson::parse(""));
    EXPECT_FALSE(SaveJson::parse(std::string(40, '[') + std::string(40, ']')));
    EXPECT_TRUE(SaveJson::parse(std::string(20, '[') + std::string(20, ']')));
    EXPECT_TRUE(SaveJson::parse(
        R"({"a":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})"));  // brackets in text
    EXPECT_FALSE(SaveJson::parse(std::string(SaveJson::MAX_TEXT + 1, ' ')));
    // The big number is the largest unsigned 64-bit value. It must not make the whole text fail,
    // even though no 32-bit field could take it.
    auto v = SaveJson::parse(
        R"({"big":18446744073709551615,"n":-3,"f":1.5,"s":"타보","z":null,"b":true})");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->get("n")->asInt32(), -3);
    EXPECT_TRUE(v->get("z")->isNull());
    // JSON has no integer vectors, so they are written as plain arrays.
    EXPECT_EQ(SaveJson::stringify(Value(engine::storage::IntVector{1, 2})), "[1,2]");
}

}  // namespace
}  // namespace game::manager::testing
