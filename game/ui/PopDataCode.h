#pragma once

#include <string>

#include "game/ui/StandInPopup.h"

namespace game::ui {

// The data-transfer popup. Stand-in: it opens and closes; its content comes later.
class PopDataCode : public StandInPopup {
  public:
    PopDataCode() : StandInPopup("PopDataCode", false) {}
    void setMode(const std::string& mode, const std::string& code = {}) {
        _mode = mode;
        _code = code;
    }
    const std::string& mode() const { return _mode; }
    const std::string& code() const { return _code; }

  private:
    std::string _mode = "init";
    std::string _code;
};

}  // namespace game::ui
