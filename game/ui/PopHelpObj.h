#pragma once

#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace game::ui {

class PopHelp;

// One help topic: a title bar that opens and closes the topic's text with a tap.
class PopHelpObj : public engine::display::Sprite {
  public:
    PopHelpObj(PopHelp& popup, std::string title, std::string body, std::string key);
    void init(const std::string& key);
    void toggle();
    bool isOpenRow() const { return !_body->text().empty(); }
    const std::string& key() const { return _key; }
    engine::display::Sprite& titleBar() { return *_bar; }

  private:
    void setOpen(bool open);
    PopHelp& _popup;
    std::string _key, _fullBody;
    std::shared_ptr<engine::display::Sprite> _bar;
    std::shared_ptr<engine::display::TextField> _title, _body;
    float _pressY = 0;
    bool _listening = false;
};

}  // namespace game::ui
