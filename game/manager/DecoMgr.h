#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Value.h"
#include "game/manager/DecoData.h"
#include "game/manager/HouseItem.h"

namespace game::manager {

// The decoration catalogue and the player's holdings: owned outfits, the outfit worn in each
// shop and every room record, placed or stored. Never writes a file: callers save through
// DataMgr::saveDecoLocal after each change.
class DecoMgr {
  public:
    static constexpr int CATE_LUMI = -1;
    static constexpr int CATE_CHAR = 0, CATE_CLOTH = 1, CATE_CAP = 2, CATE_GLASS = 3, CATE_HAND = 4,
                         CATE_EAR = 5, CATE_BAND = 6, CATE_WALL = 7, CATE_FLOOR = 8, CATE_DOOR = 9,
                         CATE_SINK = 10, CATE_SCASE = 11, CATE_TABLE = 12, CATE_CHAIR = 13,
                         CATE_CARPET = 14, CATE_PARTITION = 15, CATE_ETC = 16;
    static constexpr int CATE_NUM = 17;
    static constexpr int FASHION_NUM = 7;
    static constexpr std::array<int, CATE_NUM> CATE_MAX_ARR = {15, 26, 27, 14, 19, 16, 17, 25, 26,
                                                               45, 37, 21, 28, 62, 12, 23, 54};
    static constexpr std::array<int, FASHION_NUM> CATE_MAX_FASHION_ARR = {15, 26, 27, 14,
                                                                          19, 16, 17};
    static constexpr int CHAR = 0, HOUSE = 1, INVEN = 2;
    static constexpr int GOLD = 0, RUBY = 1;
    static constexpr int IDX = 0, SHOP_ID = 1, CATE = 2, FRM = 3, PX = 4, PY = 5, DEP = 6,
                         XSCALE = 7;
    static constexpr int SHOP_NUM = 12;
    // Limits on what another player's snapshot may hold.
    static constexpr size_t MAX_FRIEND_RECORDS = 200;
    static constexpr size_t MAX_SNAPSHOT_TEXT = 64 * 1024;
    // Limit on the records a save object may bring.
    static constexpr size_t MAX_RECORDS = 100000;

    using CharItem = std::array<int, FASHION_NUM>;

    static DecoMgr& getInstance();
    static void resetInstance();

    // ---- catalogue ----
    const DecoData* getDataOne(int cate, int frm) const;
    const std::vector<DecoData>& getCatalogue() const { return _data; }

    // ---- outfits ----
    int getMyCharItemOwn(int cate, int frm) const;
    void setMyCharItemOwn(int cate, int frm);
    int getMyCharItemUse(int shop, int cate) const;
    void setMyCharItemUse(int shop, int cate, int frm);
    void buyCharItem(int shop, int cate, int frm);
    CharItem getCharItem(int shop) const;

    // ---- room records ----
    // Sorts the whole list by depth, then the shop's records in that order.
    std::vector<HouseItem> getMyHouseUseItem(int shop);
    std::optional<HouseItem> getMyUsedWall(int shop) const;
    std::optional<HouseItem> getMyUsedFloor(int shop) const;
    void setMyHouseUnUsedItem(int idx);
    int setMyHouseUsedItem(int shop, int cate, int frm);
    int buyHouseItem(int shop, int cate, int frm, int px = 0, int py = 0, int dep = 0,
                     int xscale = 1);
    // Fractions are cut toward zero; values beyond the int range are held at its ends.
    void updateHouseItem(int idx, double px, double py, int dep, int xscale);
    std::vector<HouseItem> getMyHouseUnUseItem(int cate) const;
    int getMyHouseUnUsedItemNum(int cate, int frm) const;
    const std::vector<HouseItem>& getRecords() const { return _myHouseItem; }
    int getStartIdx() const { return _startIdx; }

    // ---- save object and snapshots ----
    engine::storage::Value getSaveObj() const;
    // Null gives a new player's holdings. Anything else is normalised: see DecoMgr.cpp.
    void parseSaveObj(const engine::storage::Value* obj);
    nlohmann::json getCharObj(int shop) const;  // {"charItem": [7]}
    nlohmann::json getDecoObj(int shop) const;  // {"houseItem": [[8], ...]} by depth

    // Another player's snapshots: nullopt when the text is not one; otherwise what is valid
    // (a bad slot keeps its default outfit item, a bad record is left out).
    static std::optional<CharItem> parseCharData(const std::string& cdata);
    static std::optional<std::vector<HouseItem>> parseHouseData(const std::string& hdata);
    // The default room of a shop (idx from 0) and a new player's outfit.
    static std::vector<HouseItem> defaultRoom(int shop);
    static CharItem defaultCharItem() { return {0, 0, -1, -1, -1, -1, -1}; }
    static bool validShop(int shop) { return shop >= 0 && shop < SHOP_NUM; }
    static bool validFrame(int cate, int frm);
    static bool validWorn(int cate, int frm);

  private:
    DecoMgr() = default;
    void init();
    void setDecoData();
    void applyDefaults();
    int addMyHouseItem(int shop, int cate, int frm, int px, int py, int dep, int xscale);
    void sortDep();
    void storeUsedBg(int shop, int cate);
    HouseItem* findIdx(int idx);
    void normaliseRooms();

    std::vector<DecoData> _data;
    std::array<std::vector<int>, FASHION_NUM> _myCharItemOwn;
    std::array<CharItem, SHOP_NUM> _myCharItemUse{};
    std::vector<HouseItem> _myHouseItem;
    int _startIdx = 0;
};

}  // namespace game::manager
