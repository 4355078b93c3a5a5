#pragma once

#include "game/cook/Act.h"
#include "game/cook/ani/PropAni.h"

namespace game::cook {

class CookObj;

// A lemon that comes in ("a1"), waits for one tap (the tap hand shows), then is squeezed over
// the bowl ("a2"): each "sound" label of the animation is a drop and one of the bar's three
// units. When the squeeze ends the clear effect shows, the lemon frees itself and the step
// hears (1).
class LemonAni : public PropAni {
  public:
    static constexpr int TOTAL_CNT = 3;

    LemonAni(CookObj* cookObj, Act act);

    void init();
    // Plays the next animation: "a1", then "a2".
    void ani();

    bool touchFlag() const { return _touchFlag; }
    int frm() const { return _frm; }

  protected:
    void onDestroy() override;

  private:
    void onComplete();

    CookObj* _cookObj;
    Act _act;
    bool _touchFlag = false;
    bool _started = false;
    int _frm = 0;
};

}  // namespace game::cook
