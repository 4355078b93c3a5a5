/*
 * Holds the screens and popups in two maps by key and moves the player between them. A navigation
 * event carries an id such as "streetToFriend"; onChangeScreen puts up the cover and prepares the
 * target, then changeScreen leaves the left part and enters the right one, and offerAd follows a
 * little later. initScreens has to run before the setters and popup calls, as they use the objects
 * it builds. Screen keys start in lower case, while _nowScreen keeps the capital of the id's right
 * part.
 */
#include "game/Game.h"

#include "engine/anim/WorldClock.h"
#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "engine/display/Tweens.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/FriendMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/screens/InBoard.h"
#include "game/screens/InCook.h"
#include "game/screens/InDeco.h"
#include "game/screens/InFriend.h"
#include "game/screens/InGame.h"
#include "game/screens/InLumi.h"
#include "game/screens/InStreet.h"
#include "game/screens/Intro.h"
#include "game/ui/BgObj.h"
#include "game/ui/LoadingObj.h"
#include "game/ui/PopAttend.h"
#include "game/ui/PopDataCode.h"
#include "game/ui/PopExit.h"
#include "game/ui/PopHeart.h"
#include "game/ui/PopHelp.h"
#include "game/ui/PopHouseRank.h"
#include "game/ui/PopKing.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopQuest.h"
#include "game/ui/PopRandVote.h"
#include "game/ui/PopSetup.h"
#include "game/ui/PopShop.h"
#include "game/ui/TopInter.h"
#include "game/util/Tracer.h"

namespace game {

using engine::core::Juggler;
using manager::SoundMgr;

namespace {
// Music on entry, by screen key.
int musicOf(const std::string& key) {
    // Expects a key already passed through keyOf. The answer -1 stands for no music, and both
    // callers test for it, so entering such a screen leaves the current track alone.
    if (key == "street") return SoundMgr::BGM4;
    if (key == "game" || key == "board") return SoundMgr::BGM3;
    if (key == "cook") return SoundMgr::BGM1;
    if (key == "deco") return SoundMgr::BGM2;
    if (key == "lumi" || key == "friend") return SoundMgr::BGM5;
    return -1;
}
}  // namespace

Game::Game() {
    setName("game");
    addEventListener(
        engine::core::Event::ADDED_TO_STAGE, [this](engine::core::Event&) { initScreens(); }, this);
}

Game::~Game() {
    manager::FriendMgr::release(this);
}

std::string Game::keyOf(const std::string& part) {
    std::string k = part;
    // Only the first letter changes: "Street" gives "street", and an empty part stays empty. The
    // cast matters because tolower is undefined for negative char values.
    if (!k.empty()) k[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(k[0])));
    return k;
}

void Game::initScreens() {
    // Main::startGame calls this directly besides the stage event, so the flag keeps a second run
    // from building everything twice.
    if (_built) return;
    _built = true;
    on<events::NavigationEvent>(
        events::NavigationEvent::CHANGE_SCREEN,
        [this](events::NavigationEvent& e) { onChangeScreen(e); }, this);
    // Child order is drawing order, so later additions cover earlier ones: background, screens,
    // top bar, popups, messages, the loading cover and last the exit popup.
    _bg = addChild(std::make_shared<ui::BgObj>());
    _intro = addChild(std::make_shared<screens::Intro>(*this));
    _screens["intro"] = _intro;
    _screens["street"] = addChild(std::make_shared<screens::InStreet>(*this));
    _screens["game"] = addChild(std::make_shared<screens::InGame>(*this));
    _screens["cook"] = addChild(std::make_shared<screens::InCook>(*this));
    _screens["deco"] = addChild(std::make_shared<screens::InDeco>(*this));
    _screens["board"] = addChild(std::make_shared<screens::InBoard>(*this));
    _screens["lumi"] = addChild(std::make_shared<screens::InLumi>(*this));
    _screens["friend"] = addChild(std::make_shared<screens::InFriend>(*this));
    _top = addChild(std::make_shared<ui::TopInter>());
    auto popup = [this](const std::string& key, std::shared_ptr<ui::PopBase> p, bool pivot) {
        // With the pivot, the popup's own point (240, 400) lands on (240, 400), so its origin
        // falls on the parent's (0, 0). Without it, the origin itself sits at (240, 400). The flag
        // therefore has to match how the popup lays out its parts.
        if (pivot) p->setPivot(240, 400);
        p->setPosition(240, 400);
        _popups[key] = addChild(std::move(p));
    };
    popup("setup", std::make_shared<ui::PopSetup>(), false);
    popup("king", std::make_shared<ui::PopKing>(), true);
    popup("shop", std::make_shared<ui::PopShop>(), false);
    popup("help", std::make_shared<ui::PopHelp>(), false);
    popup("randvote", std::make_shared<ui::PopRandVote>(), true);
    popup("heart", std::make_shared<ui::PopHeart>(), false);
    popup("attend", std::make_shared<ui::PopAttend>(), false);
    popup("quest", std::make_shared<ui::PopQuest>(), false);
    popup("dataCode", std::make_shared<ui::PopDataCode>(), false);
    popup("houseRank", std::make_shared<ui::PopHouseRank>(this), true);
    auto msg = ui::PopMsg::instancePtr();
    msg->setPosition(240, 400);
    addChild(msg);
    ui::PopMsg::setGame(this);
    _loading = addChild(std::make_shared<ui::LoadingObj>());
    _exit = addChild(std::make_shared<ui::PopExit>());
    _exit->setPosition(240, 400);
    // Loading may have been reported before this cover existed; the new cover then shows it at
    // once.
    if (ui::PopMsg::loadingShown()) _loading->showMk();
}

