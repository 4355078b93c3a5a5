#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Geom.h"
#include "game/cook/Act.h"
#include "game/cook/material/CookTool.h"
#include "game/cook/material/ShakeDetector.h"

namespace game::cook {

// The seasoning shaker. Pressed, it turns upside down and follows the finger; a shake is a
// move event of more than 5 units down followed, within the next 14 frames, by a move event
// with no downward part. Six shakes season: reports (0, n / 6) per shake and (1) right after
// (0, 1), in the frame of the shake; then it fades out (0.5 s) and destroys itself. Shakes
// during the fade sprinkle and sound but report nothing.
class PowderSObj : public CookTool {
  public:
    static constexpr int TOTAL_PROCESS = 6;
    static constexpr int FLICK_FRAMES = ShakeDetector::FLICK_FRAMES;
    static constexpr float FLICK_DY = ShakeDetector::FLICK_DY;
    static constexpr double TURN = 0.2;

    static constexpr int SUGAR = 0, SALT = 1, BAKING = 2, PEPPER = 3, PARSLEY = 4, CHEESE = 5,
                         SESAME = 6, HOTPEPPER = 8, CINNAMON = 9, BSUGAR = 10;

    // Picture name, tint and particle picture of a kind; SALT's for an unknown id.
    struct Kind {
        int id;
        const char* picture;
        std::array<float, 4> tint;
        const char* particle;
    };
    static const Kind& kindOf(int id);

    PowderSObj(int kind, Act act);
    ~PowderSObj() override;

    void init();
    void destroy();
    void dispose() override;

    int compCnt() const { return _compCnt; }
    int pourFlag() const { return _shake.state(); }
    int timer() const { return _shake.timer(); }
    engine::Point stored() const { return _p; }
    engine::anim::ParticleSystem* particles() const { return _ps.get(); }

  private:
    void draw();
    void onTouch(const engine::display::Touch& t) override;
    void onFrame() override;
    void shake();
    void hide();

    const Kind* _kind;
    Act _act;
    int _compCnt = 0;
    ShakeDetector _shake;
    engine::Point _p{0, 0};
    bool _built = false;
    bool _started = false;
    bool _hiding = false;
    std::shared_ptr<engine::anim::ParticleSystem> _ps;
};

}  // namespace game::cook
