/*
 * Declares a row that is built empty, filled by init and filled again after a claim, with
 * accessors that reach into its parts.
 */
#pragma once

#include <memory>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "game/objects/NumObj.h"

namespace game::ui {

// One row of the quest popup: a daily mission (tab 0) or a quest with its level, title,
// progress, target and ruby reward.
class PopQuestObj : public engine::display::Sprite {
  public:
    PopQuestObj();
    void init(int id, int tab);
    // Asks QuestMgr for the current id and tab, so it needs init first.
    int getQuestState() const;
    int id() const { return _id; }
    int tab() const { return _tab; }
    bool claimable() const { return _claimable; }
    engine::display::Button& rewardBtn() { return *_reward; }
    objects::NumObj& level() { return *_level; }
    objects::NumObj& progress() { return *_progress; }
    objects::NumObj& target() { return *_target; }
    objects::NumObj& rewardNum() { return *_rewardNum; }
    engine::display::Image& check() { return *_check; }
    const std::string& title() const { return _title->text(); }
    const engine::display::TextField& titleField() const { return *_title; }

  private:
    void claim();

    int _id = -1;
    int _tab = 0;
    // Set by init when the state is QUEST_CLEAR and cleared by claim as it sends, so further taps
    // do nothing until init runs again.
    bool _claimable = false;
    std::shared_ptr<objects::NumObj> _level, _progress, _target, _rewardNum;
    std::shared_ptr<engine::display::TextField> _title;
    std::shared_ptr<engine::display::Button> _reward;
    std::shared_ptr<engine::display::Image> _check;
};

}  // namespace game::ui
