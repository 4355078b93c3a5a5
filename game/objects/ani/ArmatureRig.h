/*
 * Implements the CharRig interface over a shared armature pointer, so that code which dresses and
 * animates the character can work through the interface alone. A null pointer is allowed: the
 * calls then have no effect and partAlpha() gives 0.
 */
#pragma once

#include "engine/anim/Armature.h"
#include "game/objects/ani/CharRig.h"

namespace game::objects::ani {

// The heroine's rig on a real armature.
class ArmatureRig : public CharRig {
  public:
    explicit ArmatureRig(engine::anim::ArmaturePtr armature) : _arm(std::move(armature)) {}
    void gotoLabel(const std::string& part, const std::string& inner,
                   const std::string& label) override;
    void playLabel(const std::string& part, const std::string& label) override;
    void setPartAlpha(const std::string& part, float alpha) override;
    float partAlpha(const std::string& part) const override;
    void playEyes(const std::string& name) override;
    bool playMouthInner(const std::string& name) override;
    void play(const std::string& name) override;
    void advanceClock() override;
    const engine::anim::ArmaturePtr& armature() const { return _arm; }

  private:
    // Returns a borrowed pointer that the armature owns; use it at once and do not keep it.
    engine::anim::Armature* child(const std::string& part, const std::string& inner = {}) const;
    engine::anim::ArmaturePtr _arm;
};

}  // namespace game::objects::ani
