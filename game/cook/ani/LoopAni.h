#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "game/cook/ani/PropAni.h"

namespace game::cook {

// One armature of the cooking set that loops "a1" from init() until destroy(): the heat
// loops FireAni, BoilAni and FogAni. A wrapper is started once; destroy() releases it and a
// second call does nothing. Takes no touches.
class LoopAni : public PropAni {
  public:
    void init();

    const std::string& type() const { return armatureName(); }
    bool running() const;

  protected:
    LoopAni(std::string type, engine::render::BlendMode blend);
    void onBuilt() override;
    // Between putting the armature on the clock and playing "a1".
    virtual void beforePlay() {}
    // Once "a1" plays.
    virtual void afterPlay() {}

  private:
    engine::render::BlendMode _blend;
};

}  // namespace game::cook
