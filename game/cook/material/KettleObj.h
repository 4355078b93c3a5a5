#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/cook/material/TiltPourer.h"

namespace game::cook {

// The kettle of the tool atlas, poured by tipping it from 0 to -45 degrees (see
// TiltPourer): 50 units, each counted and reported in its own frame; the done report 0.5 s
// after the 50th, when the kettle also destroys itself. It slides in over 0.15 s. Options of
// init: a splash where the stream lands, no clear effect, and a pour that runs by itself
// (no touches, no bar, no reports; the kettle stays, faded out, until the step destroys it).
//
// A kettle built without a callback pours only by itself: init in the tilt mode does
// nothing, since nobody would hear the pour.
class KettleObj : public TiltPourer {
  public:
    using Rgba = std::array<float, 4>;
    static constexpr int TOTAL = 50;
    static constexpr double SLIDE = 0.15, AUTO_TURN = 0.2, AUTO_SOUND = 0.3, AUTO_EMIT = 0.8,
                            AUTO_FADE_AFTER = 1.0, AUTO_FADE = 0.3, AUTO_STOP = 1.0;

    KettleObj(CookHost* cookObj, Act act = {});

    void init(int liquidFrame = 0, std::optional<Rgba> color = std::nullopt, bool splash = false,
              bool effect = true, bool autoPour = false);

    engine::display::Sprite* bodySp() const { return _bodySp.get(); }
    engine::display::MovieClip* liquid() const { return _liquid.get(); }
    const Rgba& particleColor() const { return _colorArgb; }

  protected:
    std::shared_ptr<engine::display::DisplayObject> makeBody() override;
    void makeParticles() override;
    void onInit() override;

  private:
    static Timing timingOf();
    void applyColor();
    void autoPour();

    std::shared_ptr<engine::display::Sprite> _bodySp;
    std::shared_ptr<engine::display::MovieClip> _liquid;
    std::shared_ptr<engine::anim::ParticleSystem> _ps2;
    Rgba _colorArgb{0, 0, 0, 0};
    int _liquidFrame = 0;
    bool _splashOn = false;
};

}  // namespace game::cook
