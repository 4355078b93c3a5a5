#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/Image.h"
#include "game/cook/Act.h"
#include "game/cook/ani/PropAni.h"

namespace game::cook {

// The block of butter that is sliced into the vessel. It comes in ("a1"); once that has
// ended, a touch moving down by more than 5 units in one move slices ("a2"). The label
// "appear" reports act() (code 0), the end of "a2" reports (1) as the fade-out begins.
class ButterAni : public PropAni {
  public:
    static constexpr float SLICE_DY = 5;
    static constexpr double SLIDE_IN = 0.3, TOUCH_AFTER = 0.3, FADE_OUT = 0.5;

    explicit ButterAni(Act act);

    void init();

    bool canSlice() const { return _sliceOk; }
    int aniNum() const { return _aniNum; }
    bool guideShown() const;
    engine::display::Image* guide() const { return _guide.get(); }

  private:
    void onBuilt() override;
    void onDestroy() override;
    void onTouch(engine::core::Event& e);
    void onLabel(const std::string& label);
    void onComplete();

    Act _act;
    std::shared_ptr<engine::display::Image> _guide;
    bool _sliceOk = false;
    int _aniNum = 1;
};

}  // namespace game::cook
