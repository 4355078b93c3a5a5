#pragma once

#include <memory>

#include "engine/anim/Armature.h"
#include "engine/display/MovieClip.h"
#include "game/cook/Act.h"
#include "game/cook/material/CookTool.h"

namespace game::cook {

// A pot of melted chocolate resting at -40 degrees. Tipped to -70 by 30 whole units of
// upward travel in one touch (TiltPourer::gatherTilt), it stays tipped and an animation pours
// 17 drops at once; when it ends the clear effect shows, the pot fades out (0.5 s) and
// destroys itself, and the step hears () at that same moment.
class ChocoObj : public CookTool {
  public:
    static constexpr int S_ROT = -40, E_ROT = -70, DROPS = 17;
    static constexpr double TURN_BACK = 0.1;

    explicit ChocoObj(Act act);
    ~ChocoObj() override;

    void init(int type = 0);
    void destroy() override;
    void dispose() override;

    int distance() const { return _distance; }
    bool pouring() const { return _pouring; }
    float bodyDegrees() const;
    // The pot is painted in one corner of its frame: its guide stands over the pot.
    std::optional<engine::Point> paintMiddle() const override { return tightPaintMiddle(); }
    engine::anim::Armature* chocolate() const { return _choco.get(); }

  private:
    void draw();
    void onTouch(const engine::display::Touch& t) override;
    void onFrame() override {}
    void pour();
    void onPoured();

    Act _act;
    int _type = 0;
    int _distance = 0;
    bool _built = false, _started = false, _pouring = false, _done = false;
    uint64_t _doneCall = 0;
    engine::anim::ArmaturePtr _choco;
};

}  // namespace game::cook
