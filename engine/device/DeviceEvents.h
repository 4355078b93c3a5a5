#pragma once

#include "engine/device/Signal.h"

namespace engine::device {

// The application's own events and requests. The app runner maps window and key events onto
// onBackKey and setActive, and ends the loop once quitRequested is set.
class DeviceEvents {
  public:
    struct BackKey {
        bool defaultPrevented = false;
        void preventDefault() { defaultPrevented = true; }
    };

    Signal<BackKey&> backKey;
    Signal<> activated;
    Signal<> deactivated;
    Signal<> quitting;

    // The back key; returns whether a listener cancelled its default action. The default
    // action, as on the phone, leaves the application.
    bool onBackKey();

    // Window focus gained or lost (or restored from or sent to the task bar). Only changes
    // are reported.
    void setActive(bool active);
    bool active() const { return _active; }

    void requestQuit();
    bool quitRequested() const { return _quit; }

    // Keeps the screen on; the screen saver is held off while a window exists.
    void setKeepAwake(bool on);
    bool keepAwake() const { return _keepAwake; }

    // The runtime collects memory by itself here.
    void gcHint() {}

  private:
    bool _active = true;
    bool _quit = false;
    bool _keepAwake = false;
};

}  // namespace engine::device
