#pragma once

#include <array>
#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Geom.h"
#include "game/cook/Act.h"
#include "game/cook/material/CookTool.h"
#include "game/cook/material/ShakeDetector.h"

namespace game::cook {

// What the shaker and the squeeze bottle share. Pressed, the body turns upside down and
// follows the finger; each shake (ShakeDetector) drips. Six shakes are the job: (0, n / 6)
// per shake and, at the sixth, the bar's clear effect and (1) in the same frame; then the
// body fades out (0.5 s) and the tool destroys itself. Shakes during the fade drip but
// report nothing.
class ShakeTool : public CookTool {
  public:
    using Rgba = std::array<float, 4>;
    static constexpr int TOTAL_PROCESS = 6;
    static constexpr double TURN = 0.2, EMIT = 0.1;

    ~ShakeTool() override;

    void destroy() override;
    void dispose() override;

    int compCnt() const { return _compCnt; }
    int pourFlag() const { return _shake.state(); }
    int timer() const { return _shake.timer(); }
    engine::Point stored() const { return _p; }
    engine::anim::ParticleSystem* particles() const { return _ps.get(); }

  protected:
    explicit ShakeTool(Act act);
    // Starts the tool once (bar of 6, the particles on the clock in the tint); false when it
    // was started or destroyed before.
    bool startShaker(const Rgba& tint);
    // The drop of one shake: its sound and particles, from the body where it is now.
    virtual void drip() = 0;

    std::shared_ptr<engine::anim::ParticleSystem> _ps;

  private:
    void onTouch(const engine::display::Touch& t) override;
    void onFrame() override;
    void shake();
    void hide();

    Act _act;
    int _compCnt = 0;
    ShakeDetector _shake;
    engine::Point _p{0, 0};
    bool _started = false, _hiding = false;
};

}  // namespace game::cook
