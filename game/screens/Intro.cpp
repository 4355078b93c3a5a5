/*
 * Shows the title page and takes the player from there into the game. The constructor builds the
 * pictures, initialize starts the pulse and arms the touch, and the first touch requests the game
 * information. Once that is stored, chkAndGoGame polls for an ad and finally schedules leave,
 * which sends the navigation event. Two flags make the loading of saves and the departure happen
 * once each.
 */
#include "game/screens/Intro.h"

#include <cmath>
#include <sstream>

#include "engine/core/Juggler.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/AdMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/FriendMgr.h"
#include "game/manager/IAPManager.h"
#include "game/manager/Lang.h"
#include "game/manager/ProductStoreMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopMsg.h"
#include "game/util/DevOptions.h"

namespace game::screens {

using engine::core::Juggler;
using manager::Lang;
using manager::LangSetting;
using manager::SoundMgr;

namespace {
// Default stream formatting keeps six significant digits and drops trailing zeros, so 1.20 prints
// as 1.2 and 1.0 as 1.
std::string versionNumberText(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

Intro::Intro(Game& game) : GameScreen(game) {
    setName("Intro");
    build();
}

void Intro::build() {
    auto atlas = Assets::getIntro();
    _bg = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("bg0000")));
    const char* title = LangSetting::get() == Lang::KO   ? "title0000"
                        : LangSetting::get() == Lang::JA ? "title0002"
                                                         : "title0001";
    _title = addChild(std::make_shared<engine::display::Image>(atlas->getFrame(title)));
    _title->setPivot(_title->imageWidth() / 2, _title->imageHeight() / 2);
    _title->setPosition(240, 160);
    _title->setTouchable(false);
    _prompt = addChild(std::make_shared<engine::display::Image>(
        atlas->getFrame(LangSetting::get() == Lang::KO ? "touchStart0000" : "touchStart0001")));
    // A centred pivot makes the prompt pulse around its middle instead of growing from a corner.
    _prompt->setPivot(_prompt->imageWidth() / 2, _prompt->imageHeight() / 2);
    _prompt->setPosition(240, 640);
    _prompt->setTouchable(false);
    _version = addChild(std::make_shared<engine::display::TextField>(
        120, 20, "Ver. " + std::string(Main::GAME_PUB) + versionNumberText(Main::GAME_VERSION)));
    _version->setPosition(363, 769);
    _version->setTouchable(false);
}

void Intro::initialize(int) {
    _initialized = true;
    setVisible(true);
    manager::FriendMgr::getInstance().init(&_game);
    _adChecks = 0;
    auto prompt = _prompt.get();
    _pulseListener = addEventListener(
        engine::core::Event::ENTER_FRAME,
        [this, prompt](engine::core::Event&) {
            // The scale swings between 0.9 and 1.1. At 0.1 a frame, a full swing takes about 63
            // frames.
            _phase += 0.1;
            prompt->setScale(static_cast<float>(1 + 0.1 * std::sin(_phase)));
        },
        this);
    _touchListener = _bg->addEventListener(
        engine::display::TouchEvent::TOUCH,
        [this](engine::core::Event& e) {
            auto* te = dynamic_cast<engine::display::TouchEvent*>(&e);
            if (te && te->getTouch(_bg.get(), engine::display::TouchPhase::Began)) onFirstTouch();
        },
        this);
    // If the registration reply isn't in yet, loading is left to a later loadSaves call.
    if (net::ConnectMgr::getInstance().registered()) loadSaves();
    SoundMgr::getInstance().playMusic(SoundMgr::BGM0);
    if (!Main::debug) {
        if (Main::PLATFORM == Main::IOS)
            manager::ProductStoreMgr::getInstance().init();
        else
            manager::IAPManager::getInstance().init();
    }
}

// A call that comes before initialize is dropped, not remembered; initialize makes up for it by
// checking registered() itself. Repeated calls do nothing.
void Intro::loadSaves() {
    if (_savesLoaded || !_initialized) return;
    _savesLoaded = true;
    manager::DataMgr::getInstance().init();
}

// The listener id doubles as the armed flag: it is zeroed on the first touch, so another touch
// can't request the information or make the screens twice.
void Intro::onFirstTouch() {
    if (!_touchListener) return;
    _bg->removeEventListener(_touchListener);
    _touchListener = 0;
    net::ConnectMgr::getInstance().getGameInfo();
    _game.makeScreen();
    SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
}

// Polls every half second for a preloaded ad. Without one, the seventh check comes 3 seconds after
// the first call and leave follows at 3.5. With ads switched off the first check is enough, though
// the half second before leave still applies. _left keeps further calls from scheduling a second
// departure.
void Intro::chkAndGoGame() {
    if (_left) return;
    ++_adChecks;
    if (manager::AdMgr::getInstance().havePreload() || _adChecks >= MAX_AD_CHECKS ||
        !Main::adFlag) {
        _left = true;
        engine::display::delayedCall(Juggler::main(), *this, AD_CHECK_INTERVAL,
                                     [this] { leave(); });
    } else {
        engine::display::delayedCall(Juggler::main(), *this, AD_CHECK_INTERVAL,
                                     [this] { chkAndGoGame(); });
    }
}

void Intro::leave() {
    ui::PopMsg::hideLoading();
    SoundMgr::getInstance().stopAll();
    const auto& dev = util::DevOptions::get();
    if (dev.cooking() && !dev.fromStreet) {
        // The test option goes where the shop interior's cook button would.
        auto& shops = manager::ShopMgr::getInstance();
        // Set before the event goes out, so the shop and menu are in place when its listeners run.
        shops.nowShopId = dev.cookShop;
        shops.nowMenuId = dev.cookMenu;
        events::NavigationEvent ev({.id = "introToCook", .ani = true});
        dispatchEvent(ev);
        return;
    }
    events::NavigationEvent ev({.id = "introToStreet", .ani = true});
    dispatchEvent(ev);
}

void Intro::disposeTemporarily() {
    setVisible(false);
    _initialized = false;
    if (_pulseListener) removeEventListener(_pulseListener);
    _pulseListener = 0;
    // Only the id is cleared; a listener still attached goes away with _bg, which is released
    // below.
    _touchListener = 0;
    removeChildren(0, -1, true);
    _bg.reset();
    _title.reset();
    _prompt.reset();
    _version.reset();
    Assets::removeTextureAtlas("intro");
}

}  // namespace game::screens
