#pragma once

#include <any>
#include <string>
#include <vector>

#include "game/ui/PopBase.h"

namespace game::ui {

// The least popup: a dimmed backdrop, a panel with the popup's name and a close button. It
// pops in when opened and shrinks away when closed, like every popup. Popups whose own work
// is still to come derive from it.
class StandInPopup : public PopBase {
  public:
    // stageLayout: the content is laid out in stage coordinates (the popup's pivot is the
    // stage centre); otherwise about the popup's own origin.
    StandInPopup(std::string name, bool stageLayout);

    // Opens with up to two arguments, kept for whoever asks.
    void init(std::any a = {}, std::any b = {}) override;
    void close() override;
    int openCount() const { return _opens; }
    const std::any& argA() const { return _a; }
    const std::any& argB() const { return _b; }

  protected:
  private:
    void draw();
    bool _stageLayout;
    int _opens = 0;
    std::any _a, _b;
};

}  // namespace game::ui
