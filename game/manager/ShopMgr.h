#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/manager/ShopSaveObj.h"
#include "game/rules/Economy.h"

namespace game::manager {

// The twelve shops and their 66 menus: catalogue, prices, step lists, and the player's shop
// progress with automatic cooking and selling over server time.
class ShopMgr {
  public:
    static constexpr int TOAST = 0;
    static constexpr int PIZZA = 1;
    static constexpr int CUPCAKE = 2;
    static constexpr int PASTA = 3;
    static constexpr int HAMBURGER = 4;
    static constexpr int DDOKBOKKI = 5;
    static constexpr int SUSHI = 6;
    static constexpr int CUTLET = 7;
    static constexpr int SMOOTHIE = 8;
    static constexpr int CAKE = 9;
    static constexpr int CHINESE = 10;
    static constexpr int PIE = 11;
    static constexpr int SHOP_MAX_NUM = rules::SHOP_MAX_NUM;
    static constexpr int SHOP_MAX_LV = rules::SHOP_MAX_LV;
    static constexpr int MENU_MAX_NUM = 6;

    static constexpr int AUTO_SELL_TIME = 60 * 5;
    static constexpr int AUTO_MAX = 5;

    static ShopMgr& getInstance();
    static void resetInstance();

    // ---- catalogue ----
    int getMenuNumByShop(int shop) const;
    std::string getShopName(int shop) const;
    std::string getMenuName(int shop, int menu) const;
    int getMenuPrice(int shop, int menu) const;
    int getMenuUnLockLv(int shop, int menu) const;
    bool isMenuOpen(int shop, int menu) const;
    std::string getRecipeDesc(int shownLevel, bool flag = false) const;
    std::vector<std::string> getRecipeByMenu(int shop, int menu) const;

    // ---- levels and locks ----
    int getShopLv(int shop) const;
    // None at the top level.
    std::optional<rules::Price> getLevelupPrice(int shop) const;
    void incLevelup(int shop);
    int getShopLock(int shop) const;
    void unlockShop(int shop);
    // None when no shop is locked (or fewer than five are open).
    std::optional<int> getShopUnlockPrice() const;

    int nowShopId = 0;
    int nowMenuId = 0;

    // ---- made, sold, automatic cooking and selling ----
    int getMadeMenuNum(int shop, int menu) const;
    int getSellMenuNum(int shop, int menu) const;
    int getHaveMenuNum(int shop, int menu) const;
    void incMadeMenuNum(int shop, int menu, int count);
    int getSellShopGold(int shop) const;
    void setSellShopGold(int shop);
    int64_t getMenuFinishT(int shop, int menu) const;
    void setMenuFinishT(int shop, int menu, int64_t start = -1);
    int64_t calcMadeTime(int shop, int menu) const;
    void completeAutoCook(int shop);
    int getAutoAds() const { return _autoAds; }
    void setAutoMake(int shop, int menu, bool flag);
    bool getAutoMake(int shop, int menu) const;
    void update();

    ShopSaveObj getSaveObj() const;
    // Defaults, then the video count, then the record (if any) copied over position by position.
    void parseSaveObj(const ShopSaveObj* record);
    void loadVideoLocal();

    // Uniform fraction in [0, 1) for the sale draws; without one, the game's seeded source.
    void setRandom(std::function<double()> random) { _random = std::move(random); }

  private:
    static constexpr int AUTO_MADE_NUM = 1;
    static constexpr int AUTO_MADE_TIME = 600;
    static constexpr int REDUCE_TIME = 10;

    bool valid(int shop) const { return shop >= 0 && shop < SHOP_MAX_NUM; }
    bool valid(int shop, int menu) const {
        return valid(shop) && menu >= 0 && menu < getMenuNumByShop(shop);
    }
    bool anyStock() const;
    bool firstStocked(int& shop, int& menu) const;
    int totalStock() const;
    double random();
    void saveShop();
    void saveVideo();

    using Grid = std::array<std::array<int, MENU_MAX_NUM>, SHOP_MAX_NUM>;
    std::array<int, SHOP_MAX_NUM> _level{};
    std::array<int, SHOP_MAX_NUM> _lock{};
    Grid _made{};
    Grid _sold{};
    std::array<std::array<int64_t, MENU_MAX_NUM>, SHOP_MAX_NUM> _finish{};
    std::array<int, SHOP_MAX_NUM> _gold{};
    std::array<std::array<bool, MENU_MAX_NUM>, SHOP_MAX_NUM> _autoMake{};
    int64_t _sellStart = 0;
    int _autoAds = 0;
    int _videoDate = 0;
    std::function<double()> _random;
};

}  // namespace game::manager
