#pragma once

#include <memory>
#include <vector>

#include "engine/device/Overlay.h"
#include "engine/device/Signal.h"

namespace engine::device {

// Button layout of the stand-ins' overlays, in stage units for a stage W wide (480 on
// Android) and 800 high; the on-screen view draws them here and touch scripts tap here.
//
//   rewarded video  "watch"  (W/2-100, 500, 200, 80)  centre (240, 540) when W = 480
//                   "close"  (W-80, 20, 60, 60)       centre (430, 50)
//   interstitial    "close"  (W-80, 20, 60, 60)       centre (430, 50)
//   purchase        "buy"    (W/2-170, 480, 150, 80)  centre (145, 520)
//                   "cancel" (W/2+20, 480, 150, 80)   centre (335, 520)
//   toast           no buttons; text centred at (W/2, 680); gone after 2 s
class OverlayHost {
  public:
    static constexpr float STAGE_HEIGHT = 800;

    std::shared_ptr<Overlay> open(OverlayKind kind, std::string title, Overlay::Action action);
    void close(const std::shared_ptr<Overlay>& overlay);

    const std::vector<std::shared_ptr<Overlay>>& overlays() const { return _overlays; }
    // The topmost overlay of the kind, or null.
    std::shared_ptr<Overlay> find(OverlayKind kind) const;
    // The topmost overlay that takes the point gets the tap.
    bool tap(float x, float y);

    void setStageWidth(float w) { _width = w; }
    float stageWidth() const { return _width; }
    std::vector<OverlayButton> layout(OverlayKind kind) const;

    Signal<const std::shared_ptr<Overlay>&> opened;
    Signal<const std::shared_ptr<Overlay>&> closed;

  private:
    std::vector<std::shared_ptr<Overlay>> _overlays;
    float _width = 480;
};

}  // namespace engine::device
