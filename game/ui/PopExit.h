/*
 * Declares the quit question as a text, a yes and a no button, an open flag and one stored quit
 * callback. Both tap methods hand their answer to onTap() as a flag.
 */
#pragma once

#include <functional>

#include "engine/display/Button.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace game::ui {

// Asks whether to quit. The back key opens it; it lies above every cover.
class PopExit : public engine::display::Sprite {
  public:
    PopExit();
    void init();
    void setQuit(std::function<void()> quit) { _quit = std::move(quit); }
    bool isOpen() const { return _open; }
    const std::string& question() const;
    // Both getters lend a raw pointer: ownership stays with _yes and _no.
    engine::display::Button* yesBtn() const { return _yes.get(); }
    engine::display::Button* noBtn() const { return _no.get(); }
    void tapYes() { onTap(true); }
    void tapNo() { onTap(false); }

  private:
    void onTap(bool yes);
    bool _open = false;
    std::function<void()> _quit;
    std::shared_ptr<engine::display::Button> _yes, _no;
    std::shared_ptr<engine::display::TextField> _text;
};

}  // namespace game::ui
