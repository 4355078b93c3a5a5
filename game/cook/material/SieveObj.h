#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/Touch.h"
#include "game/cook/Act.h"

namespace game::cook {

class CookHost;

// A sieve of sugar or powder. It slides in (0.3 s) with an arrow wobbling beside it; one
// sideways move of more than 3 units on it sets it swinging by itself, with an amplitude
// that falls from 60 by 0.3 a frame while the powder shrinks and falls as particles. It
// reports twice: () at the start of the swing and (1) 3 s later; it destroys itself 3.5 s
// after the swing began.
class SieveObj : public engine::display::Sprite {
  public:
    static constexpr double SLIDE_IN = 0.3, EMIT = 2, SHRINK = 2, FADE_AFTER = 3, FADE = 1,
                            DONE_AFTER = 3, DESTROY_AFTER = 3.5;
    static constexpr float SWIPE_DX = 3, AMPLITUDE = 60, DAMPING = 0.3f, ANGLE_STEP = 0.2f;

    explicit SieveObj(CookHost* cookObj);
    ~SieveObj() override;

    void init(Act act, int powderFrame = 0);
    void destroy();
    void dispose() override;

    bool destroyed() const { return _destroyed; }
    bool shaking() const { return _shaken; }
    float amplitude() const { return _amplitude; }
    engine::display::Sprite* sieveGroup() const { return _group.get(); }
    engine::display::MovieClip* powder() const { return _powder.get(); }
    engine::display::Image* guide() const { return _guide.get(); }

  private:
    void draw();
    void onTouch(const engine::display::Touch& t);
    void onFrame();
    void startShake();

    CookHost* _cookObj;
    Act _act;
    float _angle = 0, _amplitude = 0;
    bool _built = false, _destroyed = false, _shaken = false, _listening = false;
    uint64_t _frameListener = 0, _doneCall = 0;
    std::shared_ptr<engine::display::Sprite> _group;
    std::shared_ptr<engine::display::Image> _guide;
    std::shared_ptr<engine::display::MovieClip> _powder;
    std::shared_ptr<engine::anim::ParticleSystem> _sugar, _fog;
};

}  // namespace game::cook
