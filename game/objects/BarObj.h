#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/objects/NumObj.h"

namespace game::objects {

// The progress bar of the level popup with its two numbers: the current value ending at a
// fixed right edge and the maximum starting at a fixed left edge.
class BarObj : public engine::display::Sprite {
  public:
    BarObj();
    // Shows the bar from its left end up to the fraction of its width (kept within 0..1).
    void progress(double fraction);
    void setHNum(int n);
    void setHMaxNum(int n);
    // Both numbers and the fill; a maximum of 0 or less shows an empty bar.
    void show(int current, int maximum);

    double fraction() const { return _fraction; }
    float barX() const { return _bar ? _bar->x() : 0; }
    NumObj* hNum() const { return _num.get(); }
    NumObj* hMaxNum() const { return _max.get(); }

  private:
    void draw();
    bool _drawn = false;
    double _fraction = 0;
    std::shared_ptr<engine::display::Sprite> _window;
    std::shared_ptr<engine::display::Image> _bar;
    std::shared_ptr<NumObj> _num, _max;
};

}  // namespace game::objects
