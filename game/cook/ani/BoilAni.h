#pragma once

#include <string>

#include "game/cook/ani/LoopAni.h"

namespace game::cook {

// The bubbling surface of hot oil or water, looping until destroyed. Steps the animation
// clock once as it starts, so the first frame already shows the surface.
class BoilAni : public LoopAni {
  public:
    static constexpr const char* FRYPAN_YELLOW = "boilFrypanY";
    static constexpr const char* POT_WATER = "boilPotW";
    static constexpr const char* POT_OIL = "boilPotY";

    explicit BoilAni(std::string type = POT_WATER)
        : LoopAni(std::move(type), engine::render::BlendMode::Normal) {}

  protected:
    void beforePlay() override;
};

}  // namespace game::cook
