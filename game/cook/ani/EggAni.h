#pragma once

#include <memory>

#include "game/cook/Act.h"
#include "game/cook/ani/PropAni.h"

namespace game::cook {

class CookHost;

// An egg knocked twice on the rim and broken open over the vessel. Stages: 0 and 1 wait for
// a knock (one move of more than 5 units left and more than 5 down), 2 for the break (more
// than 5 units right), 3 breaks ("a3"). Each stage fills one unit of a bar of 3. At the
// label "fall" the step hears act() (code 0). During the timed swing of a knock the egg takes
// no touches, so one knock cannot count twice. init() may start the next egg.
class EggAni : public PropAni {
  public:
    static constexpr float KNOCK = 5;
    static constexpr double SLIDE_IN = 0.3, TOUCH_AFTER = 0.3;
    static constexpr int GUIDE_X = 370, GUIDE_Y = 410;
    // The place the guides above are given for; an egg told to take its guides along shows
    // them moved by as much as it stands away from it.
    static constexpr float HOME_X = 430, HOME_Y = 350;
    // Where the egg is held upright for breaking, by drop position 0..2.
    static constexpr float DROP[3][2] = {{-190, 50}, {-260, 25}, {-185, -10}};
    static constexpr float REST_DEG = -90, SWING_DEG = -135;
    static constexpr float SWING_X = -60, SWING_Y = 60;

    EggAni(CookHost* cookObj, Act act);

    void init(int position = 0);
    void setGuidesFollow(bool follow) { _guidesFollow = follow; }
    // Where a guide given for the home place stands for this egg.
    engine::Point guideAt(float x, float y) const;

    int stage() const { return _stage; }
    int position() const { return _pos; }
    bool listening() const { return _listening; }

  private:
    void onDestroy() override;
    void listen(bool on);
    void onTouch(engine::core::Event& e);
    void knock();
    void onLabel(const std::string& label);
    void onEnd();

    CookHost* _cookObj;
    Act _act;
    int _pos = 0;
    int _stage = 0;
    bool _guidesFollow = false;
    bool _listening = false;
};

}  // namespace game::cook
