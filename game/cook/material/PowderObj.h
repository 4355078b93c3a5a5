#pragma once

#include <string>

#include "game/cook/material/TiltPourer.h"

namespace game::cook {

// A bag of flour or another powder (see TiltPourer). Each poured frame is counted on the bar
// and reported together after the kind's lag (POWDER 0.9 s, POPCORN and POWDERS 0.5 s), so
// the bar and the step's picture trail the pour by that lag and the completion comes that
// long after the 100th pouring frame; the done report follows the last progress report at
// once.
class PowderObj : public TiltPourer {
  public:
    static constexpr int POWDER = 0, POPCORN = 1, POWDERS = 2;
    static constexpr double LAG = 0.9, SHORT_LAG = 0.5;

    // The body is the tool atlas frame `picture` + "0000".
    PowderObj(CookHost* cookObj, Act act, const std::string& picture, int kind = POWDER);

    const std::string& picture() const { return _tName; }
    static double lagOf(int kind) { return kind == POWDER ? LAG : SHORT_LAG; }

  protected:
    std::shared_ptr<engine::display::DisplayObject> makeBody() override;
    void makeParticles() override;
    bool particlesBehind() const override { return true; }

  private:
    std::string _tName;
};

}  // namespace game::cook
