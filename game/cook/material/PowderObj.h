#pragma once

#include <string>

#include "game/cook/material/TiltPourer.h"

namespace game::cook {

// A bag of flour or another powder (see TiltPourer). Each poured frame is counted on the bar
// and reported together 0.9 s later, so the bar and the step's picture trail the pour by
// 0.9 s and the completion comes 0.9 s after the 100th pouring frame; the done report
// follows the last progress report at once.
class PowderObj : public TiltPourer {
  public:
    static constexpr double LAG = 0.9;

    // The body is the tool atlas frame `picture` + "0000".
    PowderObj(CookHost* cookObj, Act act, const std::string& picture);

    const std::string& picture() const { return _tName; }

  protected:
    std::shared_ptr<engine::display::DisplayObject> makeBody() override;
    void makeParticles() override;
    bool particlesBehind() const override { return true; }

  private:
    std::string _tName;
};

}  // namespace game::cook
