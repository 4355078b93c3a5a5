#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geom.h"

namespace engine::device {

enum class OverlayKind { RewardedVideo, Interstitial, PurchaseConfirm, Toast };

struct OverlayButton {
    std::string id;
    std::string label;
    engine::Rect rect;  // stage units
};

// A stand-in's screen over the game (a video, an ad, the store's purchase dialog, a toast).
// Its buttons are pressed by touch through the on-screen view, or directly by tests.
class Overlay {
  public:
    using Action = std::function<void(const std::string& buttonId)>;

    Overlay(OverlayKind kind, std::string title, std::vector<OverlayButton> buttons, Action action)
        : _kind(kind),
          _title(std::move(title)),
          _buttons(std::move(buttons)),
          _action(std::move(action)) {}

    OverlayKind kind() const { return _kind; }
    const std::string& title() const { return _title; }
    const std::vector<OverlayButton>& buttons() const { return _buttons; }
    bool isOpen() const { return _open; }

    // Runs the button's action once; false when there is no such button or it is closed.
    bool press(const std::string& id);
    // Presses the button under the stage point; true when the overlay took the tap.
    bool tap(float x, float y);

  private:
    friend class OverlayHost;
    OverlayKind _kind;
    std::string _title;
    std::vector<OverlayButton> _buttons;
    Action _action;
    bool _open = true;
};

}  // namespace engine::device
