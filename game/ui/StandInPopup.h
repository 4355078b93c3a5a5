#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"

namespace game::ui {

// The least popup: a dimmed backdrop, a panel with the popup's name and a close button. It
// pops in when opened and shrinks away when closed, like every popup. Popups whose own work
// is still to come derive from it.
class StandInPopup : public engine::display::Sprite {
  public:
    // stageLayout: the content is laid out in stage coordinates (the popup's pivot is the
    // stage centre); otherwise about the popup's own origin.
    StandInPopup(std::string name, bool stageLayout);

    // Opens with up to two arguments, kept for whoever asks.
    void init(std::any a = {}, std::any b = {});
    void close();
    bool isOpen() const { return _open; }
    int openCount() const { return _opens; }
    const std::any& argA() const { return _a; }
    const std::any& argB() const { return _b; }

  protected:
    // Content of a popup's own on top of the stand-in panel, drawn at each opening.
    virtual void drawContent() {}

  private:
    void draw();
    bool _stageLayout;
    bool _open = false;
    int _opens = 0;
    std::any _a, _b;
};

}  // namespace game::ui
