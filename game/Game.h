#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "game/events/NavigationEvent.h"

namespace game {

class Main;
namespace screens {
class GameScreen;
class Intro;
}  // namespace screens
namespace manager {
class FriendData;
}
namespace ui {
class BgObj;
class TopInter;
class LoadingObj;
class PopExit;
class PopMsg;
class PopBase;
}  // namespace ui

// The root of the display list: builds every screen and popup once, switches screens on a
// NavigationEvent behind the loading cover, opens popups by key and advances the skeletal
// animation clock every frame.
class Game : public engine::display::Sprite {
  public:
    static constexpr double CHANGE_DELAY = 0.4;
    // When the cover asks for the next screen's music.
    static constexpr double MUSIC_AHEAD_AT = CHANGE_DELAY / 2;
    static constexpr double AD_OFFER_DELAY = 0.8;
    static constexpr double RAND_VOTE_CHANCE = 0.08;

    Game();
    ~Game() override;

    // Builds everything, bottom to top (runs when the root is added to the stage).
    void initScreens();
    void setMain(Main* main);
    // Starts the title and the per-frame animation clock.
    void init();
    // At the first touch on the title: the top bar (hidden) and the heroine's data.
    void makeScreen();
    void showCustomPopup(const std::string& key, std::any a = {}, std::any b = {});
    engine::display::DisplayObject* getPopupObj(const std::string& key);
    ui::BgObj* getBgObj() { return _bg.get(); }
    // Opens another player's kitchen (from the ranking: likes off); on the kitchen screen it
    // reloads that screen with the new kitchen.
    void visitFriend(const manager::FriendData& record, bool fromRank = false);
    void pauseGame();
    void continueGame();
    void showInterload();
    void showMk();
    // What a popup or cover about to open hides lets go of its fingers.
    void coverTouches();
    void hideMk();

    const std::string& nowScreen() const { return _nowScreen; }
    bool gameFirst() const { return _gameFirst; }
    // True from a screen switch until its interstitial offer has been made, and while an
    // interstitial hides the game: what a screen begins for the player waits for it.
    bool covered() const { return _adOffers > 0 || !visible(); }
    // The screen of a key ("intro"/"Intro", "street"/"Street", ...); null when unknown or gone.
    screens::GameScreen* screen(const std::string& key) const;
    screens::Intro* intro() const { return _intro.get(); }
    ui::LoadingObj& loading() { return *_loading; }
    ui::PopExit& popExit() { return *_exit; }
    ui::TopInter& topInter() { return *_top; }
    // Called with every garbage-collection hint (the runtime collects by itself).
    std::function<void()> onGcHint;
    // Quits the application (the exit popup's yes).
    void setQuit(std::function<void()> quit);

  private:
    void onChangeScreen(events::NavigationEvent& e);
    void changeScreen(const events::NavigationEvent::Params& p);
    void offerAd(double probability);
    static std::string keyOf(const std::string& part);

    Main* _main = nullptr;
    bool _built = false;
    std::string _nowScreen = "Intro";
    bool _gameFirst = true;
    int _adOffers = 0;  // interstitial offers still to come
    std::shared_ptr<ui::BgObj> _bg;
    std::shared_ptr<screens::Intro> _intro;
    std::map<std::string, std::shared_ptr<screens::GameScreen>> _screens;  // by lower-case key
    std::shared_ptr<ui::TopInter> _top;
    std::map<std::string, std::shared_ptr<ui::PopBase>> _popups;
    std::shared_ptr<ui::LoadingObj> _loading;
    std::shared_ptr<ui::PopExit> _exit;
    uint64_t _clockListener = 0;
};

}  // namespace game
