#pragma once

#include <array>

#include "game/cook/material/ShakeTool.h"

namespace game::cook {

// The seasoning shaker (see ShakeTool): each shake sprinkles the kind's powder.
class PowderSObj : public ShakeTool {
  public:
    static constexpr int FLICK_FRAMES = ShakeDetector::FLICK_FRAMES;
    static constexpr float FLICK_DY = ShakeDetector::FLICK_DY;

    static constexpr int SUGAR = 0, SALT = 1, BAKING = 2, PEPPER = 3, PARSLEY = 4, CHEESE = 5,
                         SESAME = 6, HOTPEPPER = 8, CINNAMON = 9, BSUGAR = 10;

    // Picture name, tint and particle picture of a kind; SALT's for an unknown id.
    struct Kind {
        int id;
        const char* picture;
        std::array<float, 4> tint;
        const char* particle;
    };
    static const Kind& kindOf(int id);

    PowderSObj(int kind, Act act);

    void init();

  protected:
    void drip() override;

  private:
    void draw();

    const Kind* _kind;
    bool _built = false;
};

}  // namespace game::cook
