#pragma once

#include <memory>
#include <string>

#include "engine/display/TextInput.h"
#include "game/ui/PopBase.h"

namespace game::ui {

// The data transfer: "init" chooses between entering and issuing a code, "input_code" takes a
// typed code of 8 characters, "get_code" shows a code the server issued.
class PopDataCode : public PopBase {
  public:
    static constexpr int CODE_LENGTH = 8;

    PopDataCode();
    ~PopDataCode() override;
    void init(std::any a = {}, std::any b = {}) override;
    void setMode(const std::string& mode = "init", const std::string& code = {});
    void close() override;

    const std::string& mode() const { return _mode; }
    const std::string& code() const;
    const std::string& explanation() const;
    bool okGrey() const { return _okGrey; }
    engine::display::TextInput* codeInput() const { return _input.get(); }
    engine::display::Button* button(const std::string& which) const;

  private:
    void codeTest();
    void onOk();
    void removeInput();

    std::string _mode = "init";
    bool _okGrey = false;
    std::shared_ptr<engine::display::TextInput> _input;
    std::shared_ptr<engine::display::TextField> _code, _text;
    std::shared_ptr<engine::display::Image> _codeBox, _textBox;
    std::shared_ptr<engine::display::Button> _close, _enter, _issue, _ok;
};

}  // namespace game::ui
