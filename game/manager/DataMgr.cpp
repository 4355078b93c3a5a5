/*
 * Holds the player's profile and moves it, with the shop, decoration and quest records, between
 * memory and the local save files. The load functions read a file and pass its record to the
 * owning manager, or null when there is none to use; the save functions ask that manager for its
 * present state. updateDBData follows the same path for a transfer from the server, after checking
 * all of it. The rest derives levels, remaining times and mailbox events from the stored values.
 * Currency and experience changes stay in memory until saveBasicLocal runs.
 */
#include "game/manager/DataMgr.h"

#include <cmath>
#include <ctime>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "game/manager/BasicSaveObj.h"
#include "game/manager/DecoMgr.h"
#include "game/manager/DeviceTime.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/Lang.h"
#include "game/manager/QuestMgr.h"
#include "game/manager/QuestSaveObj.h"
#include "game/manager/SaveJson.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/ShopSaveObj.h"
#include "game/ui/PopMsg.h"

namespace game::manager {

using engine::storage::Object;
using engine::storage::Value;
using nlohmann::json;

namespace {

std::unique_ptr<DataMgr>& slot() {
    static std::unique_ptr<DataMgr> instance;
    return instance;
}

// Sums are made in 64 bits and cut here, so 2147483647 plus 10 stays 2147483647 instead of
// wrapping round.
int clampInt(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// The `member` of a file's single object, or nullopt when the file is absent or damaged.
std::optional<Value> loadMember(const char* file, const char* member) {
    // The list goes in holding one empty object, and std::get below needs the item to be of that
    // same type.
    std::vector<SaveMgr::Item> tmpl{Value(Object{})};
    if (!SaveMgr::getInstance().loadLocalFile(file, tmpl)) return std::nullopt;
    const Value* v = std::get<Value>(tmpl[0]).get(member);
    if (!v || v->isNull()) return std::nullopt;
    // Returned as a copy, because v points into tmpl, which ends with this function.
    return *v;
}

// Writes the wrapper that loadMember opens: one object with the record under `member`. Whatever
// the file held before is not merged in.
void saveMember(const char* file, const char* member, Value v) {
    Value root{Object{}};
    root.set(member, std::move(v));
    SaveMgr::getInstance().saveLocalFile(file, {std::move(root)});
}

// A whole number given as a JSON number or as decimal text, within [lo, hi].
std::optional<int64_t> jsonInt(const json& j, int64_t lo, int64_t hi) {
    std::optional<int64_t> v;
    if (j.is_number_integer()) {
        v = j.get<int64_t>();
    } else if (j.is_number_float()) {
        const double d = j.get<double>();
        // Below 9.0e15 a double still holds every whole number exactly, so the cast loses nothing.
        // 12.0 is taken, 12.5 is refused.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
            v = static_cast<int64_t>(d);
    } else if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // Any 18 characters of digits fit into 64 bits, so stoll cannot overflow. "-12" gives -12
        // and "007" gives 7, while "-", "+5" and " 5" are refused.
        if (!s.empty() && s.size() <= 18) {
            size_t i = s[0] == '-' ? 1 : 0;
            bool digits = i < s.size();
            for (size_t k = i; k < s.size(); ++k) digits = digits && s[k] >= '0' && s[k] <= '9';
            if (digits) v = std::stoll(s);
        }
    }
    if (!v || *v < lo || *v > hi) return std::nullopt;
    return v;
}

// The decoration save object keeps three lists of number lists; DecoMgr normalises the rest.
bool numberList(const Value& row) {
    if (row.isIntVector()) return true;
    if (!row.isArray()) return false;
    for (const Value& e : row.asArray())
        if (!e.isNumber()) return false;
    return true;
}

// Stricter than DecoMgr, which drops bad parts and carries on: here one bad row rejects the whole
// transfer. A missing or null list is accepted, so an empty object passes.
bool validDeco(const Value& v) {
    if (!v.isObject()) return false;
    const struct {
        const char* name;
        size_t maxRows, maxLen;
    } fields[] = {
        {"myCharItemOwn", 64, 256}, {"myCharItemUse", 64, 64}, {"myHouseItem", 100000, 8}};
    for (const auto& f : fields) {
        const Value* m = v.get(f.name);
        if (!m || m->isNull()) continue;
        if (!m->isArray() || m->asArray().size() > f.maxRows) return false;
        for (const Value& row : m->asArray()) {
            if (!numberList(row)) return false;
            const size_t len = row.isIntVector() ? row.asIntVector().size() : row.asArray().size();
            if (len > f.maxLen) return false;
        }
    }
    return true;
}

}  // namespace

// A new instance has only the default profile; the save files are not read until init runs.
DataMgr& DataMgr::getInstance() {
    if (!slot()) {
        slot() = std::make_unique<DataMgr>();
        slot()->applyBasicDefaults();
    }
    return *slot();
}

void DataMgr::resetInstance() {
    slot().reset();
}

std::string DataMgr::defaultNick() {
    return pickLang("타보", "ルミ", "Tavo");
}

void DataMgr::applyBasicDefaults() {
    _nick = defaultNick();
    _gold = 0;
    _exp = 0;
}

// ---- loading and saving ----

void DataMgr::init() {
    _lastKing = 0;
    _kingReward = 0;
    std::vector<SaveMgr::Item> king{int32_t{0}};
    if (SaveMgr::getInstance().loadLocalFile(SaveMgr::FILE_KING, king))
        _lastKing = std::get<int32_t>(king[0]);
    _gold = 0;
    // Rubies are not part of the profile file, so they stay 0 until setRuby is called.
    _ruby = 0;
    _exp = 0;
    loadBasicLocal();
    loadShopLocal();
    loadDecoLocal();
    loadQuestLocal();
}

void DataMgr::loadBasicLocal() {
    // The defaults come first, so each early return below leaves a usable profile.
    applyBasicDefaults();
    std::vector<SaveMgr::Item> tmpl{Value(Object{})};
    if (!SaveMgr::getInstance().loadLocalFile(SaveMgr::FILE_DATA, tmpl)) return;
    auto basic = BasicSaveObj::fromValue(std::get<Value>(tmpl[0]));
    if (!basic) return;
    // A file without a nickname keeps the default one: an empty name cannot be shown or sent.
    if (basic->nick && !basic->nick->empty()) _nick = *basic->nick;
    _gold = basic->gold;
    _exp = basic->exp;
}

void DataMgr::saveBasicLocal() {
    SaveMgr::getInstance().saveLocalFile(SaveMgr::FILE_DATA,
                                         {BasicSaveObj{_nick, _gold, _exp}.toValue()});
}

void DataMgr::loadShopLocal() {
    auto member = loadMember(SaveMgr::FILE_SHOP, "shop");
    std::optional<ShopSaveObj> record;
    if (member) record = ShopSaveObj::fromValue(*member);
    // A missing file and a damaged record both arrive as null. The record itself lives only until
    // this function returns.
    ShopMgr::getInstance().parseSaveObj(record ? &*record : nullptr);
}

void DataMgr::saveShopLocal() {
    saveMember(SaveMgr::FILE_SHOP, "shop", ShopMgr::getInstance().getSaveObj().toValue());
}

void DataMgr::loadDecoLocal() {
    // A damaged record costs only itself: DecoMgr drops it and keeps the rest.
    auto member = loadMember(SaveMgr::FILE_DECO, "deco");
    DecoMgr::getInstance().parseSaveObj(member && member->isObject() ? &*member : nullptr);
}

void DataMgr::saveDecoLocal() {
    saveMember(SaveMgr::FILE_DECO, "deco", DecoMgr::getInstance().getSaveObj());
}

void DataMgr::loadQuestLocal() {
    auto member = loadMember(SaveMgr::FILE_QUEST, "quest");
    std::optional<QuestSaveObj> record;
    if (member) record = QuestSaveObj::fromValue(*member);
    QuestMgr::getInstance().init(record ? &*record : nullptr);
}

void DataMgr::saveQuestLocal() {
    saveMember(SaveMgr::FILE_QUEST, "quest", QuestMgr::getInstance().getSaveObj().toValue());
}

void DataMgr::resetAllLocal() {
    SaveMgr& save = SaveMgr::getInstance();
    // FILE_KING is not in the list, so the last stored cooking king survives the reset.
    for (const char* f :
         {SaveMgr::FILE_DATA, SaveMgr::FILE_SHOP, SaveMgr::FILE_DECO, SaveMgr::FILE_QUEST}) {
        save.removeLocal(f);
    }
    // The files may have been loaded already: forget what they held.
    applyBasicDefaults();
    ShopMgr::getInstance().parseSaveObj(nullptr);
    DecoMgr::getInstance().parseSaveObj(nullptr);
    QuestMgr::getInstance().init(nullptr);
}

bool DataMgr::updateDBData(const json& result) {
    if (!result.is_object()) return false;
    // This upper bound is what makes the casts to int further down lossless.
    constexpr int64_t HI = std::numeric_limits<int32_t>::max();
    auto gold = result.contains("gold") ? jsonInt(result["gold"], 0, HI) : std::nullopt;
    auto heart = result.contains("heart") ? jsonInt(result["heart"], 0, HI) : std::nullopt;
    if (!gold || !heart) return false;
    // The key must be present and hold text, but the text may be empty; an empty one means that
    // record is left as it is.
    auto text = [&](const char* key) -> std::optional<std::string> {
        if (!result.contains(key) || !result[key].is_string()) return std::nullopt;
        return result[key].get<std::string>();
    };
    auto shopText = text("shop");
    auto decoText = text("deco");
    auto questText = text("quest");
    if (!shopText || !decoText || !questText) return false;

    std::optional<ShopSaveObj> shop;
    if (!shopText->empty()) {
        auto v = SaveJson::parse(*shopText);
        // The assignment inside the condition keeps the parsed record for the apply step, while
        // nothing has been changed yet.
        if (!v || !(shop = ShopSaveObj::fromValue(*v))) return false;
    }
    std::optional<Value> deco;
    if (!decoText->empty()) {
        deco = SaveJson::parse(*decoText);
        if (!deco || !validDeco(*deco)) return false;
    }
    std::optional<QuestSaveObj> quest;
    if (!questText->empty()) {
        auto v = SaveJson::parse(*questText);
        if (!v || !(quest = QuestSaveObj::fromValue(*v))) return false;
    }

    // Everything checked: apply it all.
    _gold = std::max<int>(_gold, static_cast<int>(*gold));
    // The larger amount wins for gold and experience alike: 800 here against 500 in the transfer
    // stays 800. The two are not added.
    _exp = std::max<int>(_exp, static_cast<int>(*heart));
    saveBasicLocal();
    if (shop) {
        // The manager must take the record before the save, because saveShopLocal writes what the
        // manager holds. The decorations and quests below follow the same order.
        ShopMgr::getInstance().parseSaveObj(&*shop);
        saveShopLocal();
    }
    if (deco) {
        DecoMgr::getInstance().parseSaveObj(&*deco);
        saveDecoLocal();
    }
    if (quest) {
        QuestMgr::getInstance().init(&*quest);
        saveQuestLocal();
    }
    return true;
}

// ---- level and experience ----

void DataMgr::incExp(int amount) {
    _exp = clampInt(static_cast<int64_t>(_exp) + amount);
    // The quest is told the amount just gained, not the new total.
    QuestMgr::getInstance().chkQuest(QuestMgr::QUEST_EARN_HEART, amount);
}

// The experience needed to get through one level. The table holds running totals, so a level's
// share is the difference of two neighbours: totals of 10 and 30 would make level 1 worth 20. The
// top level has no next total and repeats the last difference.
int DataMgr::getMaxExp(int level) {
    if (level <= 0) return rules::data::LEVELUP_EXP[0];
    if (level >= MAX_LEVEL)
        return rules::data::LEVELUP_EXP[MAX_LEVEL - 1] - rules::data::LEVELUP_EXP[MAX_LEVEL - 2];
    return rules::data::LEVELUP_EXP[level] - rules::data::LEVELUP_EXP[level - 1];
}

double DataMgr::getExpPer() const {
    return expPerOf(_exp);
}

double DataMgr::expPerOf(int exp) {
    const int level = rules::levelFromExp(exp);
    if (level >= MAX_LEVEL) return 1.0;
    // The total at which the level began is taken off first. With that start at 10 and the next
    // level at 30, 15 experience gives 5 / 20 = 0.25.
    const int done = level == 0 ? exp : exp - rules::data::LEVELUP_EXP[level - 1];
    return static_cast<double>(done) / getMaxExp(level);
}

// Experience within the current level, to be set against getMaxExp(getLevel()). At the top level
// both give the same number, so the bar is full.
int DataMgr::getDisExp() const {
    const int level = getLevel();
    if (level == 0) return _exp;
    if (level >= MAX_LEVEL) return getMaxExp(MAX_LEVEL);
    return _exp - rules::data::LEVELUP_EXP[level - 1];
}

// ---- currencies and profile ----

void DataMgr::showGold(bool animate) {
    if (_top.showGold) _top.showGold(_gold, animate);
}

// Returns the new balance. The change is not written to the file; a caller that needs it kept
// calls saveBasicLocal.
int DataMgr::incGold(int amount, bool show, bool animate) {
    _gold = clampInt(static_cast<int64_t>(_gold) + amount);
    if (show) showGold(animate);
    return _gold;
}

void DataMgr::setRuby(int value, bool animate) {
    _ruby = value;
    if (_top.showRuby) _top.showRuby(_ruby, animate);
}

bool DataMgr::setNick(const std::string& nick) {
    if (nick.empty()) return false;
    _nick = nick;
    saveBasicLocal();
    return true;
}

// ---- server time ----

void DataMgr::setSvrTime(int64_t seconds) {
    _svrTime = seconds;
    // The monotonic reading taken with the server time lets getSvrTime count on from it,
    // unaffected by changes to the device's clock.
    _svrMono = DeviceTime::monotonicMs();
    _hasSvrTime = true;
}

int64_t DataMgr::getSvrTime() const {
    const int64_t now = DeviceTime::monotonicMs();
    // Before the first setSvrTime this is only a count of seconds on the monotonic clock, not a
    // date.
    if (!_hasSvrTime) return now / 1000;
    const int64_t elapsed = now - _svrMono;
    // Negative spans round down like positive ones: 1999 ms adds 1 second, and -1 ms takes off 1.
    return _svrTime + (elapsed >= 0 ? elapsed / 1000 : -((-elapsed + 999) / 1000));
}

std::string DataMgr::getRankLimitTime() const {
    const int64_t now = getSvrTime();
    std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The deadline is the next 01:00 in the device's time zone. At 00:30 that leaves 30 minutes;
    // at 02:00 today's has passed, so a day is added and 23 hours remain.
    local.tm_hour = 1;
    local.tm_min = 0;
    local.tm_sec = 0;
    // -1 lets mktime work out whether summer time applies at 01:00, which may differ from now.
    local.tm_isdst = -1;
    int64_t deadline = static_cast<int64_t>(std::mktime(&local));
    if (deadline < now) deadline += 86400;
    return getLimitTimeTxt(deadline - now);
}

std::string DataMgr::getLimitTimeTxt(int64_t s) {
    // Days and hours round down but minutes round up, so 1 second still shows 1 minute. 90000
    // seconds give 1 day, 7200 give 2 hours, and 3599 give 60 minutes because the hour count is
    // still 0.
    auto floorDiv = [](int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    const int64_t days = floorDiv(s, 86400);
    if (days > 0) return std::to_string(days) + pickLang("일 남음", "日残り", "day left");
    const int64_t hours = floorDiv(s, 3600);
    if (hours > 0) return std::to_string(hours) + pickLang("시간 남음", "時間残り", "hour left");
    const int64_t minutes = -floorDiv(-s, 60);  // ceiling
    return std::to_string(minutes) + pickLang("분 남음", "分残り", "min left");
}

// ---- likes, cooking king, mailbox, first-visit credits ----

void DataMgr::setDayKing(const json& row) {
    if (!row.is_object() || !row.contains("idx")) return;
    // Checked here because fromRow turns an unreadable number into 0, which would pass for a real
    // idx.
    auto idx = jsonInt(row["idx"], std::numeric_limits<int32_t>::min(),
                       std::numeric_limits<int32_t>::max());
    if (!idx) return;
    BoardData king = BoardData::fromRow(row, "id");
    king.idx = static_cast<int>(*idx);
    if (king.vote < 0) king.vote = 0;
    _dayKing = king;
    // Only a king other than the last stored one brings mail; saveDayKingData moves that mark on.
    if (king.idx != _lastKing) _mail.push_back(MailEvent{"king", king});
}

void DataMgr::saveDayKingData(int idx) {
    // The default of -1 keeps the known king and just writes it again.
    if (idx > -1) _lastKing = idx;
    SaveMgr::getInstance().saveLocalFile(SaveMgr::FILE_KING, {int32_t{_lastKing}});
}

std::optional<MailEvent> DataMgr::getEvtData() {
    // Events leave in the order they came, and each is handed out once.
    if (_mail.empty()) return std::nullopt;
    MailEvent e = std::move(_mail.front());
    _mail.pop_front();
    return e;
}

// Replaces the amounts held so far rather than adding to them; chkCacheUpHeartGold credits them
// later. The third argument is not used.
void DataMgr::cacheUpHeartGoldAd(int gold, int hearts, int) {
    _upGold = gold;
    _upHeart = hearts;
}

void DataMgr::chkCacheUpHeartGold() {
    SaveMgr& save = SaveMgr::getInstance();
    const int g = _upGold;
    const int h = _upHeart;
    if (g > 0) {
        incGold(g, true, true);
        saveBasicLocal();
        const std::string n = std::to_string(g);
        switch (LangSetting::get()) {
            case Lang::KO:
                save.showToast("골드 획득! +" + n);
                break;
            case Lang::JA:
                save.showToast(n + " ゴールド獲得!");
                break;
            default:
                save.showToast("Received +" + n + " gold!");
                break;
        }
    }
    if (h > 0) {
        // The level is derived from experience, so it has to be read before incExp for the
        // level-up to be noticed.
        const int before = getLevel();
        incExp(h);
        HeartMgr::getInstance().setHeartBtn();
        if (getLevel() > before) ui::PopMsg::showCustomPopup("heart", 1);
        saveBasicLocal();
        const std::string n = std::to_string(h);
        switch (LangSetting::get()) {
            case Lang::KO:
                save.showToast("하트 획득! +" + n);
                break;
            case Lang::JA:
                save.showToast(n + " ハート獲得!");
                break;
            default:
                save.showToast("Received +" + n + " heart!");
                break;
        }
    }
}

}  // namespace game::manager
