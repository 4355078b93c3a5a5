#include "engine/device/Overlay.h"

namespace engine::device {

bool Overlay::press(const std::string& id) {
    if (!_open) return false;
    for (const auto& b : _buttons) {
        if (b.id != id) continue;
        if (_action) {
            auto action = _action;  // the action may close and drop this overlay
            action(id);
        }
        return true;
    }
    return false;
}

bool Overlay::tap(float x, float y) {
    if (!_open) return false;
    for (const auto& b : _buttons)
        if (b.rect.contains(x, y)) return press(b.id);
    // A full-screen overlay swallows taps that miss its buttons; a toast lets them through.
    return _kind != OverlayKind::Toast;
}

}  // namespace engine::device