void Game::setQuit(std::function<void()> quit) {
    // The exit popup gets a copy first, because the next line moves the function away. Before
    // initScreens there is no exit popup, and only the message hook would receive it.
    if (_exit) _exit->setQuit(quit);
    ui::PopMsg::hooks().quit = std::move(quit);
}

void Game::setMain(Main* main) {
    _main = main;
    // Call after initScreens: earlier, _intro is still null and the connection manager would get
    // no title screen.
    net::ConnectMgr::getInstance().setGame(this, main, _intro.get());
}

void Game::init() {
    if (_intro) _intro->initialize();
    // The listener id doubles as the flag for a running clock, so a repeated init does not advance
    // the animations twice per frame.
    if (_clockListener) return;
    _clockListener = addEventListener(
        engine::core::Event::ENTER_FRAME,
        [](engine::core::Event&) { engine::anim::WorldClock::shared().advanceElapsed(); }, this);
}

void Game::makeScreen() {
    _top->drawGame();
    manager::AniMgr::getInstance().initData(manager::AniMgr::CHAR);
}

screens::GameScreen* Game::screen(const std::string& key) const {
    auto it = _screens.find(keyOf(key));
    return it == _screens.end() ? nullptr : it->second.get();
}

void Game::onChangeScreen(events::NavigationEvent& e) {
    e.stopPropagation();
    // A copy, because the delayed change below runs after the event object may be gone.
    events::NavigationEvent::Params p = e.params;
    if (p.ani) {
        showInterload();
        // The cover's frames are the next screen's to use.
        if (auto to = p.id.find("To"); to != std::string::npos) {
            // For "streetToFriend", "To" is found at 6, so the right part starts at 8 and is
            // "Friend". The target prepares at once, its music is asked for at 0.2 s and the
            // change follows at 0.4 s.
            const std::string right = p.id.substr(to + 2);
            if (auto* next = screen(right)) next->prepare();
            // Its music is read on a worker meanwhile, so the change proper does not decode it:
            // asked for in the cover's middle, as taking it in costs a frame a millisecond and
            // the next screen makes its first parts in the cover's first frames.
            if (int music = musicOf(keyOf(right)); music >= 0)
                engine::display::delayedCall(Juggler::main(), *this, MUSIC_AHEAD_AT, [music] {
                    SoundMgr::getInstance().preloadMusic(music);
                });
        }
        p.ani = false;
        engine::display::delayedCall(Juggler::main(), *this, CHANGE_DELAY,
                                     [this, p] { changeScreen(p); });
        return;
    }
    changeScreen(p);
}

