/*
 * Checks DecoMgr, which holds the item catalogue, the outfit worn in each shop and a single list
 * of room records for all shops and the storage. A record is eight numbers: idx, shop, category,
 * frame, x, y, depth and a last value of 1 or -1; shop -1 means stored. An idx names a record only
 * until the next load, which numbers the list afresh from 0. The tests go from the defaults
 * through buying, placing and saving to damaged save data and other players' snapshots, where
 * sound entries are kept and bad ones dropped or replaced by defaults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

#include "game/manager/DecoMgr.h"
#include "game/manager/SaveJson.h"
#include "tests/game/manager/ManagerFixture.h"

namespace game::manager::testing {
namespace {

using engine::storage::Value;
using D = DecoMgr;

// The running counts serve twice: as the frame expected next in a category and, at the end, as the
// category's size. A row that is missing, doubled or out of order therefore fails at its own place
// and not just in the totals.
TEST(DecoCatalogueTest, FramesPerCategoryAndRubyRows) {
    DecoMgr::resetInstance();
    auto& deco = DecoMgr::getInstance();
    std::array<int, D::CATE_NUM> counts{};
    int ruby = 0;
    for (const auto& row : deco.getCatalogue()) {
        // These two have to stop the test, because cate() is used as an index into counts right
        // below.
        ASSERT_GE(row.cate(), 0);
        ASSERT_LT(row.cate(), D::CATE_NUM);
        EXPECT_EQ(row.frm(), counts[row.cate()]) << "frames run from 0 in order";
        ++counts[row.cate()];
        if (row.kind() == D::RUBY) ++ruby;
        if (row.cate() >= D::CATE_WALL) {
            EXPECT_EQ(row.lv(), 0);
        }
    }
    // The frames of each category as the category table counts them; the first seven are
    // the outfits.
    const std::array<int, D::CATE_NUM> typed = {15, 26, 27, 14, 19, 16, 17, 25, 26,
                                                45, 37, 21, 28, 62, 12, 23, 54};
    EXPECT_EQ(counts, typed);
    EXPECT_EQ(D::CATE_MAX_ARR, typed);
    ASSERT_EQ(D::FASHION_NUM, 7);
    for (int c = 0; c < D::FASHION_NUM; ++c)
        EXPECT_EQ(D::CATE_MAX_FASHION_ARR[static_cast<size_t>(c)], typed[static_cast<size_t>(c)]);
    EXPECT_EQ(std::accumulate(typed.begin(), typed.end(), 0), 467);
    EXPECT_EQ(ruby, 21);
    for (int c = 0; c < D::FASHION_NUM; ++c)
        EXPECT_EQ(deco.getDataOne(c, typed[static_cast<size_t>(c)] - 1)->lv(), 9) << c;
}

// Valid frames end one below the category's count: a wall has 25 frames, so 24 is the last and 25
// finds nothing. Null also answers category 17, one past the last, the heroine's category and
// frame -1.
TEST(DecoCatalogueTest, Lookups) {
    DecoMgr::resetInstance();
    auto& deco = DecoMgr::getInstance();
    struct Case {
        int cate, frm;
        bool found;
        int kind, price, lv;
    } cases[] = {
        {D::CATE_ETC, 53, true, D::GOLD, 500, 0},   {D::CATE_PARTITION, 22, true, D::RUBY, 10, 0},
        {D::CATE_WALL, 17, true, D::RUBY, 50, 0},   {D::CATE_DOOR, 7, true, D::GOLD, 500, 0},
        {D::CATE_CHAR, 14, true, D::GOLD, 1900, 9}, {D::CATE_WALL, 25, false, 0, 0, 0},
        {D::CATE_LUMI, 0, false, 0, 0, 0},          {17, 0, false, 0, 0, 0},
        {D::CATE_CAP, -1, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const DecoData* row = deco.getDataOne(c.cate, c.frm);
        ASSERT_EQ(row != nullptr, c.found) << c.cate << "/" << c.frm;
        if (!row) continue;
        EXPECT_EQ(row->cate(), c.cate);
        EXPECT_EQ(row->frm(), c.frm);
        EXPECT_EQ(row->kind(), c.kind);
        EXPECT_EQ(row->price(), c.price);
        EXPECT_EQ(row->lv(), c.lv);
    }
}

class DecoMgrTest : public ManagerFixture {};

// A new game holds 145 records with idx equal to position, so the next free idx is 145. In each
// shop everything but the wall and floor, the heroine included, takes the depths 0, 1, 2 and so on
// without gap or duplicate.
TEST_F(DecoMgrTest, DefaultRoomsAndOutfits) {
    auto& deco = DecoMgr::getInstance();
    const auto& recs = deco.getRecords();
    ASSERT_EQ(recs.size(), 145u);
    EXPECT_EQ(deco.getStartIdx(), 145);
    for (size_t i = 0; i < recs.size(); ++i) EXPECT_EQ(recs[i][D::IDX], static_cast<int>(i));
    for (int s = 0; s < D::SHOP_NUM; ++s) {
        int walls = 0, floors = 0, lumis = 0;
        std::vector<int> deps;
        for (const auto& r : recs) {
            if (r[D::SHOP_ID] != s) continue;
            if (r[D::CATE] == D::CATE_WALL) {
                ++walls;
            } else if (r[D::CATE] == D::CATE_FLOOR) {
                ++floors;
            } else {
                deps.push_back(r[D::DEP]);
            }
            if (r[D::CATE] == D::CATE_LUMI) ++lumis;
        }
        EXPECT_EQ(walls, 1) << s;
        EXPECT_EQ(floors, 1) << s;
        EXPECT_EQ(lumis, 1) << s;
        // The list need not be in depth order, so the depths are sorted before being compared with
        // their positions.
        std::sort(deps.begin(), deps.end());
        for (size_t i = 0; i < deps.size(); ++i) EXPECT_EQ(deps[i], static_cast<int>(i)) << s;
        EXPECT_EQ(deco.getCharItem(s), (D::CharItem{0, 0, -1, -1, -1, -1, -1}));
    }
    // The default face counts as owned once, although each shop's heroine wears it.
    EXPECT_EQ(deco.getMyCharItemOwn(D::CATE_CHAR, 0), 1);
    EXPECT_EQ(deco.getMyCharItemOwn(D::CATE_CLOTH, 0), 1);
    EXPECT_EQ(deco.getMyCharItemOwn(D::CATE_CHAR, 1), 0);
    EXPECT_EQ(deco.getMyCharItemOwn(D::CATE_CAP, 99), 0);
    for (int c = D::CATE_WALL; c < D::CATE_NUM; ++c)
        EXPECT_TRUE(deco.getMyHouseUnUseItem(c).empty());
    // Three defaults are rows sold for rubies.
    EXPECT_EQ((*deco.getMyUsedFloor(6))[D::FRM], 18);
    EXPECT_EQ((*deco.getMyUsedWall(11))[D::FRM], 22);
}

// Shop 0 has 11 records: a wall, a floor and nine pieces at depths 0 to 8, the heroine being the
// row of category -1. Since the text is compared as a whole, a change in field order or number
// format fails here.
TEST_F(DecoMgrTest, CompactSnapshotsOfTheToastShop) {
    auto& deco = DecoMgr::getInstance();
    EXPECT_EQ(deco.getCharObj(0).dump(), R"({"charItem":[0,0,-1,-1,-1,-1,-1]})");
    EXPECT_EQ(deco.getDecoObj(0).dump(),
              R"({"houseItem":[[0,0,7,0,0,0,0,1],[1,0,8,8,0,0,0,1],[2,0,9,2,45,167,0,1],)"
              R"([3,0,10,18,274,148,1,-1],[4,0,10,17,351,174,2,-1],[5,0,10,20,205,209,3,-1],)"
              R"([6,0,13,1,85,306,4,1],[7,0,-1,0,338,381,5,1],[8,0,12,0,139,316,6,1],)"
              R"([9,0,13,1,187,336,7,1],[10,0,16,49,218,180,8,1]]})");
    // Reading the snapshot leaves the held list alone; showing the room sorts it.
    EXPECT_EQ(deco.getRecords()[11][D::IDX], 11);
    // Shop 0 uses idx 0 to 10, so 11 is the first record of shop 1. getMyHouseUseItem() sorts the
    // manager's own list and not a copy, so another record stands at that position afterwards.
    auto pizza = deco.getMyHouseUseItem(1);
    ASSERT_EQ(pizza.size(), 14u);
    EXPECT_EQ(pizza[2][D::CATE], D::CATE_PARTITION);  // created last, stacks lowest
    EXPECT_NE(deco.getRecords()[11][D::IDX], 11);
}

TEST_F(DecoMgrTest, BuyingPlacingAndStoring) {
    auto& deco = DecoMgr::getInstance();
    // A cap bought in the pizza shop is worn there only.
    deco.buyCharItem(1, D::CATE_CAP, 4);
    EXPECT_EQ(deco.getMyCharItemUse(1, D::CATE_CAP), 4);
    EXPECT_EQ(deco.getMyCharItemUse(2, D::CATE_CAP), -1);
    EXPECT_EQ(deco.getMyCharItemOwn(D::CATE_CAP, 4), 1);
    // The face and clothes cannot be taken off.
    deco.setMyCharItemUse(1, D::CATE_CLOTH, -1);
    EXPECT_EQ(deco.getMyCharItemUse(1, D::CATE_CLOTH), 0);

    // Buying a wall puts it up and moves the one it replaces to storage. Both are frame 0, so only
    // idx tells them apart.
    const int oldWall = (*deco.getMyUsedWall(0))[D::IDX];
    const int idx = deco.buyHouseItem(0, D::CATE_WALL, 0);
    EXPECT_EQ(idx, 145);
    EXPECT_EQ((*deco.getMyUsedWall(0))[D::IDX], idx);
    EXPECT_EQ(deco.getMyHouseUnUsedItemNum(D::CATE_WALL, 0), 1);
    EXPECT_EQ(deco.getMyHouseUnUseItem(D::CATE_WALL)[0][D::IDX], oldWall);

    // The chairs get idx 146 to 148 and are stored at once. Storage groups equal items: the number
    // is 3, but the list has one entry.
    for (int i = 0; i < 3; ++i) deco.setMyHouseUnUsedItem(deco.buyHouseItem(0, D::CATE_CHAIR, 9));
    EXPECT_EQ(deco.getMyHouseUnUsedItemNum(D::CATE_CHAIR, 9), 3);
    EXPECT_EQ(deco.getMyHouseUnUseItem(D::CATE_CHAIR).size(), 1u);
    // Storage is shared between shops, so a chair bought in shop 0 can be placed in shop 3. When
    // no such item is stored, as with frame 10 below, the answer is -1.
    EXPECT_EQ(deco.setMyHouseUsedItem(3, D::CATE_CHAIR, 9), 146);  // the first in list order
    EXPECT_EQ(deco.getMyHouseUnUsedItemNum(D::CATE_CHAIR, 9), 2);
    EXPECT_EQ(deco.setMyHouseUsedItem(3, D::CATE_CHAIR, 10), -1);

    // Positions are cut toward zero, 123.8 to 123 and -7.9 to -7 (rounding down would give -8),
    // and the last value keeps only its sign, -3 becoming -1.
    deco.updateHouseItem(146, 123.8, -7.9, 4, -3);
    const auto& r = *std::find_if(deco.getRecords().begin(), deco.getRecords().end(),
                                  [](const HouseItem& h) { return h[D::IDX] == 146; });
    EXPECT_EQ(r, (HouseItem{{146, 3, D::CATE_CHAIR, 9, 123, -7, 4, -1}}));
    deco.updateHouseItem(-100, 1, 1, 1, 1);  // a preview matches nothing
}

TEST_F(DecoMgrTest, SaveAndLoadRenumberIdxThroughFileAndJson) {
    auto& deco = DecoMgr::getInstance();
    deco.buyHouseItem(0, D::CATE_CHAIR, 9);
    deco.getMyHouseUseItem(0);  // reorders the whole list by depth
    // This has to be a copy, because it is compared with the list loaded after restart().
    const auto before = deco.getRecords();
    DataMgr::getInstance().saveDecoLocal();
    restart();
    DataMgr::getInstance().loadDecoLocal();
    const auto& after = DecoMgr::getInstance().getRecords();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        HouseItem expect = before[i];
        expect[D::IDX] = static_cast<int>(i);
        EXPECT_EQ(after[i], expect) << i;
    }
    // 145 defaults and one chair make 146 records numbered 0 to 145, so 146 is the next free idx.
    EXPECT_EQ(DecoMgr::getInstance().buyHouseItem(0, D::CATE_ETC, 0), 146);

    const std::string text = SaveJson::stringify(DecoMgr::getInstance().getSaveObj());
    auto parsed = SaveJson::parse(text);
    ASSERT_TRUE(parsed);
    DecoMgr::resetInstance();
    DecoMgr::getInstance().parseSaveObj(&*parsed);
    EXPECT_EQ(SaveJson::stringify(DecoMgr::getInstance().getSaveObj()), text);
}

// Damaged save objects load as far as they are sound; every shop keeps a wall, a floor and a
// heroine.
TEST_F(DecoMgrTest, DamagedSaveObjectsAreNormalised) {
    // The counts rest on 12 shops that each need a wall, a floor and a heroine. An empty list
    // gives 12 x 3 = 36, but a missing list gives the 145 defaults. Of the five records in the
    // third case only the last is sound, so 36 + 1 = 37. With two walls and two heroines, shop 0
    // keeps both walls and one heroine and gains a floor: 4 + 11 x 3 = 37.
    struct Case {
        const char* what;
        const char* json;
        size_t records;
    } cases[] = {
        {"empty object", "{}", 145},
        {"short lists", R"({"myCharItemOwn":[[1]],"myCharItemUse":[[3]],"myHouseItem":[]})", 36},
        {"bad records dropped",
         R"({"myHouseItem":[[0,0,7,99,0,0,0,1],[0,0,55,1,0,0,0,1],[0,20,9,1,0,0,0,1],[0,0,9,1],)"
         R"([0,0,9,1,1.5,2.5,1,1]]})",
         37},
        {"two walls and two heroines",
         R"({"myHouseItem":[[0,0,7,1,0,0,0,1],[0,0,7,2,0,0,0,1],[0,0,-1,0,5,5,0,1],[0,0,-1,0,6,6,1,1]]})",
         37},
        {"stored heroine dropped", R"({"myHouseItem":[[0,-1,-1,0,0,0,0,1]]})", 36},
        {"worn frames out of range",
         R"({"myCharItemUse":[[99,-1,50,-1,-1,-1,-1]],"myHouseItem":[]})", 36},
    };
    for (const auto& c : cases) {
        auto v = SaveJson::parse(c.json);
        ASSERT_TRUE(v) << c.what;
        DecoMgr::resetInstance();
        auto& deco = DecoMgr::getInstance();
        deco.parseSaveObj(&*v);
        EXPECT_EQ(deco.getRecords().size(), c.records) << c.what;
        for (int s = 0; s < D::SHOP_NUM; ++s) {
            EXPECT_TRUE(deco.getMyUsedWall(s)) << c.what;
            EXPECT_TRUE(deco.getMyUsedFloor(s)) << c.what;
            int lumis = 0;
            for (const auto& r : deco.getRecords())
                lumis += r[D::SHOP_ID] == s && r[D::CATE] == D::CATE_LUMI;
            EXPECT_EQ(lumis, 1) << c.what;
            // The rule depends on the slot: face and clothes need a frame, while the other slots
            // may be -1 for nothing worn.
            for (int k = 0; k < D::FASHION_NUM; ++k)
                EXPECT_TRUE(D::validWorn(k, deco.getMyCharItemUse(s, k))) << c.what;
        }
        // Dropping and adding records must leave idx equal to position and the start idx equal to
        // the size; otherwise a bought item could get an idx already in use.
        for (size_t i = 0; i < deco.getRecords().size(); ++i)
            EXPECT_EQ(deco.getRecords()[i][D::IDX], static_cast<int>(i)) << c.what;
        EXPECT_EQ(deco.getStartIdx(), static_cast<int>(deco.getRecords().size()));
        EXPECT_EQ(deco.getMyCharItemOwn(D::CATE_CHAR, 0), 1) << c.what;
    }
}

// The second record has text for its frame and is dropped, so the third moves to position 1 and
// gets idx 1, its x cut from 12.5 to 12. The wall before it and the outfit load as saved.
TEST_F(DecoMgrTest, ADamagedRecordInTheFileCostsOnlyItself) {
    auto text = SaveJson::parse(
        R"({"myCharItemUse":[[0,1,2,-1,-1,-1,-1]],"myHouseItem":[[0,0,7,5,0,0,0,1],)"
        R"([1,0,9,"door",10,10,1,1],[2,0,13,4,12.5,30,2,-1]]})");
    ASSERT_TRUE(text);
    Value root{engine::storage::Object{}};
    root.set("deco", *text);
    SaveMgr::getInstance().saveLocalFile(SaveMgr::FILE_DECO, {root});
    restart();
    DataMgr::getInstance().loadDecoLocal();
    auto& deco = DecoMgr::getInstance();
    EXPECT_EQ((*deco.getMyUsedWall(0))[D::FRM], 5);
    EXPECT_EQ(deco.getRecords()[1], (HouseItem{{1, 0, 13, 4, 12, 30, 2, -1}}));
    EXPECT_EQ(deco.getMyCharItemUse(0, D::CATE_CAP), 2);
}

// Other players' snapshots: text that is no snapshot is refused; otherwise what is valid is
// kept (a bad outfit slot keeps its default item, a bad room record is left out).
TEST(DecoSnapshotTest, HostileRoomDataKeepsOnlyWhatIsValid) {
    // Each of these 201 records is sound by itself; it is their number that gets the whole text
    // refused, with no shortened list in its place.
    std::string many = R"({"houseItem":[)";
    for (int i = 0; i < 201; ++i) many += std::string(i ? "," : "") + "[0,0,9,1,10,10,0,1]";
    many += "]}";
    using Worn = DecoMgr::CharItem;
    const Worn plain = DecoMgr::defaultCharItem();
    // Text that does not parse, NaN included, or has the wrong outer type gives no result at all.
    // In readable text a bad outfit slot falls back to its default: face 15 is one past the last
    // frame and becomes 0, as does face -1. A room record is left out unless it has exactly eight
    // values, a room category or the heroine's, and a frame in range, so six or nine values,
    // category 3 and wall 25 are dropped.
    struct Case {
        const char* what;
        std::string cdata, hdata;
        std::optional<Worn> worn;
        int records;  // -1: refused
    } cases[] = {
        {"good", R"({"charItem":[1,2,3,-1,-1,-1,16]})",
         R"({"houseItem":[[9,4,7,3,0,0,0,1],[1,1,-1,0,200,300,1,1],[2,2,16,53,1.5,2,2,-1]]})",
         Worn{1, 2, 3, -1, -1, -1, 16}, 3},
        {"not json", "{charItem", "houseItem]", std::nullopt, -1},
        {"wrong type", "[1,2,3]", R"({"houseItem":{}})", std::nullopt, -1},
        {"short lists", R"({"charItem":[1,2]})", R"({"houseItem":[[0,0,9,1,10,10]]})",
         Worn{1, 2, -1, -1, -1, -1, -1}, 0},
        {"long lists", R"({"charItem":[0,1,-1,-1,-1,-1,-1,-1]})",
         R"({"houseItem":[[0,0,9,1,10,10,0,1,5],[0,0,9,1,10,10,0,1]]})",
         Worn{0, 1, -1, -1, -1, -1, -1}, 1},
        {"huge count", R"({"charItem":[0,0,-1,-1,-1,-1,-1]})", many, plain, -1},
        {"frames out of range", R"({"charItem":[15,2,-1,-1,-1,-1,-1]})",
         R"({"houseItem":[[0,0,7,25,0,0,0,1],[0,0,7,3,0,0,0,1]]})", Worn{0, 2, -1, -1, -1, -1, -1},
         1},
        {"no face", R"({"charItem":[-1,0,-1,-1,-1,-1,-1]})", R"({"houseItem":[[0,0,3,1,0,0,0,1]]})",
         plain, 0},
        {"text and wrong rows", R"({"charItem":[0,0,"x",-1,-1,-1,-1]})",
         R"({"houseItem":[[0,0,9,1,"x",0,0,1],"x",17]})", plain, 0},
        {"nan is no json", R"({"charItem":[0,0,NaN,-1,-1,-1,-1]})",
         R"({"houseItem":[[0,0,9,1,NaN,0,0,1]]})", std::nullopt, -1},
        {"far away", R"({"charItem":[0,0,-1,-1,-1,-1,-1e300]})",
         R"({"houseItem":[[0,0,9,1,1e300,0,0,1]]})", plain, 0},
        {"empty", "", "", std::nullopt, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecoMgr::parseCharData(c.cdata), c.worn) << c.what;
        auto rooms = DecoMgr::parseHouseData(c.hdata);
        // A readable room with no valid record gives 0 and refused text gives -1, so the two
        // outcomes cannot pass for each other.
        EXPECT_EQ(rooms ? static_cast<int>(rooms->size()) : -1, c.records) << c.what;
    }
    auto good = DecoMgr::parseHouseData(cases[0].hdata);
    ASSERT_TRUE(good);
    EXPECT_EQ((*good)[2], (HouseItem{{2, 2, 16, 53, 1, 2, 2, -1}}));
}

}  // namespace
}  // namespace game::manager::testing
