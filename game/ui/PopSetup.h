#pragma once

#include <memory>

#include "engine/display/TextInput.h"
#include "game/ui/PopBase.h"

namespace game::ui {

// The settings popup: the nickname (edited in a text input laid over the display), the
// account number, music and effect switches, and the doors to the attendance card, help,
// the store page and the data transfer.
class PopSetup : public PopBase {
  public:
    PopSetup();
    ~PopSetup() override;
    void init(std::any a = {}, std::any b = {}) override;
    void close() override;

    // Starts a nickname edit (the nickname button, or a touch on the nickname).
    void startEdit();
    bool editing() const { return _editing; }
    engine::display::TextInput* nickInput() const { return _input.get(); }
    const std::string& shownNick() const;
    const std::string& accountText() const;
    const std::string& musicFrame() const;
    const std::string& effectFrame() const;

  private:
    void finishEdit();
    void setToggles();
    void removeInput();

    bool _editing = false;
    std::shared_ptr<engine::display::TextInput> _input;
    std::shared_ptr<engine::display::TextField> _nick, _account;
    std::shared_ptr<engine::display::Button> _music, _effect, _nickBtn;
};

}  // namespace game::ui
