#pragma once

#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/ui/PopBase.h"

namespace game::ui {

// The attendance card: a week of seven slots, stamped up to the day of the count; opened by
// the accepted attendance (the day's stamp animated) and from the settings popup.
class PopAttend : public PopBase {
  public:
    static constexpr double STAMP_DELAY = 0.8;

    PopAttend();
    // a: the attendance count (0 on the first day); b: animate the day's stamp.
    void init(std::any a = {}, std::any b = {}) override;
    void close() override;

    int dayIndex() const { return _day; }
    // Frame of each slot (1 stamped).
    std::vector<int> slotFrames() const;
    engine::display::Image* stamp() const { return _stamp.get(); }

  private:
    int _day = 0;
    std::vector<std::shared_ptr<engine::display::MovieClip>> _slots;
    std::shared_ptr<engine::display::Image> _stamp;
};

}  // namespace game::ui
