#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/PotBoilStep.h"

namespace game::cook {
class CustomAni;
}

namespace game::cook {

// The noodles of every pasta: light the burner, fill the pot, salt the water, drop the
// noodles in, stir them with the tongs (each move in the pot counts; the noodles sway while
// the tongs move) and lift them out to the left.
class RecipeD_1 : public kit::PotBoilStep {
  public:
    static constexpr int TOTAL_BAR = 100;
    explicit RecipeD_1(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> water, saltPile, cooked;
    std::shared_ptr<CustomAni> noodle;
    std::shared_ptr<engine::display::MovieClip> mat;
    std::shared_ptr<kit::StirAction> tongs;
    // The noodles restart their sway at the next counted move.
    bool noodleFlag() const { return _noodleFlag; }

  protected:
    void drawContents() override;
    void destroy() override;

  private:
    void stopNoodle();
    uint64_t _stopNoodle = 0;
    bool _noodleFlag = true;
};

}  // namespace game::cook
