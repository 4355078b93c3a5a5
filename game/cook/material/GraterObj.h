#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/Touch.h"
#include "game/cook/Act.h"

namespace game::cook {

class CookHost;

// A grater with a block of cheese (or potato, chocolate, cake) rubbed up and down on its
// face. The step drags the grater onto the food itself (init), then puts the block on
// (init2). Every move with a vertical part is a rub, even where the block stops at its
// travel's end: (2, n / 200) with n the rubs before it, and at the 200th the clear effect
// and (3); the grater then fades out over 1 s and destroys itself.
class GraterObj : public engine::display::Sprite {
  public:
    using Rgba = std::array<float, 4>;
    static constexpr int TOTAL_PROCESS = 200;
    static constexpr float BLOCK_TOP = 100, BLOCK_BOTTOM = 200;
    static constexpr double GUIDE_FADE = 0.5, FADE_OUT = 1.0, EMIT = 0.1;

    static constexpr const char* CHEESE = "gCheese";
    static constexpr const char* POTATO = "gPotato";
    static constexpr const char* CHOCO = "gChoco";
    static constexpr const char* CAKE = "gCake";

    GraterObj(CookHost* cookObj, Act act, const std::string& kind = CHEESE);
    ~GraterObj() override;

    void init();
    void init2();
    void destroy();
    void dispose() override;

    int count() const { return _n; }
    bool destroyed() const { return _destroyed; }
    engine::display::MovieClip* grater() const { return _grater.get(); }
    engine::display::MovieClip* block() const { return _block.get(); }
    engine::display::Image* guide() const { return _guide.get(); }
    engine::anim::ParticleSystem* particles() const { return _ps.get(); }

  private:
    void draw();
    void onTouch(const engine::display::Touch& t);
    void rub();
    static std::shared_ptr<engine::display::MovieClip> clipOf(const std::string& prefix);

    CookHost* _cookObj;
    Act _act;
    std::string _kind;
    std::optional<Rgba> _tint;
    int _n = 0;
    bool _built = false, _destroyed = false, _done = false, _rubbing = false;
    std::shared_ptr<engine::display::MovieClip> _grater, _block;
    std::shared_ptr<engine::display::Image> _guide;
    std::shared_ptr<engine::anim::ParticleSystem> _ps;
};

}  // namespace game::cook
