/*
 * Runs the start-up as a chain of delayed calls: start() asks for the advertising id, chkAdId
 * settles it, startGame builds the root below the logo, chkLoaded waits for the logo's time and
 * endLogo uncovers the title. The static settings such as LANG and SAFE_WIDTH are filled in by
 * start() before the root is built. Device events may arrive at any point of this, so their
 * handlers check for a missing game.
 */
#include "game/Main.h"

#include <charconv>
#include <cstdio>

#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/device/AppDescriptor.h"
#include "engine/device/DeviceIdPlugin.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/manager/AdIdSaveObj.h"
#include "game/manager/AdMgr.h"
#include "game/manager/Lang.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"

namespace game {

using engine::core::Juggler;

Main::Main(Services services) : _s(std::move(services)) {}

Main::~Main() = default;

double Main::versionFrom(const std::string& text) {
    return engine::device::AppDescriptor::toNumber(text).value_or(1);
}

std::string Main::langFrom(const std::string& name) {
    if (name.find("ko") != std::string::npos) return "ko";
    if (name.find("ja") != std::string::npos) return "ja";
    return "en";
}

Main::StageShape Main::stageFor(const std::string& platform, double ratio) {
    // Examples for iOS: 1136/640 = 1.775 gives 480; 1024/768 = 1.33 gives 600 with offset 60, half
    // of the extra 120; 960/640 is exactly 1.5 and gives 532 with offset 26, half of 52.
    if (platform != IOS || ratio > 1.5) return {480, 0};
    if (ratio < 1.5) return {600, 60};
    return {532, 26};
}

const char* Main::logoFor(const std::string& platform, double ratio) {
    // Splits at the same ratio as stageFor, so a change to one limit has to be made in both.
    if (platform != IOS) return "logo";
    if (ratio > 1.5) return "logo169";
    return ratio < 1.5 ? "logo43" : "logo32";
}

std::string Main::randomAdId(double fraction) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", fraction);
    std::string t = buf;
    // 0.25 prints as "0.25" and gives "none25"; longer fractions are cut after 16 digits. Zero and
    // fractions below 0.0001 print without a leading "0.", so the result is just "none".
    std::string digits = t.rfind("0.", 0) == 0 ? t.substr(2, 16) : std::string();
    return "none" + digits;
}

void Main::start() {
    GAME_VERSION = versionFrom(_s.versionText);
    if (!debug) {
        if (_s.deviceId) {
            _s.deviceId->requestAdId(token(),
                                     [this](const std::optional<std::string>& id) { chkAdId(id); });
        } else {
            // Without the plug-in the empty answer is still delivered through the juggler, so the
            // same path settles the id.
            Juggler::main().delayedCall(0, [this] { chkAdId(std::nullopt); }, {.owner = token()});
        }
        manager::AdMgr::getInstance().preLoad();
    } else {
        AD_ID = "test_adid";
        // Marks the id as settled, so a later chkAdId can neither replace it nor start the game
        // again.
        _adIdFixed = true;
        Juggler::main().delayedCall(POLL, [this] { startGame(); }, {.owner = token()});
    }
    SAFE_WIDTH = stageFor(PLATFORM, _s.screenRatio).safeWidth;
    LANG = langFrom(_s.localeName);
    manager::LangSetting::set(LANG == "ko"   ? manager::Lang::KO
                              : LANG == "ja" ? manager::Lang::JA
                                             : manager::Lang::EN);

    // The logo covers the whole screen above the root until the title shows.
    if (_s.stage) {
        _logo = std::make_shared<engine::display::Sprite>();
        _logo->setName("logo");
        auto picture = _logo->addChild(Assets::create(logoFor(PLATFORM, _s.screenRatio)));
        picture->setWidth(_s.stageWidth);
        picture->setHeight(_s.stageHeight);
        // A clear white sheet over the picture; chkLoaded fades it in, so the logo ends in plain
        // white.
        _logoWhite = _logo->addChild(
            std::make_shared<engine::display::Quad>(_s.stageWidth, _s.stageHeight, 0xFFFFFF));
        _logoWhite->setAlpha(0);
        _s.stage->addChild(_logo);
    }
    Juggler::main().delayedCall(LOGO_TIME, [this] { _logoOver = true; }, {.owner = token()});
    manager::SoundMgr::getInstance().init();
    Assets::setContentScaleFactor(1);
}

