#pragma once

#include "engine/anim/Armature.h"
#include "engine/display/Sprite.h"

namespace game::objects::ani {

// A shop building: held on "lock" while locked; open, it plays "a1" 0 to 9 s after each
// completion. Its origin is the foot of the building.
class HouseAni : public engine::display::Sprite {
  public:
    explicit HouseAni(int id);
    int id() const { return _id; }
    void init(int lock);
    void ani();
    void destroy();
    engine::anim::Armature* armature() const { return aData.get(); }

  private:
    void scheduleAni();
    int _id;
    engine::anim::ArmaturePtr aData;
    int _completeListener = 0;
};

}  // namespace game::objects::ani
