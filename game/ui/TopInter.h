#pragma once

#include <memory>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/objects/HeartBtn.h"
#include "game/objects/NumObj.h"

namespace game {
class Game;
}

namespace game::ui {

// The strip across the top: the level heart button, the gold and ruby counters and the
// settings button. The counters show the profile's totals less what is still flying toward
// them, and roll to a new total over 0.3 s when asked to animate.
class TopInter : public engine::display::Sprite {
  public:
    static constexpr double ROLL_TIME = 0.3;

    explicit TopInter(Game* game = nullptr);
    ~TopInter() override;
    // Builds the bar once, hidden.
    void drawGame();
    // Shows the bar and starts it (only while hidden).
    void init();
    void showGold(int amount, bool animate = false);
    void showRuby(int amount, bool animate = false);
    void visibleInter(bool show);

    bool drawn() const { return _drawn; }
    objects::HeartBtn* heartBtn() const { return _heart.get(); }
    objects::NumObj* goldNum() const { return _goldNum.get(); }
    objects::NumObj* rubyNum() const { return _rubyNum.get(); }
    engine::display::Sprite* goldBox() const { return _goldBox.get(); }
    engine::display::Sprite* rubyBox() const { return _rubyBox.get(); }
    engine::display::Button* setupBtn() const { return _setup.get(); }

  private:
    struct Counter {
        std::shared_ptr<engine::display::Sprite> box;
        std::shared_ptr<objects::NumObj> num;
        double from = 0, to = 0, t = 1;
    };
    void roll(Counter& c, int amount, bool animate);
    std::shared_ptr<engine::display::Sprite> makeBox(const char* frame, float x, int places,
                                                     std::shared_ptr<objects::NumObj>& num);

    Game* _game;
    bool _drawn = false;
    bool _started = false;
    std::shared_ptr<objects::HeartBtn> _heart;
    std::shared_ptr<engine::display::Sprite> _goldBox, _rubyBox;
    std::shared_ptr<objects::NumObj> _goldNum, _rubyNum;
    std::shared_ptr<engine::display::Button> _setup;
    Counter _gold, _ruby;
};

}  // namespace game::ui
