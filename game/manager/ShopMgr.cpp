/*
 * Keeps the state of the shops: levels, locks, dishes made and sold, gold waiting to be collected
 * and the finish times of automatic cooking. Calling update() moves it on by server time, first
 * turning finished cooking into stock and then selling stock for gold. Methods that change
 * recorded state save it through DataMgr, and those that make dishes or raise a level also report
 * to QuestMgr. Stock is not stored but worked out as made minus sold. The count of ads used for
 * automatic cooking has its own file and belongs to one date.
 */
#include "game/manager/ShopMgr.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>

#include "engine/core/Random.h"
#include "game/manager/CatalogData.h"
#include "game/manager/DataMgr.h"
#include "game/manager/DeviceTime.h"
#include "game/manager/Lang.h"
#include "game/manager/QuestMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/VideoSaveObj.h"

namespace game::manager {

namespace {

std::unique_ptr<ShopMgr>& slot() {
    static std::unique_ptr<ShopMgr> instance;
    return instance;
}

// The 64-bit operand makes the sum 64 bits wide, so it can be compared with the int limits before
// it is narrowed. Adding 1 to 2147483647 leaves it there, and a sum below zero becomes 0.
int addClamped(int a, int64_t b) {
    const int64_t s = a + b;
    if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (s < 0) return 0;
    return static_cast<int>(s);
}

// Catalogue tables and the state arrays are indexed by the same shop number, so their sizes must
// agree.
static_assert(data::SHOP_COUNT == rules::SHOP_MAX_NUM);

// Times as the record keeps them, whatever clock the server sent: a record this game writes must
// always read back. A finish time before -1 is already due, as 0 is.
int32_t storedFinish(int64_t t) {
    if (t == -1) return -1;
    return static_cast<int32_t>(std::clamp<int64_t>(t, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

ShopMgr& ShopMgr::getInstance() {
    if (!slot()) {
        // The slot is filled before the defaults are built, so a call to getInstance made from
        // within parseSaveObj would find this object and not create another.
        slot() = std::make_unique<ShopMgr>();
        slot()->parseSaveObj(nullptr);
    }
    return *slot();
}

void ShopMgr::resetInstance() {
    slot().reset();
}

// ---- catalogue ----

int ShopMgr::getMenuNumByShop(int shop) const {
    return valid(shop) ? data::SHOP_MENU_NUM[shop] : 0;
}

std::string ShopMgr::getShopName(int shop) const {
    if (!valid(shop)) return "";
    const auto& n = data::SHOP_NAME[shop];
    return pickLang(n[0], n[1], n[2]);
}

std::string ShopMgr::getMenuName(int shop, int menu) const {
    if (!valid(shop, menu)) return "";
    const auto& n = data::MENU_NAME[shop][menu];
    return pickLang(n[0], n[1], n[2]);
}

int ShopMgr::getMenuPrice(int shop, int menu) const {
    if (!valid(shop, menu)) return 0;
    // Levels are stored from 0 and the price rises by 10 at each fifth shown level. Integer
    // division does the steps: stored level 3 gives 4 / 5 = 0 and no rise, 4 gives 10, and 9 gives
    // 20.
    return data::MENU_PRICE_ARR[menu] + 10 * ((_level[static_cast<size_t>(shop)] + 1) / 5);
}

int ShopMgr::getMenuUnLockLv(int shop, int menu) const {
    return valid(shop, menu) ? data::MENU_UNLOCKLV_ARR[menu] : 0;
}

bool ShopMgr::isMenuOpen(int shop, int menu) const {
    // The unlock level is compared with the shown level, one above the stored one: a dish that
    // unlocks at 3 opens at stored level 2.
    return valid(shop, menu) && getShopLv(shop) + 1 >= getMenuUnLockLv(shop, menu);
}

std::string ShopMgr::getRecipeDesc(int shownLevel, bool) const {
    const int t = AUTO_MADE_TIME - REDUCE_TIME * (shownLevel - 1);
    // Adding the modulus keeps both parts from going negative, and whole hours drop out: 90
    // seconds shows as 01:30, and so does 3690.
    const int minutes = ((t % 3600) + 3600) % 3600 / 60;
    const int seconds = ((t % 60) + 60) % 60;
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d", minutes, seconds);
    // The same rise as in getMenuPrice, here from the shown level: 4 gives 0, 5 gives 10, 14 gives
    // 20. The two must be changed together or the text will not match the price charged.
    const int p = shownLevel / 5 * 10;
    std::string out = pickLang("자동요리시간 ", "自動調理時間 ", "Auto time ") + std::string(time);
    if (p > 0) {
        const std::string n = std::to_string(p);
        switch (LangSetting::get()) {
            case Lang::KO:
                out += "\n요리판매가격 " + n + "증가";
                break;
            case Lang::JA:
                out += "\n料理価格 " + n + "増加";
                break;
            default:
                out += "\nIncrease cooking price " + n;
                break;
        }
    }
    return out;
}

std::vector<std::string> ShopMgr::getRecipeByMenu(int shop, int menu) const {
    std::vector<std::string> steps;
    if (!valid(shop, menu)) return steps;
    const auto& list = data::RECIPE[shop][menu];
    for (int i = 0; i < list.count; ++i) steps.emplace_back(list.steps[i]);
    return steps;
}

// ---- levels and locks ----

int ShopMgr::getShopLv(int shop) const {
    return valid(shop) ? _level[static_cast<size_t>(shop)] : 0;
}

std::optional<rules::Price> ShopMgr::getLevelupPrice(int shop) const {
    if (!valid(shop)) return std::nullopt;
    return rules::shopLevelupPrice(getShopLv(shop));
}

void ShopMgr::incLevelup(int shop) {
    if (!valid(shop) || getShopLv(shop) >= SHOP_MAX_LV - 1) return;  // never past the top level
    ++_level[static_cast<size_t>(shop)];
    saveShop();
    // Upgrade quests follow shop order from 12, so shop 3 reports to quest 15. At the top level
    // the method has already returned, so no progress is counted.
    QuestMgr::getInstance().chkQuest(QuestMgr::QUEST_UPGRADE_TOAST + shop, 1);
}

int ShopMgr::getShopLock(int shop) const {
    return valid(shop) ? _lock[static_cast<size_t>(shop)] : 0;
}

void ShopMgr::unlockShop(int shop) {
    if (!valid(shop)) return;
    _lock[static_cast<size_t>(shop)] = 1;
    saveShop();
}

std::optional<int> ShopMgr::getShopUnlockPrice() const {
    // An open shop holds 1 in its lock entry, so the sum is the number of open shops. The next
    // price depends on how many are open, not on which.
    int open = 0;
    for (int l : _lock) open += l;
    return rules::shopUnlockPrice(open);
}

// ---- made, sold, automatic cooking ----

int ShopMgr::getMadeMenuNum(int shop, int menu) const {
    return valid(shop, menu) ? _made[static_cast<size_t>(shop)][static_cast<size_t>(menu)] : 0;
}

int ShopMgr::getSellMenuNum(int shop, int menu) const {
    return valid(shop, menu) ? _sold[static_cast<size_t>(shop)][static_cast<size_t>(menu)] : 0;
}

int ShopMgr::getHaveMenuNum(int shop, int menu) const {
    // Both counts are running totals. If a record claims more sold than made, the stock reads as 0
    // and not as a negative number.
    const int stock = getMadeMenuNum(shop, menu) - getSellMenuNum(shop, menu);
    return stock > 0 ? stock : 0;
}

void ShopMgr::incMadeMenuNum(int shop, int menu, int count) {
    if (!valid(shop, menu)) return;
    auto& made = _made[static_cast<size_t>(shop)][static_cast<size_t>(menu)];
    made = addClamped(made, count);
    saveShop();
    QuestMgr& quests = QuestMgr::getInstance();
    // The same dishes count three times: for the shop's own quest, whose id equals the shop
    // number, for the daily mission and for the quest over all shops.
    quests.chkQuest(QuestMgr::QUEST_MAKE_TOAST + shop, count);
    quests.chkDaily(QuestMgr::DAILY_MAKE, count);
    quests.chkQuest(QuestMgr::QUEST_MAKE_FOOD, count);
    // This flag is not part of the record, so it is false again after parseSaveObj.
    _autoMake[static_cast<size_t>(shop)][static_cast<size_t>(menu)] = true;
}

int ShopMgr::getSellShopGold(int shop) const {
    return valid(shop) ? _gold[static_cast<size_t>(shop)] : 0;
}

// Empties the shop's gold without paying it out, so the caller has to read getSellShopGold first.
void ShopMgr::setSellShopGold(int shop) {
    if (!valid(shop)) return;
    _gold[static_cast<size_t>(shop)] = 0;
    saveShop();
}

int64_t ShopMgr::getMenuFinishT(int shop, int menu) const {
    return valid(shop, menu) ? _finish[static_cast<size_t>(shop)][static_cast<size_t>(menu)] : -1;
}

void ShopMgr::setMenuFinishT(int shop, int menu, int64_t start) {
    if (!valid(shop, menu)) return;
    // -1 means nothing is cooking. Otherwise the shop's level at this moment sets the duration; a
    // level gained later does not shorten a dish already under way.
    _finish[static_cast<size_t>(shop)][static_cast<size_t>(menu)] =
        start == -1 ? -1 : start + AUTO_MADE_TIME - REDUCE_TIME * getShopLv(shop);
    saveShop();
}

// Zero or less means due, but an idle dish, with its -1, also gives a negative result, so
// getMenuFinishT has to be checked to tell them apart.
int64_t ShopMgr::calcMadeTime(int shop, int menu) const {
    return getMenuFinishT(shop, menu) - DataMgr::getInstance().getSvrTime();
}

void ShopMgr::completeAutoCook(int shop) {
    if (!valid(shop)) return;
    ++_autoAds;
    saveVideo();
    for (int m = 0; m < getMenuNumByShop(shop); ++m) {
        auto& f = _finish[static_cast<size_t>(shop)][static_cast<size_t>(m)];
        // A finish time of 0 has passed for any server time, so the next update() collects the
        // dish. Idle dishes must keep their -1, or they would yield food nobody started.
        if (f != -1) f = 0;
    }
    saveShop();  // the zeroed finish times must not wait for the next change
}

void ShopMgr::setAutoMake(int shop, int menu, bool flag) {
    if (valid(shop, menu)) _autoMake[static_cast<size_t>(shop)][static_cast<size_t>(menu)] = flag;
}

bool ShopMgr::getAutoMake(int shop, int menu) const {
    if (!valid(shop, menu)) return false;
    bool stock = false;
    // Stock of any dish in the shop is enough; it need not be the dish asked about.
    for (int m = 0; m < getMenuNumByShop(shop); ++m) stock = stock || getHaveMenuNum(shop, m) > 0;
    return stock && _autoMake[static_cast<size_t>(shop)][static_cast<size_t>(menu)];
}

bool ShopMgr::anyStock() const {
    return totalStock() > 0;
}

// The two references are the loop counters themselves, so they name the dish found on true. On
// false they have run past the end and must not be used as indexes.
bool ShopMgr::firstStocked(int& shop, int& menu) const {
    for (shop = 0; shop < SHOP_MAX_NUM; ++shop) {
        for (menu = 0; menu < getMenuNumByShop(shop); ++menu) {
            if (getHaveMenuNum(shop, menu) > 0) return true;
        }
    }
    return false;
}

int ShopMgr::totalStock() const {
    // Summed in 64 bits because a single dish may already be close to the int maximum.
    int64_t total = 0;
    for (int s = 0; s < SHOP_MAX_NUM; ++s) {
        for (int m = 0; m < getMenuNumByShop(s); ++m) total += getHaveMenuNum(s, m);
    }
    return total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                   : static_cast<int>(total);
}

double ShopMgr::random() {
    const double r = _random ? _random() : engine::core::Random::game().random();
    // Callers multiply this by a count and truncate, so 1.0 would give an index one past the end.
    // Anything outside the range, NaN included, becomes 0.0.
    return r >= 0.0 && r < 1.0 ? r : 0.0;
}

void ShopMgr::update() {
    const int64_t now = DataMgr::getInstance().getSvrTime();
    for (int s = 0; s < SHOP_MAX_NUM; ++s) {
        for (int m = 0; m < getMenuNumByShop(s); ++m) {
            const int64_t f = getMenuFinishT(s, m);
            if (f != -1 && f - now <= 0) {
                // Cleared before the dishes are credited, as each call saves: no record then holds
                // the new dishes together with a finish time still due, which would credit them
                // twice.
                setMenuFinishT(s, m, -1);
                incMadeMenuNum(s, m, AUTO_MADE_NUM);
            }
        }
    }
    if (!anyStock()) {
        // The selling clock restarts while there is nothing to sell, so empty time does not build
        // up sales for the next dish.
        _sellStart = now;
        return;
    }
    // Each player level shortens the wait for a sale by 30. With a period of 600 and 1500 elapsed,
    // two dishes are sold; the clock then restarts at now, so the remaining 300 is not carried
    // over.
    const int64_t period = AUTO_SELL_TIME - 30 * DataMgr::getInstance().getLevel();
    int64_t k = (now - _sellStart) / period;
    // The start time is left alone here, so short waits add up over many calls until a full period
    // is reached. A start time ahead of now ends here too.
    if (k <= 0) return;
    // Long absences cannot sell more than is there, which also lets the loop below come to an end.
    if (k > totalStock()) k = totalStock();
    int misses = 0;
    while (k > 0) {
        // The shop is drawn first and then a dish from its menu, so a dish on a short menu comes
        // up more often than one on a long menu.
        int s = static_cast<int>(random() * SHOP_MAX_NUM);
        int m = static_cast<int>(random() * getMenuNumByShop(s));
        if (getHaveMenuNum(s, m) <= 0) {
            // A draw without stock is drawn again; a broken random source must not hang the game.
            if (++misses < 100000) continue;
            // After 100000 misses in a row the first dish with stock is sold in place of a drawn
            // one.
            if (!firstStocked(s, m)) break;
        }
        misses = 0;
        auto& sold = _sold[static_cast<size_t>(s)][static_cast<size_t>(m)];
        // Raising the sold count is what takes the dish out of stock. The price is that of the
        // shop's level now, not when the dish was made.
        sold = addClamped(sold, 1);
        auto& gold = _gold[static_cast<size_t>(s)];
        gold = addClamped(gold, getMenuPrice(s, m));
        --k;
    }
    _sellStart = now;
    // One save covers the whole batch of sales.
    saveShop();
}

// ---- records ----

ShopSaveObj ShopMgr::getSaveObj() const {
    ShopSaveObj o;
    o.shopLvArr.emplace(_level.begin(), _level.end());
    o.menuMadeArr.emplace();
    o.menuSellArr.emplace();
    o.menuFinishTArr.emplace();
    for (int s = 0; s < SHOP_MAX_NUM; ++s) {
        const auto k = static_cast<size_t>(s);
        // Rows are cut to the number of dishes the shop really has, so unused places at the end of
        // the arrays stay out of the record.
        const auto n = static_cast<size_t>(getMenuNumByShop(s));
        o.menuMadeArr->emplace_back(_made[k].begin(), _made[k].begin() + static_cast<long>(n));
        o.menuSellArr->emplace_back(_sold[k].begin(), _sold[k].begin() + static_cast<long>(n));
        std::vector<int32_t> f;
        for (size_t m = 0; m < n; ++m) f.push_back(storedFinish(_finish[k][m]));
        o.menuFinishTArr->push_back(std::move(f));
    }
    o.shopSellGold.emplace(_gold.begin(), _gold.end());
    o.sellStartT = std::clamp<int64_t>(_sellStart, 0, std::numeric_limits<int32_t>::max());
    o.shopLockArr.emplace(_lock.begin(), _lock.end());
    return o;
}

// Resets everything to the defaults and then lays the record over them, so a field or list entry
// the record lacks keeps its default. A null record leaves the state of a new game.
void ShopMgr::parseSaveObj(const ShopSaveObj* record) {
    _level.fill(0);
    for (auto& row : _made) row.fill(0);
    for (auto& row : _sold) row.fill(0);
    for (auto& row : _finish) row.fill(-1);
    for (auto& row : _autoMake) row.fill(false);
    _gold.fill(0);
    for (int s = 0; s < SHOP_MAX_NUM; ++s) _lock[static_cast<size_t>(s)] = data::SHOP_UNLOCK_ARR[s];
    _sellStart = DataMgr::getInstance().getSvrTime();
    // Read before the null check because the ad count comes from its own file and not from the
    // shop record.
    loadVideoLocal();
    if (!record) return;

    if (record->sellStartT) _sellStart = *record->sellStartT;
    auto copyList = [](const std::optional<std::vector<int32_t>>& from,
                       std::array<int, SHOP_MAX_NUM>& to) {
        if (!from) return;
        // Stops at the shorter of the two: a list of three sets shops 0 to 2 and leaves the others
        // at their defaults, while surplus entries are ignored.
        for (size_t i = 0; i < from->size() && i < to.size(); ++i) to[i] = (*from)[i];
    };
    copyList(record->shopLvArr, _level);
    copyList(record->shopSellGold, _gold);
    copyList(record->shopLockArr, _lock);
    auto copyRows = [this](const std::optional<ShopSaveObj::Rows>& from, auto& to) {
        if (!from) return;
        for (size_t s = 0; s < from->size() && s < to.size(); ++s) {
            const auto n = static_cast<size_t>(getMenuNumByShop(static_cast<int>(s)));
            // Bounded by the shop's own menu, so entries for dishes it does not have are dropped.
            for (size_t m = 0; m < (*from)[s].size() && m < n; ++m) to[s][m] = (*from)[s][m];
        }
    };
    copyRows(record->menuMadeArr, _made);
    copyRows(record->menuSellArr, _sold);
    copyRows(record->menuFinishTArr, _finish);
}

void ShopMgr::loadVideoLocal() {
    // Today's date and a count of 0 are set first, so a missing file, an unreadable one or one
    // from another day all leave a fresh count.
    _videoDate = DeviceTime::todayKey();
    _autoAds = 0;
    std::vector<SaveMgr::Item> tmpl{engine::storage::Value(engine::storage::Object{})};
    if (!SaveMgr::getInstance().loadLocalFile(SaveMgr::FILE_VIDEO, tmpl)) return;
    auto video = VideoSaveObj::fromValue(std::get<engine::storage::Value>(tmpl[0]));
    // An older file holds a day of the month, which never equals a full date.
    if (video && video->date == _videoDate) _autoAds = video->autoAds;
}

void ShopMgr::saveShop() {
    DataMgr::getInstance().saveShopLocal();
}

// Stores the count under the date that loadVideoLocal took, which is what lets a later load on
// that day accept it.
void ShopMgr::saveVideo() {
    SaveMgr::getInstance().saveLocalFile(SaveMgr::FILE_VIDEO,
                                         {VideoSaveObj{_autoAds, _videoDate}.toValue()});
}

}  // namespace game::manager
