#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Touch.h"

namespace game::cook {

// What the hand-held tools share: a body that slides in from 300 units right of the tool's
// origin over 0.3 s when the tool starts, a guide that shows 0.3 s later together with the
// first touches, a handler run at every frame from the start, and a tear-down that cancels
// every tween, delayed call and listener the tool still has.
class CookTool : public engine::display::Sprite {
  public:
    static constexpr double SLIDE_IN = 0.3, TOUCH_AFTER = 0.3, FADE_OUT = 0.5;
    static constexpr float SLIDE_FROM = 300;

    ~CookTool() override;

    engine::display::DisplayObject* body() const { return _body.get(); }
    engine::display::Image* guide() const { return _guide.get(); }
    bool guideShown() const;
    bool destroyed() const { return _destroyed; }
    // Where a guide over the body stands, in the body's own units, for a tool whose picture is
    // painted off its frame's middle; unset: the frame's middle, the pivot a bottle tips about.
    virtual std::optional<engine::Point> paintMiddle() const { return std::nullopt; }
    // Stops the tool and frees what it holds; safe on a tool never started and more than once.
    virtual void destroy() = 0;

  protected:
    CookTool();
    // Keeps the parts (touches on the body go to onTouch); the guide is centred on its
    // pivot, turned, placed, hidden and takes no touches. The caller adds both as children.
    void setParts(std::shared_ptr<engine::display::DisplayObject> body,
                  std::shared_ptr<engine::display::Image> guide, float guideRadians, float guideX,
                  float guideY);
    // Shows the tool, body upright at `bodyRadians`, alpha 1, sliding in over `slide`
    // seconds; guide and touches once it is in; the frame handler from now on.
    void startTool(float bodyRadians, double slide = SLIDE_IN);
    // Hides the tool and cancels and releases everything; true the first time only.
    bool endTool();
    // The body fades out over 0.5 s.
    void fadeBody();

    // The middle of the body's paint, for a picture its art stores trimmed tight to it (one
    // stored whole fills its frame); unset for a body that is not one picture.
    std::optional<engine::Point> tightPaintMiddle() const;

    virtual void onTouch(const engine::display::Touch& t) = 0;
    virtual void onFrame() = 0;

    std::shared_ptr<engine::display::DisplayObject> _body;
    std::shared_ptr<engine::display::Image> _guide;

  private:
    uint64_t _frameListener = 0;
    bool _destroyed = false;
};

}  // namespace game::cook
