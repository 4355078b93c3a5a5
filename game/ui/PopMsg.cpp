#include "game/ui/PopMsg.h"

namespace game::ui {

void PopMsg::showLoading() {
    _loading = true;
    _log.push_back("loading");
}

void PopMsg::hideLoading() {
    _loading = false;
    _log.push_back("hide");
}

void PopMsg::init(const std::string& key, const std::string&, const std::string&) {
    _log.push_back("msg " + key);
}

void PopMsg::showCustomPopup(const std::string& key, int arg) {
    _log.push_back("popup " + key);
    if (_opener) _opener(key, arg);
}

void PopMsg::reset() {
    _loading = false;
    _log.clear();
    _opener = nullptr;
}

}  // namespace game::ui
