#pragma once

#include <string>

#include "game/cook/ani/LoopAni.h"

namespace game::cook {

// Steam above a vessel (screen blending), looping until destroyed. It fades in over 1 s
// from transparent to the opacity it has when started.
class FogAni : public LoopAni {
  public:
    static constexpr const char* DEFAULT = "fog";
    static constexpr const char* RICEPOT = "smoke";
    static constexpr double FADE_IN = 1.0;

    explicit FogAni(std::string type = DEFAULT)
        : LoopAni(std::move(type), engine::render::BlendMode::Screen) {}

  protected:
    void afterPlay() override;
};

}  // namespace game::cook
