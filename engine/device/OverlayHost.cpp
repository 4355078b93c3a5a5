#include "engine/device/OverlayHost.h"

#include <algorithm>

namespace engine::device {

std::vector<OverlayButton> OverlayHost::layout(OverlayKind kind) const {
    const float w = _width;
    const OverlayButton close{"close", "X", {w - 80, 20, 60, 60}};
    switch (kind) {
        case OverlayKind::RewardedVideo:
            return {{"watch", "WATCH TO END", {w / 2 - 100, 500, 200, 80}}, close};
        case OverlayKind::Interstitial:
            return {close};
        case OverlayKind::PurchaseConfirm:
            return {{"buy", "BUY", {w / 2 - 170, 480, 150, 80}},
                    {"cancel", "CANCEL", {w / 2 + 20, 480, 150, 80}}};
        case OverlayKind::Toast:
            return {};
    }
    return {};
}

std::shared_ptr<Overlay> OverlayHost::open(OverlayKind kind, std::string title,
                                           Overlay::Action action) {
    auto o = std::make_shared<Overlay>(kind, std::move(title), layout(kind), std::move(action));
    _overlays.push_back(o);
    opened.emit(o);
    return o;
}

void OverlayHost::close(const std::shared_ptr<Overlay>& overlay) {
    if (!overlay || !overlay->_open) return;
    overlay->_open = false;
    auto keep = overlay;
    std::erase(_overlays, overlay);
    closed.emit(keep);
}

std::shared_ptr<Overlay> OverlayHost::find(OverlayKind kind) const {
    for (auto it = _overlays.rbegin(); it != _overlays.rend(); ++it)
        if ((*it)->kind() == kind) return *it;
    return nullptr;
}

bool OverlayHost::tap(float x, float y) {
    auto snapshot = _overlays;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if ((*it)->tap(x, y)) return true;
    return false;
}

}  // namespace engine::device
