#pragma once

#include <array>
#include <memory>

#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/display/Sprite.h"

namespace game::cook {

// The clear effects: a small sparkle for a finished piece of work (CLEAR_MAT), a larger
// burst for a cleared step (CLEAR_SCENE), and the "complete" text with fireworks for a
// finished dish (CLEAR_FOOD). The bursts exist only with hardware rendering; sounds and
// timings are the same without them. Each init() schedules its own end, and an earlier end
// still pending also ends a newer effect.
class SuccessAni : public engine::display::Sprite {
  public:
    static constexpr int CLEAR_MAT = 0, CLEAR_SCENE = 1, CLEAR_FOOD = 2;
    static constexpr double MAT_END = 1.0, SCENE_END = 2.5;
    static constexpr double MAT_EMIT = 0.1, SCENE_EMIT = 1.0;
    static constexpr double FIREWORK_GAP = 0.25;

    SuccessAni();
    ~SuccessAni() override;

    void init(int kind);
    // The end of an effect: hidden, bursts stopped, armatures off the clock.
    void destroy();
    // destroy(), pending calls cancelled, every part released.
    void destroyAll();
    void dispose() override;

    bool hasParticles() const { return static_cast<bool>(_small); }
    engine::anim::ParticleSystem* smallBurst() const { return _small.get(); }
    engine::anim::ParticleSystem* largeBurst() const { return _large.get(); }
    engine::anim::Armature* text() const { return _text.get(); }
    engine::anim::Armature* firework(int i) const;
    bool textShown() const;
    bool fireworkShown(int i) const;

  private:
    void draw();
    void showFirework(int i);

    std::shared_ptr<engine::anim::ParticleSystem> _small, _large;
    engine::anim::ArmaturePtr _text;
    std::shared_ptr<engine::display::Sprite> _fireBox;
    std::array<engine::anim::ArmaturePtr, 4> _fireworks{};
    bool _built = false;
    bool _released = false;
};

}  // namespace game::cook
