/*
 * Shows one daily mission or quest and lets the player claim its reward. The constructor lays the
 * parts out once, and init fills them for an id and tab as often as needed, asking the daily or
 * the quest half of QuestMgr. A tap on the reward runs claim, which asks the server and, on the
 * answer, updates QuestMgr and refills the row through init if it still shows the same item.
 */
#include "game/ui/PopQuestObj.h"

#include "game/Assets.h"
#include "game/manager/Lang.h"
#include "game/manager/QuestMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"

namespace game::ui {

using manager::QuestMgr;
using objects::NumObj;

PopQuestObj::PopQuestObj() {
    auto atlas = Assets::getQuest();
    addChild(std::make_shared<engine::display::Image>(atlas->getFrame("questSlot0000")))
        ->setTouchable(false);
    _level = addChild(std::make_shared<NumObj>(2, NumObj::POM, false, NumObj::CENTER, atlas));
    _level->setPosition(53, 16);
    // The language is read once here, so font and width stay fixed for the row's life; PopQuest
    // makes new rows when the language has changed since it prepared them.
    const bool ja = manager::LangSetting::get() == manager::Lang::JA;
    _title = addChild(std::make_shared<engine::display::TextField>(
        ja ? 177 : 175, 25, "", ja ? "device" : "Verdana", 12, 0x603A37, ja));
    _title->setHAlign(engine::media::HAlign::Left);
    _title->setAutoSize(engine::display::TextField::AutoSize::Vertical);
    _title->setPosition(103, 9);
    _title->setTouchable(false);
    _progress = addChild(std::make_shared<NumObj>(7, NumObj::PWS, false, NumObj::RIGNT, atlas));
    _progress->setPosition(107, 36);
    _target = addChild(std::make_shared<NumObj>(7, NumObj::PWS, false, NumObj::LEFT, atlas));
    _target->setPosition(195, 36);
    _reward = addChild(std::make_shared<engine::display::Button>(atlas->getFrame("rewardBtn0001")));
    _reward->setPosition(285, 7);
    _rewardNum = _reward->face().addChild(
        std::make_shared<NumObj>(2, NumObj::PWS, false, NumObj::CENTER, atlas));
    _rewardNum->setPosition(35, 14);
    _check = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("chkMark0000")));
    _check->setScale(0.9f);
    _check->setPosition(280, 10);
    _check->setTouchable(false);
    for (auto* n : {_level.get(), _progress.get(), _target.get(), _rewardNum.get()})
        n->setTouchable(false);
    _reward->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { claim(); }, this);
}

int PopQuestObj::getQuestState() const {
    auto& q = QuestMgr::getInstance();
    // The same id means different things by tab: 0 is a daily mission on tab 0 and a quest on tab
    // 1. The state is asked anew at each call, while _claimable keeps the one init saw.
    return _tab == 0 ? q.getDailyState(_id) : q.getQuestState(_id);
}

void PopQuestObj::init(int id, int tab) {
    _id = id;
    _tab = tab;
    auto& q = QuestMgr::getInstance();
    const bool daily = tab == 0;
    int target = daily ? q.getDailyMission(id) : q.getQuestMission(id);
    // Quest levels count from 0 in QuestMgr and from 1 on screen, so level 0 shows as 1. A daily
    // mission shows a fixed 1.
    _level->setNum(daily ? 1 : q.getQuestLevel(id) + 1);
    _title->setText(daily ? q.getDailyTitle(id) : q.getQuestTitle(id));
    _progress->setNum(daily ? q.getDailyAchieve(id) : q.getQuestAchieve(id));
    _target->setNum(target);
    _rewardNum->setNum(daily ? q.getDailyReward(id) : q.getQuestReward(id));
    const int state = getQuestState();
    auto atlas = Assets::getQuest();
    _claimable = state == QuestMgr::QUEST_CLEAR;
    _reward->setUpState(atlas->getFrame(_claimable ? "rewardBtn0000" : "rewardBtn0001"));
    _reward->setVisible(state != QuestMgr::QUEST_DONE);
    _check->setVisible(state == QuestMgr::QUEST_DONE);
    if (state == QuestMgr::QUEST_DONE) {
        // A finished item shows full progress, such as 30 of 30, whatever achievement count
        // QuestMgr returned above.
        _progress->setNum(target);
        _level->setNum(daily ? 1 : QuestMgr::QUEST_MAX_LV);
    }
    setVisible(true);
}

void PopQuestObj::claim() {
    if (!_claimable) return;
    // Cleared before the request goes out, so a second tap sends nothing until init sets it again.
    _claimable = false;
    manager::SoundMgr::getInstance().playSound(manager::SOUND_LIKE);
    const int id = _id;
    const int tab = _tab;
    auto life = token();
    // The claim completes in the quest manager even after the popup closed; the row is
    // refilled only while it lives.
    net::ConnectMgr::getInstance().addRubyData(id, tab == 0 ? "daily" : "quest",
                                               [this, id, tab, life](bool accepted) {
                                                   // QuestMgr is updated first, so the init below reads
                                                   // the state after the reward. The alive test has to
                                                   // come before _id and _tab, as reading those needs
                                                   // the row to exist; comparing them skips a row that
                                                   // has since been given to another quest.
                                                   auto& q = QuestMgr::getInstance();
                                                   if (accepted && tab == 0)
                                                       q.afterDaliyReward(id);
                                                   else if (accepted)
                                                       q.afterGetReward(id);
                                                   // Refused: the reward stays claimable and the
                                                   // row answers taps again.
                                                   if (life.alive() && _id == id && _tab == tab)
                                                       init(id, tab);
                                               });
}

}  // namespace game::ui
