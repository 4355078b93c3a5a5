/*
 * Counts progress towards levelled quests and daily goals and decides when each is cleared.
 * Callers report progress through chkQuest and chkDaily, which turn a goal to QUEST_CLEAR at its
 * target, and call afterGetReward or afterDaliyReward when the reward is taken. A quest then
 * becomes ready again one level higher until the last level makes it QUEST_DONE; a daily goal is
 * done at once. Popups pass through askPopup, which can be held back, and writes through save,
 * which can be batched.
 */
#include "game/manager/QuestMgr.h"

#include <limits>
#include <memory>
#include <utility>

#include "game/manager/DataMgr.h"
#include "game/manager/DeviceTime.h"
#include "game/manager/Lang.h"
#include "game/manager/QuestTitleData.h"
#include "game/ui/PopMsg.h"

namespace game::manager {

namespace {

std::unique_ptr<QuestMgr>& slot() {
    static std::unique_ptr<QuestMgr> instance;
    return instance;
}

// Progress never wraps: large gold amounts are counted too.
int addClamped(int a, int b) {
    // Widened before adding, because overflow of a signed int is undefined behaviour.
    const int64_t s = static_cast<int64_t>(a) + b;
    if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    // A negative amount can take progress down to 0 but not below.
    if (s < 0) return 0;
    return static_cast<int>(s);
}

// Saved lists may be shorter than the arrays; entries past their end take the fallback.
int entry(const std::vector<int32_t>& list, size_t i, int fallback) {
    return i < list.size() ? list[i] : fallback;
}

// A row holds a before and after text for Korean, Japanese and English in turn, and the target
// goes between them: "Cook " and " dishes" with 10 give "Cook 10 dishes".
std::string title(const char* const row[6], int target) {
    const char* before = pickLang(row[0], row[2], row[4]);
    const char* after = pickLang(row[1], row[3], row[5]);
    return std::string(before) + std::to_string(target) + after;
}

}  // namespace

QuestMgr& QuestMgr::getInstance() {
    if (!slot()) {
        slot() = std::make_unique<QuestMgr>();
        slot()->init(nullptr);
    }
    return *slot();
}

void QuestMgr::resetInstance() {
    slot().reset();
}

void QuestMgr::init(const QuestSaveObj* saved) {
    _date = DeviceTime::todayKey();
    static const QuestSaveObj EMPTY;
    const QuestSaveObj& o = saved ? *saved : EMPTY;
    for (int i = 0; i < QUEST_MAX_NUM; ++i) {
        const auto k = static_cast<size_t>(i);
        _level[k] = entry(o.level, k, 0);
        _state[k] = entry(o.state, k, QUEST_READY);
        // Without a saved value, upgrade quests start from 1 and the others from 0.
        _achieve[k] = entry(o.achieve, k, isUpgrade(i) ? 1 : 0);
    }
    // A stored day of the month (1..31) from an older file never equals a full date.
    const bool today = saved && o.dailyT == _date;
    for (int i = 0; i < DAILY_NUM; ++i) {
        const auto k = static_cast<size_t>(i);
        // On any other day the saved daily progress is ignored and the goals start afresh; the
        // levelled quests above are kept whatever the date.
        _dailyState[k] = today ? entry(o.dailyS, k, QUEST_READY) : QUEST_READY;
        _dailyAchieve[k] = today ? entry(o.dailyA, k, 0) : 0;
    }
}

void QuestMgr::askPopup(int tab) {
    if (_held) {
        // The first request wins: if tab 1 and then tab 0 are asked for while held, only tab 1
        // opens on release.
        if (_heldTab < 0) _heldTab = tab;
        return;
    }
    ui::PopMsg::showCustomPopup("quest", tab);
}

void QuestMgr::holdPopups() {
    _held = true;
}

void QuestMgr::releasePopups() {
    _held = false;
    // The hold is lifted first, or askPopup would store the tab again instead of opening it. The
    // exchange clears the stored tab, so a second release opens nothing.
    if (const int tab = std::exchange(_heldTab, -1); tab >= 0) askPopup(tab);
}

void QuestMgr::save() {
    if (!_batch) DataMgr::getInstance().saveQuestLocal();
}

bool QuestMgr::chkQuest(int id, int amount) {
    if (!validQuest(id)) return false;
    const auto k = static_cast<size_t>(id);
    bool clear = false;
    // A quest that is cleared but not yet rewarded still passes here, so further calls return true
    // and ask for the popup again.
    if (_state[k] != QUEST_DONE) {
        _achieve[k] = addClamped(_achieve[k], amount);
        const int target = getQuestMission(id);
        if (_achieve[k] >= target) {
            _state[k] = QUEST_CLEAR;
            // With a target of 10, progress 8 and amount 5, an ordinary quest stops at 10, while
            // an upgrade quest keeps 13 for the next level.
            if (!isUpgrade(id)) _achieve[k] = target;
            clear = true;
            // Ids run in blocks: cooking quests open tab 1, town quests tab 2 and the rest tab 3;
            // tab 0 belongs to the daily goals.
            askPopup(id < QUEST_COOK_NUM ? 1 : id < QUEST_COOK_NUM + QUEST_TOWN_NUM ? 2 : 3);
        }
    }
    save();
    return clear;
}

bool QuestMgr::chkDaily(int id, int amount) {
    if (!validDaily(id)) return false;
    const auto k = static_cast<size_t>(id);
    bool clear = false;
    // Unlike a quest, a daily goal counts only while ready, so clearing is reported once.
    if (_dailyState[k] == QUEST_READY) {
        _dailyAchieve[k] = addClamped(_dailyAchieve[k], amount);
        const int target = getDailyMission(id);
        if (_dailyAchieve[k] >= target) {
            _dailyAchieve[k] = target;
            _dailyState[k] = QUEST_CLEAR;
            clear = true;
            askPopup(0);
        }
    }
    save();
    return clear;
}

void QuestMgr::afterGetReward(int id) {
    if (!validQuest(id)) return;
    const auto k = static_cast<size_t>(id);
    // Only a cleared quest moves up, so a repeated call for the same reward does not raise the
    // level twice.
    if (_state[k] == QUEST_CLEAR) {
        ++_level[k];
        if (_level[k] < QUEST_MAX_LV) {
            _state[k] = QUEST_READY;
            // Upgrade progress carries over, as it is a running total; the others count from 0 at
            // each level.
            if (!isUpgrade(id)) _achieve[k] = 0;
        } else {
            _level[k] = QUEST_MAX_LV;
            _state[k] = QUEST_DONE;
        }
    }
    // One write for the 32 rechecks: the file ends the same as after 32 writes.
    _batch = true;
    // Amount 0 adds nothing but compares again: an upgrade quest holding 13 clears at once if its
    // new target is 12.
    for (int i = 0; i < QUEST_MAX_NUM; ++i) chkQuest(i, 0);
    _batch = false;
    save();
}

void QuestMgr::afterDaliyReward(int id) {
    if (!validDaily(id)) return;
    const auto k = static_cast<size_t>(id);
    if (_dailyState[k] == QUEST_CLEAR) _dailyState[k] = QUEST_DONE;
    save();
}

int QuestMgr::getQuestLevel(int id) const {
    return validQuest(id) ? _level[static_cast<size_t>(id)] : 0;
}
int QuestMgr::getQuestState(int id) const {
    return validQuest(id) ? _state[static_cast<size_t>(id)] : 0;
}
int QuestMgr::getQuestAchieve(int id) const {
    return validQuest(id) ? _achieve[static_cast<size_t>(id)] : 0;
}
int QuestMgr::getQuestMission(int id) const {
    // The target follows the current level, so it changes as soon as afterGetReward raises the
    // level.
    return rules::questTarget(id, getQuestLevel(id));
}
int QuestMgr::getQuestReward(int id) const {
    return rules::questReward(id, getQuestLevel(id));
}

std::string QuestMgr::getQuestTitle(int id) const {
    if (!validQuest(id)) return "";
    return title(data::QUEST_TITLE[id], getQuestMission(id));
}

int QuestMgr::getDailyState(int id) const {
    return validDaily(id) ? _dailyState[static_cast<size_t>(id)] : 0;
}
int QuestMgr::getDailyAchieve(int id) const {
    return validDaily(id) ? _dailyAchieve[static_cast<size_t>(id)] : 0;
}
int QuestMgr::getDailyMission(int id) const {
    return rules::dailyTarget(id);
}
int QuestMgr::getDailyReward(int id) const {
    return rules::dailyReward(id);
}

std::string QuestMgr::getDailyTitle(int id) const {
    if (!validDaily(id)) return "";
    return title(data::DAILY_TITLE[id], getDailyMission(id));
}

QuestSaveObj QuestMgr::getSaveObj() const {
    QuestSaveObj o;
    o.level.assign(_level.begin(), _level.end());
    o.state.assign(_state.begin(), _state.end());
    o.achieve.assign(_achieve.begin(), _achieve.end());
    o.dailyA.assign(_dailyAchieve.begin(), _dailyAchieve.end());
    o.dailyS.assign(_dailyState.begin(), _dailyState.end());
    // Stored beside the daily lists so that init can tell whether they belong to today.
    o.dailyT = _date;
    return o;
}

}  // namespace game::manager
