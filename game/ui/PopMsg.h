#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game::ui {

// The message dialog and the network cover. Stand-in until the dialog lands: it keeps a log of
// what was asked ("loading", "hide", "msg KEY", "popup KEY") and hands popup requests to the
// game root when one is registered.
class PopMsg {
  public:
    static void showLoading();
    static void hideLoading();
    static bool loadingShown() { return _loading; }
    static void init(const std::string& key, const std::string& data1 = "",
                     const std::string& data2 = "");
    static void showCustomPopup(const std::string& key, int arg = 0);

    static void setPopupOpener(std::function<void(const std::string&, int)> opener) {
        _opener = std::move(opener);
    }
    static const std::vector<std::string>& log() { return _log; }
    static void reset();

  private:
    static inline bool _loading = false;
    static inline std::vector<std::string> _log;
    static inline std::function<void(const std::string&, int)> _opener;
};

}  // namespace game::ui