void Main::chkAdId(const std::optional<std::string>& answer) {
    // The first answer wins; a second one would schedule another start.
    if (_adIdFixed) return;
    _adIdFixed = true;
    auto& save = manager::SaveMgr::getInstance();
    // The list goes in with an empty object as its one item, and after a successful load the
    // stored value is read back from that place.
    std::vector<manager::SaveMgr::Item> tmpl{engine::storage::Value(engine::storage::Object{})};
    std::optional<manager::AdIdSaveObj> stored;
    if (save.loadLocalFile(manager::SaveMgr::FILE_ADID, tmpl))
        stored = manager::AdIdSaveObj::fromValue(std::get<engine::storage::Value>(tmpl[0]));
    if (stored) {
        // A stored id goes before the device's answer, so the id stays the same from run to run.
        AD_ID = stored->id;
    } else {
        // A file that cannot be read as an id is replaced like a missing one.
        AD_ID = answer ? *answer : randomAdId(engine::core::Random::game().random());
        manager::AdIdSaveObj obj{AD_ID};
        save.saveLocalFile(manager::SaveMgr::FILE_ADID, {obj.toValue()});
    }
    // The wait also lets start() finish first, should the answer arrive while it is still running.
    Juggler::main().delayedCall(POLL, [this] { startGame(); }, {.owner = token()});
}

void Main::startGame() {
    if (_game || !_s.stage) return;
    _game = std::make_shared<Game>();
    _game->onGcHint = _s.gcHint;
    int logoIndex = _logo ? _s.stage->getChildIndex(_logo.get()) : -1;
    if (logoIndex >= 0) {
        // Taking the logo's index pushes the logo one up: with the logo at 0, the game gets 0 and
        // the logo 1, still on top.
        _s.stage->addChildAt(_game, logoIndex);
    } else {
        _s.stage->addChild(_game);
    }
    // Must come before setQuit and setMain, which need the exit popup and the title it builds.
    _game->initScreens();
    _game->setQuit(_s.quit);
    if (_s.keepAwake) _s.keepAwake(true);
    _game->setMain(this);
    chkLoaded();
}

void Main::chkLoaded() {
    if (!_logoOver) {
        Juggler::main().delayedCall(POLL, [this] { chkLoaded(); }, {.owner = token()});
        return;
    }
    if (_logoWhite)
        engine::display::tween(Juggler::main(), *_logoWhite, LOGO_FADE)
            .to(engine::display::props::alpha(*_logoWhite), 1);
    // The check goes out as the fade starts; endLogo follows after 0.3 s without waiting for a
    // reply.
    net::ConnectMgr::getInstance().chkVersion();
    Juggler::main().delayedCall(LOGO_FADE, [this] { endLogo(); }, {.owner = token()});
}

void Main::endLogo() {
    if (_logo) {
        _logo->removeFromParent(true);
        _logo.reset();
        _logoWhite.reset();
    }
    if (_s.gcHint) _s.gcHint();
    _game->init();
}

bool Main::onBackKey() {
    // Before the game exists the key is not taken, so its default action goes ahead.
    if (!_game) return false;
    _game->showCustomPopup("exit");
    return true;
}

void Main::onDeactivate() {
    if (_s.keepAwake) _s.keepAwake(false);
    if (_game) _game->pauseGame();
    if (PLATFORM == ANDROID && _s.setRendering) _s.setRendering(false);
}

void Main::onActivate() {
    // Mirrors onDeactivate in reverse: rendering stops last there and resumes first here.
    if (PLATFORM == ANDROID && _s.setRendering) _s.setRendering(true);
    if (_s.keepAwake) _s.keepAwake(true);
    if (_game) _game->continueGame();
}

void Main::setVisibleGame(bool visible) {
    // While the root is hidden, Game::covered() answers true, so what waits on it keeps waiting.
    if (_game) _game->setVisible(visible);
}

}  // namespace game
