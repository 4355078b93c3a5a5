#pragma once

#include <string>

#include "game/cook/ani/LoopAni.h"

namespace game::cook {

// The flame of a burner, toaster or grill (additive), looping until destroyed.
class FireAni : public LoopAni {
  public:
    static constexpr const char* CIRCLE = "fireC";
    static constexpr const char* QUADRANGLE = "fireQ";
    static constexpr const char* GRIDIRON = "fireG";
    static constexpr const char* CIRCLE2 = "fireC2";

    explicit FireAni(std::string type = CIRCLE)
        : LoopAni(std::move(type), engine::render::BlendMode::Add) {}
};

}  // namespace game::cook
