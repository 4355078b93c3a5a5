#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/Touch.h"
#include "game/cook/Act.h"

namespace game::cook {

class CookObj;

// A jar of pepper paste: the jar slides in with its lid on, the lid lifts off and a loaded
// spoon comes out (dragging possible 1.5 s after init). The spoon dropped inside the box
// down and to the left of the jar empties it, reports () once and fades jar and spoon out;
// dropped anywhere else it goes back onto the jar and the drag guide shows again.
class GochujangObj : public engine::display::Sprite {
  public:
    static constexpr double SLIDE = 0.3, LID = 0.5, SPOON_SLIDE = 0.5, STEP = 0.5, FADE = 0.5;
    static constexpr float SPOON_X = 55, SPOON_Y = 15;

    GochujangObj(CookObj* cookObj, Act act);
    ~GochujangObj() override;

    void init();
    void destroy();
    void dispose() override;

    // Strictly inside the drop box, in the tool's own units.
    static bool inDropBox(float x, float y) { return x > -240 && x < 20 && y > 20 && y < 240; }

    bool destroyed() const { return _destroyed; }
    const std::string& nowAct() const { return _nowAct; }
    engine::display::Image* jar() const { return _jar.get(); }
    engine::display::Image* lid() const { return _jarC.get(); }
    engine::display::MovieClip* spoon() const { return _spoon.get(); }

  private:
    void draw();
    void nextAct();
    void act(int code);
    void later(double delay, int code);
    void onTouch(const engine::display::Touch& t);
    void showGuide();

    CookObj* _cookObj;
    Act _callBackFunc;
    std::vector<std::string> _actArr;
    std::string _nowAct;
    bool _built = false, _destroyed = false, _armed = false;
    std::shared_ptr<engine::display::Image> _jar, _jarC;
    std::shared_ptr<engine::display::MovieClip> _spoon;
};

}  // namespace game::cook
