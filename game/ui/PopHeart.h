#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/objects/BarObj.h"
#include "game/objects/NumObj.h"
#include "game/ui/PopBase.h"
#include "game/ui/PopHeartObj.h"
#include "game/util/ScrollSprite.h"

namespace game::ui {

// The level popup: progress through the current level and the items the next level brings,
// or, in its level-up form, the congratulation with the bonus gold and the items unlocked.
class PopHeart : public PopBase {
  public:
    static constexpr std::array<int, 10> LEVEL_ITEM_LIST = {0, 10, 19, 28, 37, 46, 55, 63, 70, 80};
    static constexpr int ITEM_LENGTH = 30;

    PopHeart();
    // a: the level-up form when true (or 1).
    void init(std::any a = {}, std::any b = {}) override;
    void close() override;

    // The message of a form at a player level, in the current language.
    static std::string message(bool levelUp, int level);
    // Seconds per automatic sale at a player level.
    static int salePeriod(int level);

    bool levelUp() const { return _levelUp; }
    int group() const { return _group; }
    // Frames the strip shows, in slot order.
    std::vector<int> stripFrames() const;
    const std::string& messageText() const;
    int titleFrame() const { return _title ? _title->currentFrame() : -1; }
    bool goldShown() const { return _goldBox && _goldBox->visible(); }
    int gold() const { return _gold ? _gold->num() : 0; }
    PopHeartObj* heart() const { return _heart.get(); }
    objects::BarObj* bar() const { return _bar.get(); }
    engine::display::Image* light() const { return _light.get(); }

  private:
    bool _levelUp = false;
    int _group = 0;
    std::shared_ptr<engine::display::Image> _light, _goldBox;
    std::shared_ptr<engine::display::MovieClip> _title;
    std::shared_ptr<objects::NumObj> _gold;
    std::shared_ptr<objects::BarObj> _bar;
    std::shared_ptr<PopHeartObj> _heart;
    std::shared_ptr<engine::display::TextField> _text;
    std::shared_ptr<util::ScrollSprite> _strip;
    std::vector<std::shared_ptr<engine::display::MovieClip>> _items;
};

}  // namespace game::ui
