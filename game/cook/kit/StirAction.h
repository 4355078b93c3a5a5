#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geom.h"
#include "engine/display/DisplayObject.h"
#include "game/cook/kit/GestureHint.h"
#include "game/cook/kit/HeldTool.h"
#include "game/cook/kit/KitAction.h"
#include "game/cook/kit/StageInput.h"

namespace game::cook::kit {

// Stirring a vessel with a tool (whisk, paddle, ladle, tongs, turner).
// Takes: the tool (its position, the pivot of its picture, is the point that must lie over
// the vessel), its place, the vessel's area, the total of ticks, the form, the rotation
// guide's place, the stir sound, the contents that turn. At the start the bar gets the total
// with the counter hidden, the circular arrow shows and the tool slides in and takes touches
// 0.3 s later. A touch-down on it plays SOUND_TOUCH and resets the counter; every move shifts
// it by the finger's movement and, with its point over the area:
//  - directional form: the move's angle atan2(-dy, -dx) above the last raises a counter by 1
//    (at most 5), below lowers it (at least -5); while the counter is not 0 a tick of its sign;
//  - plain form: every such move is a tick;
//  then the stir sound through CookObj::playSound (the closing move's too). A tick hides the arrow
//  (first tick), turns
// the contents by 0.1 rad times its sign (directional form), calls onTick(ticks before it,
// sign) and adds a bar unit. The tick that fills the bar plays the sparkle, stops the cooking
// sound, stops the tool, fades it out and the next action follows 0.5 s later.
class StirAction : public KitAction, public Hinted {
  public:
    // Anywhere: no tool; every `movesPerTick`th move of a touch anywhere on the stage is a tick
    // (the guide hides at the touch-down).
    enum class Form { Directional, Plain, Anywhere };
    // The directional counter and last angle kept outside the action: neither a start nor a
    // touch-down resets them, so the touches of one stir and two stirs of a step share them;
    // an unset last angle compares neither greater nor smaller.
    struct Turn {
        int dir = 0;
        std::optional<double> last;
    };
    std::shared_ptr<engine::display::DisplayObject> tool;
    engine::Point place;
    engine::display::DisplayObject* area = nullptr;
    int total = 100;
    Form form = Form::Directional;
    int movesPerTick = 3;
    engine::Point guide;
    std::string sound;  // empty: the member plays its own
    // Anywhere: played at each touch-down (empty: none).
    std::string anywhereTouchSound;
    engine::display::DisplayObject* contents = nullptr;
    // Null: each start and touch-down resets the counter and the last angle to 0.
    std::shared_ptr<Turn> carry;
    double fadeTime = 0.3;
    // The arrow hides at the touch-down instead of the first tick.
    bool hideGuideOnTouch = false;
    // The end scores the counter (its sparkle) instead of the plain sparkle; the cooking
    // sound stops unless told otherwise.
    bool scoreAtEnd = false;
    bool stopSoundAtEnd = true;
    std::function<void(int ticksBefore, int sign)> onTick;
    // At each touch-down on the tool (the member's own restart of its look).
    std::function<void()> onTouch;
    std::function<void()> onDone;

    void start(KitStep& step) override;
    void stop() override;
    int ticks() const { return _ticks; }
    int counter() const { return carry ? carry->dir : _dir; }
    // While the tool waits for its strokes: down on the tool, then turns of its point around
    // the guide.
    std::optional<GestureHint> hint() const override;

  private:
    void move(engine::Point m);
    void tick(int sign);
    KitStep* _step = nullptr;
    HeldTool _held;
    StageInput _stage;
    int _moves = 0;
    int _ticks = 0;
    int _dir = 0;
    double _oldAng = 0;
    bool _done = false;
};

}  // namespace game::cook::kit
