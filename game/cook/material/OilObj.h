#pragma once

#include "game/cook/material/TiltPourer.h"

namespace game::cook {

// The oil bottle (see TiltPourer): each unit counts on the bar and is reported at its frame;
// the done report comes 0.5 s after completion, just before the self-destruction. A
// release that stops a pour, and the completion, play SOUND_OIL_END.
class OilObj : public TiltPourer {
  public:
    static constexpr int ABOVE_SOLID = 0, ABOVE_LIQUID = 1;

    OilObj(CookHost* cookObj, Act act, int type = ABOVE_SOLID);

    int type() const { return _type; }

  protected:
    std::shared_ptr<engine::display::DisplayObject> makeBody() override;
    void makeParticles() override;
    void onRelease() override;
    void onComplete() override;

  private:
    int _type;
};

}  // namespace game::cook
