#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Geom.h"
#include "engine/display/MovieClip.h"
#include "game/cook/Act.h"
#include "game/cook/material/CookTool.h"
#include "game/cook/material/ShakeDetector.h"

namespace game::cook {

// A squeeze tube, bottle, pot or vinegar bottle. Pressed, it turns upside down and follows
// the finger; each shake (ShakeDetector) lets a tinted drop fall from its mouth. Six shakes
// are the job: (0, n / 6) per shake, and at the sixth the clear effect and (1) in the same
// frame; then it fades out (0.5 s) and destroys itself. Shakes during the fade drip and
// sound but report nothing.
class SauceObj : public CookTool {
  public:
    using Rgba = std::array<float, 4>;
    static constexpr int TOTAL_PROCESS = 6;
    static constexpr double TURN = 0.2, EMIT = 0.1;
    static constexpr int TYPE_TUBE = 0, TYPE_BOTTLE = 1, TYPE_POT = 2, TYPE_VINEGAR = 3;

    // Where the drops leave the upside-down body, from the body's position.
    static engine::Point mouthOf(int type);

    SauceObj(int type, const std::string& picture, Act act);
    ~SauceObj() override;

    void init(const Rgba& color, int bodyFrame = 0);
    void destroy();
    void dispose() override;

    int compCnt() const { return _compCnt; }
    const ShakeDetector& detector() const { return _shake; }
    engine::anim::ParticleSystem* particles() const { return _ps.get(); }

  private:
    void draw();
    void onTouch(const engine::display::Touch& t) override;
    void onFrame() override;
    void shake();
    void hide();

    int _type;
    std::string _tName;
    Act _act;
    int _compCnt = 0;
    ShakeDetector _shake;
    engine::Point _p{0, 0};
    bool _built = false, _started = false, _hiding = false;
    std::shared_ptr<engine::display::MovieClip> _clip;
    std::shared_ptr<engine::anim::ParticleSystem> _ps;
};

}  // namespace game::cook
