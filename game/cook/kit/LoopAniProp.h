#pragma once

#include <memory>
#include <string>

#include "game/cook/kit/LoopProp.h"

namespace game::cook {
class LoopAni;
}

namespace game::cook::kit {

// The cooking set's own looping armature of a kind (flames "fireC", "fireQ", "fireG",
// "fireC2"; boils "boilPotW", "boilPotY", "boilFrypanY"; steam "fog", "smoke"). An armature
// plays once, so every start() makes a fresh one and stop() releases it. Where the set has no
// such armature, the kind's picture of the tools atlas stands in.
class LoopAniProp : public LoopProp {
  public:
    LoopAniProp(std::string kind, std::shared_ptr<LoopProp> fallback);
    ~LoopAniProp() override;
    void start() override;
    void stop() override;
    bool started() const override { return _started; }
    // The armature playing now (null when stopped, or when the picture stands in).
    LoopAni* ani() const { return _ani.get(); }

  private:
    void release();
    std::string _kind;
    std::shared_ptr<LoopProp> _fallback;
    std::shared_ptr<LoopAni> _ani;
    bool _started = false;
};

}  // namespace game::cook::kit
