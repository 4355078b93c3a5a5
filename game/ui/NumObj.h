#pragma once

#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"

namespace game::ui {

// A number drawn with picture digits of an atlas, one clip per digit place (frame k shows
// digit k). Stand-in of the widget until the common UI lands: the street's four styles.
class NumObj : public engine::display::Sprite {
  public:
    static constexpr int IWS = 0, IWM = 1, IWB = 2, IRB = 3, SWS = 4, SWM = 5, SYS = 6, SYM = 7;
    static constexpr int LEFT = 0, CENTER = 1, RIGNT = 2;

    NumObj(int places, int style = IWS, bool showAll = true, int align = RIGNT);
    int num() const { return _num; }
    void setNum(int n);
    void init() { setNum(0); }
    float step() const { return _step; }
    // The digit places (tests read the shown digits and their positions).
    const std::vector<std::shared_ptr<engine::display::MovieClip>>& places() const {
        return _clips;
    }

  private:
    void redraw();
    std::vector<std::shared_ptr<engine::display::MovieClip>> _clips;  // place 0 = units
    bool _showAll;
    int _align;
    int _num = 0;
    float _step = 0;
};

}  // namespace game::ui
