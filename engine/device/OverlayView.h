#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/device/OverlayHost.h"
#include "engine/display/Sprite.h"

namespace engine::device {

// The stand-ins' overlays on screen, drawn over the game at the positions OverlayHost
// documents. The app runner adds it to the stage above the game; it moves itself to the top
// whenever an overlay opens. A touch that ends on a button presses it; full-screen overlays
// take every touch, a toast none.
class OverlayView : public engine::display::Sprite {
  public:
    static std::shared_ptr<OverlayView> create(OverlayHost& host);
    explicit OverlayView(OverlayHost& host);
    ~OverlayView() override;

    void dispose() override;

  private:
    void show(const std::shared_ptr<Overlay>& overlay);
    void hide(const std::shared_ptr<Overlay>& overlay);
    std::shared_ptr<engine::display::Sprite> build(const std::shared_ptr<Overlay>& overlay);

    OverlayHost& _host;
    engine::core::Owner _hostLife;
    std::vector<std::pair<std::weak_ptr<Overlay>, std::shared_ptr<engine::display::Sprite>>> _shown;
};

}  // namespace engine::device
