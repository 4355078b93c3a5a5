#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/screens/GameScreen.h"

namespace game::screens {

// The title. While it shows, the save files are loaded; its first touch asks the server for the
// game information, and once that has come and an ad is ready (or the wait is over) it leaves
// for the street. It is destroyed when it is left.
class Intro : public GameScreen {
  public:
    static constexpr int MAX_AD_CHECKS = 7;
    static constexpr double AD_CHECK_INTERVAL = 0.5;

    explicit Intro(Game& game);
    void initialize(int shopId = -1) override;
    void disposeTemporarily() override;
    // The game information has arrived and been stored.
    void chkAndGoGame();
    // Loads the local save files once (after the registration reply, so that a new account's
    // reset comes first).
    void loadSaves();
    bool savesLoaded() const { return _savesLoaded; }
    int adChecks() const { return _adChecks; }
    bool touchArmed() const { return _touchListener != 0; }
    const engine::display::Image* title() const { return _title.get(); }
    const engine::display::Image* prompt() const { return _prompt.get(); }
    const engine::display::TextField* versionText() const { return _version.get(); }

  private:
    void build();
    void onFirstTouch();
    void leave();
    std::shared_ptr<engine::display::Image> _bg, _title, _prompt;
    std::shared_ptr<engine::display::TextField> _version;
    double _phase = 0;
    int _adChecks = 0;
    uint64_t _touchListener = 0;
    uint64_t _pulseListener = 0;
    bool _savesLoaded = false;
    bool _left = false;
};

}  // namespace game::screens
