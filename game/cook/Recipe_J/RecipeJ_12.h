#pragma once

#include <memory>

#include "game/cook/kit/OvenTimerStep.h"

namespace game::cook {

// The ice cream frozen in its tin: put into the cooler with a stroke down anywhere, door
// shut, 15:00 set and counted down, door opened, taken out with a stroke up.
class RecipeJ_12 : public kit::OvenTimerStep {
  public:
    explicit RecipeJ_12(CookObj& cookObj);
    // "Freeze hard!" in a language ("ko", "ja", anything else English).
    static std::string bubble(const std::string& lang);

  protected:
    void drawContents() override;
};

}  // namespace game::cook
