#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/StageInput.h"

namespace game::cook::kit {

// An oven or a cooler with a door and a timer. The appliance ("oven0000" / "cooler0000",
// tools R) at (240,570) and the door clip ("ovenDoor" / "coolerDoor": 0 open, 3 shut, 4 shut
// and running) at (240,500), both scaled 10/7; the timer panel at (350,350): background, minus
// key (-80,0), plus key (80,0), start button (0,70) and the time text "00:00".
// Oven form: "close", "timer", "open", bar total 3; cooler form: "putIn", "close", "timer",
// "open", "putOut", bar total 5.
//  "close"  the arrow points up over the door ((240,470) oven, (240,500) cooler); the first
//           move on the door with dy < -2 shuts it (frames 0 to 3 over 0.2 s,
//           SOUND_DOOR_OPEN), a bar unit, next 0.5 s later; an oven's touch-down plays
//           SOUND_TOUCH, a cooler's nothing;
//  "timer"  the time is 0; the tap hand at (440,300); a key's touch-down hides the hand and
//           plays SOUND_OVEN_BTN; plus adds 60 s at once and every 0.1 s while held and below
//           900 s, minus takes 60 s off likewise while above 0 (the readout shows the time
//           after each change, the minus key's too); at exactly 900 s the keys stop, the
//           start button listens and the hand points at (365,360); a release stops the
//           repeats and, below 900 s, shows the hand at (440,300) again. The start button
//           hides the hand, itself and the keys, shows door frame 4, calls onBake, plays
//           SOUND_OVEN_BTN, SOUND_OVEN_TIMER (2 plays), SOUND_OVEN_START and counts down 3 s
//           per 0.005 s call (one readout a frame, 15:00 to 00:00); at 00:00 a bar unit, the panel
//           hides, SOUND_OVEN_END, next 0.5 s;
//  "open"   the panel hides, door frame 3, the arrow at the same place points down; the first move
//           with dy > 2 adds a bar unit, the sparkle, onOpen (the oven's steam), the door runs
//           3 to 0 over 0.2 s with SOUND_DOOR_OPEN, next 0.5 s later;
//  "putIn", "putOut" (cooler) a move anywhere with dy > 2 (in, the arrow at (240,370)
//           pointing down) or dy < -2 (out, the arrow at (240,400) pointing up):
//           SOUND_MAT_PUTDOWN, the dish holder (the tray) moves from y 360 to 510 or back over
//           0.2 s, a bar unit, next 0.5 s later.
class OvenTimerStep : public KitStep {
  public:
    enum class Form { Oven, Cooler };
    static constexpr int TIME_FULL = 900;
    // The tap hand once the time is set: inside START (its centre (350, 420), 150 x 140).
    static constexpr int START_GUIDE_X = 400, START_GUIDE_Y = 470;

    std::shared_ptr<engine::display::Image> appliance;
    std::shared_ptr<engine::display::MovieClip> door;
    std::shared_ptr<engine::display::Sprite> panel, holder;
    std::shared_ptr<engine::display::MovieClip> minusKey, plusKey;
    // A push button: it starts the bake on a release over it.
    std::shared_ptr<engine::display::Button> startBtn;
    std::shared_ptr<engine::display::TextField> timeText;
    std::function<void()> onBake, onOpen;

    int time() const { return _time; }
    // "MM:SS".
    static std::string timeText2(int seconds);

  protected:
    OvenTimerStep(CookObj& cookObj, std::string name, Form form = Form::Oven);
    void drawScene() override;
    void startOwnAct(const std::string& name) override;
    void destroy() override;
    // The member's dish (in `holder`, cooler form) and extras.
    virtual void drawContents() {}
    engine::Point holderIn{240, 510}, holderOut{240, 360};

  private:
    void doorSwipe(bool up, int fromFrame, int toFrame, bool sparkle);
    float doorGuideY() const { return _form == Form::Oven ? 470.f : 500.f; }
    void timer();
    void repeat(int delta);
    void stopRepeat();
    void bake();
    void countDown();
    void moveHolder(bool in);
    void setTime(int t);

    Form _form;
    int _time = 0;
    uint64_t _repeat = 0;
    uint64_t _count = 0;
    bool _acting = false;
    // The strokes anywhere of "putIn" and "putOut" (never one begun on the screen's controls).
    StageInput _stageIn;
};

}  // namespace game::cook::kit