void Game::changeScreen(const events::NavigationEvent::Params& p) {
    auto pos = p.id.find("To");
    // An id without "To" changes nothing: no screen is left, _nowScreen stays and no offer is
    // counted.
    if (pos == std::string::npos) return;
    std::string left = p.id.substr(0, pos);
    std::string right = p.id.substr(pos + 2);
    util::Tracer::line("nav " + p.id);
    // The left part is looked up as written, without keyOf, so ids have to begin with a lower-case
    // key.
    if (auto it = _screens.find(left); it != _screens.end() && it->second) {
        it->second->disposeTemporarily();
        if (left == "intro") {
            // The title lives only until it is left.
            _intro->removeFromParent(true);
            // The map entry and _intro both hold the title, so both must go for it to be freed.
            // The connection manager's plain pointer is cleared along with them; afterwards
            // screen("intro") answers null.
            _screens.erase(it);
            _intro.reset();
            net::ConnectMgr::getInstance().setGame(this, _main, nullptr);
        }
    }
    if (onGcHint) onGcHint();
    _nowScreen = right;
    // -1 is the ordinary value handed to the ad manager. The first entry to the street passes 1
    // instead, which offerAd also takes as a sign to skip the vote.
    double prob = -1;
    if (right == "Street" && _gameFirst) {
        _gameFirst = false;
        prob = 1;
    }
    // Raised before the new screen initializes, so covered() is already true when that screen
    // asks. It is a count and not a flag because a second switch within 0.8 s adds another offer,
    // and the game stays covered until both are made.
    ++_adOffers;
    engine::display::delayedCall(Juggler::main(), *this, AD_OFFER_DELAY,
                                 [this, prob] { offerAd(prob); });
    std::string key = keyOf(right);
    // A screen made ready behind a cover and not entered after all lets it go.
    for (const auto& [k, s] : _screens)
        if (s && k != key) s->dropPrepared();
    auto it = _screens.find(key);
    if (it == _screens.end() || !it->second) return;
    if (key == "street" && p.shopId) {
        it->second->initialize(*p.shopId);
    } else {
        it->second->initialize();
    }
    int music = musicOf(key);
    if (music >= 0) SoundMgr::getInstance().playMusic(music);
}

void Game::offerAd(double probability) {
    // Lowered first, so the early return below cannot leave the game covered.
    --_adOffers;
    bool shown = manager::AdMgr::getInstance().showFullBanner(probability);
    if (shown || probability == 1) return;
    // Reads the screen showing now, which may differ from the one whose switch scheduled this
    // offer. With a chance of 0.08, a draw of 0.05 asks for the vote and 0.5 does not.
    if (engine::core::Random::game().random() < RAND_VOTE_CHANCE && _nowScreen != "Board") {
        net::ConnectMgr::getInstance().getRandSelectData();
    }
}

void Game::showCustomPopup(const std::string& key, std::any a, std::any b) {
    if (key == "topInter") {
        util::Tracer::line("popup " + key);
        _top->init();
        return;
    }
    // The exit popup is not in _popups, so it needs its own branch; a and b are not used here.
    if (key == "exit") {
        util::Tracer::line("popup " + key);
        coverTouches();
        _exit->init();
        return;
    }
    auto it = _popups.find(key);
    // Unknown keys are ignored, and touches are released only once a popup is sure to open.
    if (it == _popups.end()) return;
    // The first ask only fetches the ranking; its reply asks again.
    if (key == "houseRank" && !manager::FriendMgr::getInstance().getRankData()) return;
    util::Tracer::line("popup " + key);
    coverTouches();
    it->second->init(std::move(a), std::move(b));
}

engine::display::DisplayObject* Game::getPopupObj(const std::string& key) {
    if (key == "topInter") return _top.get();
    // Just these popups are handed out; other keys, "shop" aside from "setup" for instance, answer
    // null even when such a popup exists.
    for (const char* k : {"king", "shop", "randvote", "dataCode"}) {
        if (key == k) return _popups[key].get();
    }
    return nullptr;
}

void Game::visitFriend(const manager::FriendData& record, bool fromRank) {
    auto* friendScreen = dynamic_cast<screens::InFriend*>(screen("friend"));
    if (!friendScreen) return;
    // Already on the kitchen screen, so this reloads it without changeScreen: no ad offer and no
    // music call. The old kitchen is disposed before the new data goes in, and the delayed call
    // looks the screen up again instead of keeping the raw pointer.
    if (_nowScreen == "Friend") {
        showInterload();
        friendScreen->disposeTemporarily();
        friendScreen->setFriendData(record, fromRank);
        engine::display::delayedCall(Juggler::main(), *this, 0.5, [this] {
            if (auto* s = screen("friend")) s->initialize();
        });
        return;
    }
    friendScreen->setFriendData(record, fromRank);
    // The data is set before the event, as the target's prepare runs while the event is handled.
    // The fixed id makes the street the screen that is disposed.
    events::NavigationEvent ev({.id = "streetToFriend", .ani = true});
    dispatchEvent(ev);
}

void Game::pauseGame() {
    SoundMgr::getInstance().pauseSound();
}
void Game::continueGame() {
    SoundMgr::getInstance().continueSound();
}
void Game::showInterload() {
    coverTouches();
    _loading->showInterload();
}
void Game::showMk() {
    coverTouches();
    if (_loading) _loading->showMk();
}
void Game::coverTouches() {
    // A finger down on what a cover or popup now hides lets go, as if lifted there.
    if (auto* st = stage()) st->releaseTouches();
}
void Game::hideMk() {
    if (_loading) _loading->hideMk();
}

}  // namespace game
