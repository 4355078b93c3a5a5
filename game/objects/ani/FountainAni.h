#pragma once

#include <string>

#include "engine/anim/Armature.h"
#include "engine/display/Sprite.h"

namespace game::objects::ani {

// The town's fountain: "a1" repeats while the street shows.
class FountainAni : public engine::display::Sprite {
  public:
    FountainAni();
    void init();
    void ani(const std::string& name);
    void destroy();
    engine::anim::Armature* armature() const { return aData.get(); }

  private:
    engine::anim::ArmaturePtr aData;
};

}  // namespace game::objects::ani
