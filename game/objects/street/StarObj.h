/*
 * Declares the star row: the timings of its pop animation, the calls that set or animate it, and
 * read access to its parts. Each filled star has a background partner at the same index.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/objects/street/BarObj.h"
#include "game/ui/NumObj.h"

namespace game::objects::street {

// The shop panel's six stars (one per five levels), the level number and the sweep bar.
class StarObj : public engine::display::Sprite {
  public:
    static constexpr int STAR_NUM = 6;
    static constexpr float STAR_GAP = 46;
    static constexpr double POP_TIME = 1.0;
    static constexpr double BURST_DELAY = 0.5;
    static constexpr double BURST_TIME = 0.2;

    StarObj();
    // Sets the resting state for a level and makes the row visible.
    void init(int level);
    void barAni();
    void ani(int index);
    int starsShown() const;
    // The index must be 0 to 5; unlike ani, it is not checked here.
    const engine::display::Image& star(int i) const { return *vStar[static_cast<size_t>(i)]; }
    const ui::NumObj& level() const { return *lvNum; }
    BarObj& bar() { return *barObj; }
    bool hasParticles() const { return static_cast<bool>(ps); }
    void dispose() override;

  private:
    std::vector<std::shared_ptr<engine::display::Image>> vStarBg, vStar;
    std::shared_ptr<engine::display::Image> lvTxt;
    std::shared_ptr<ui::NumObj> lvNum;
    std::shared_ptr<BarObj> barObj;
    // May be null; hasParticles tells.
    engine::anim::ParticleSystemPtr ps;
};

}  // namespace game::objects::street
