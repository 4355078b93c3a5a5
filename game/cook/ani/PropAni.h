#pragma once

#include <string>

#include "engine/anim/Armature.h"
#include "engine/display/Sprite.h"

namespace game::cook {

// A prop made of one armature of the cooking skeleton set: built when first added to the
// display list (hidden until started), put on the animation clock by its start, released by
// destroy(), which may be called again without effect. Whatever the prop scheduled, and the
// armature's listeners, die with destroy().
class PropAni : public engine::display::Sprite {
  public:
    ~PropAni() override;

    void destroy();
    void dispose() override;

    const std::string& armatureName() const { return _name; }
    engine::anim::Armature* armature() const { return _armature.get(); }
    bool destroyed() const { return _destroyed; }

  protected:
    explicit PropAni(std::string name);
    // Builds the armature (once); false when there is none (destroyed, or no such data).
    bool build();
    // Puts the armature on the clock (once); `stepNow` advances the clock at once, so the
    // first pose shows before the next frame.
    void putOnClock(bool stepNow);
    void takeOffClock();
    // After the armature is added as a child.
    virtual void onBuilt() {}
    // The class's own part of destroy(), before the armature is released.
    virtual void onDestroy() {}

    engine::anim::ArmaturePtr _armature;

  private:
    std::string _name;
    bool _built = false;
    bool _destroyed = false;
};

}  // namespace game::cook
