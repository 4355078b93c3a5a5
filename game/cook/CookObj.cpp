#include "game/cook/CookObj.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/display/Tweens.h"
#include "engine/media/SoundSystem.h"
#include "engine/render/AtlasPrefetch.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/cook/BubbleObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/RecipeRegistry.h"
#include "game/cook/RecipeStep.h"
#include "game/cook/StepAtlases.h"
#include "game/cook/ani/ChangeAni.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/ani/SuccessAni.h"
#include "game/cook/cut/CutSteps.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/QuestMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/CharAni.h"
#include "game/ui/BgObj.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopQuest.h"
#include "game/util/Tracer.h"

namespace game::cook {

using engine::core::Juggler;
using engine::display::Image;
using manager::HeartMgr;
using manager::ShopMgr;
using manager::SoundMgr;

namespace {
constexpr double DEG = 3.14159265358979323846 / 180.0;
// The controller's own scheduled calls carry these keys, so the tear-down finds them all.
constexpr const char* KEY_NEXT = "cook.nextScene";
constexpr const char* KEY_PHASE2 = "cook.moveScene2";
// What the controller itself plays after every step: the clear effect and her tasting.
constexpr const char* CLEAR_SOUNDS[] = {manager::SOUND_MAT_SUCCESS, manager::SOUND_SCENE_CHANGE,
                                        manager::SOUND_TASTE_GOOD0, manager::SOUND_TASTE_GOOD1};
// And at the dish's end: its last clear, the hearts and coins that fly, the popup over the shop.
constexpr const char* REWARD_SOUNDS[] = {manager::SOUND_COOK_COMPLETE, manager::SOUND_HEART,
                                         manager::SOUND_COIN, manager::SOUND_POP_OPEN};
// The shop interior after the reward shows the room live: the items' atlas it let go of while
// cooking showed it as a picture comes back in the last step (none left to come), once what the
// step and the reward draw is sent, so that its picture never decodes beside theirs. Whether it
// was asked for now.
bool askRoomBack(const std::deque<std::string>& stepsLeft,
                 engine::render::AtlasPrefetch* prefetch) {
    if (!stepsLeft.empty() || !prefetch || prefetch->has(ui::BgObj::ITEM_ATLAS) ||
        Assets::isResident(ui::BgObj::ITEM_ATLAS))
        return false;
    // After the reward's popup, which is held back while the steps before are freed.
    if (!prefetch->has(ui::PopQuest::ATLAS) && !Assets::isResident(ui::PopQuest::ATLAS))
        return false;
    Assets::prefetchMore(*prefetch, {{ui::BgObj::ITEM_ATLAS, ui::BgObj::ITEM_ATLAS_XML}});
    return prefetch->has(ui::BgObj::ITEM_ATLAS);
}

// Read on workers now rather than in the frame that first plays them.
void preloadSounds(std::span<const char* const> names) {
    if (auto* system = SoundMgr::getInstance().system())
        for (const char* name : names) system->preload(name);
}
// The stirring ticks sound over and over while a pan roasts, and every step ends with the
// clear effect.
constexpr const char* TICKS[] = {manager::SOUND_HOOK_IN, manager::SOUND_HOOK_OUT};

std::shared_ptr<Image> arrow(const std::string& frame) {
    auto img = std::make_shared<Image>(Assets::getAtlasCookUI()->getFrame(frame));
    img->alignPivotCenter();
    img->setVisible(false);
    img->setTouchable(false);
    return img;
}
}  // namespace

CookObj::Sources& CookObj::sources() {
    static Sources s;
    return s;
}

CookObj::CookObj(Game* game) : _game(game) {
    setName("CookObj");
    setVisible(false);
}

CookObj::~CookObj() {
    if (_state != State::Built && _state != State::TornDown) disposeTemporarily();
}

void CookObj::initialize() {
    auto& shops = ShopMgr::getInstance();
    _mMat = shops.nowMenuId;
    _shopId = shops.nowShopId;
    _tmpObj.clear();
    _rewardPaid = false;

    _table = addChild(
        std::make_shared<engine::display::MovieClip>(Assets::getAtlasTable()->getFrames("table")));
    _table->setPosition(0, TABLE_Y);
    _table->setTouchable(false);
    // Its pictures are opaque: drawn without blending.
    _table->setBlendMode(engine::render::BlendMode::None);
    _table->gotoAndStop(0);

    _progressObj = addChild(ProgressObj::create(this));
    _progressObj->setPosition(-1, 250);
    _progressObj->setTouchable(false);

    _bubbleObj = addChild(std::make_shared<BubbleObj>());
    _bubbleObj->setPosition(330, 180);
    _bubbleObj->setTouchable(false);

    _registry = sources().registry ? sources().registry(*this, _shopId)
                                   : RecipeRegistry::forShop(*this, _shopId);
    if (_registry) addChild(_registry);

    _backBtn = addChild(std::make_shared<engine::display::Button>(
        Assets::getAtlasCookUI()->getFrame("backBtn0000")));
    _backBtn->setName("backBtn");
    _backBtn->setPosition(5, 90);

    _dirGuide = addChild(arrow("dirArrow0000"));
    _shakeGuide = addChild(arrow("shakeArrow0000"));
    _rotGuide = addChild(arrow("rotArrow0000"));
    _dragGuide = addChild(std::make_shared<GuideAni>(GuideAni::DRAG));
    _touchGuide = addChild(std::make_shared<GuideAni>(GuideAni::TOUCH));
    _pressGuide = addChild(std::make_shared<GuideAni>(GuideAni::PRESS));
    _successObj = addChild(std::make_shared<SuccessAni>());
    _changeObj = addChild(std::make_shared<ChangeAni>());

    if (_registry) _registry->init();
    // Asked for already when the cover before cooking made them ready.
    readOwnSoundsAhead();
    _vSoundChannel.clear();
    _soundCl.clear();
    _backBtn->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { onBack(); }, this);
    // Looked at once each frame is drawn, so a picture made is shown from the next frame.
    engine::display::repeatCall(
        Juggler::afterDraw(), *this, engine::core::FRAME_TIME, [this] { _tableStill->tick(); }, 0);
    startCook();
}

void CookObj::readOwnSoundsAhead() {
    preloadSounds(TICKS);
    preloadSounds(CLEAR_SOUNDS);
}

void CookObj::startCook() {
    setVisible(true);
    auto list = dishSteps(_shopId, _mMat);
    _stepArr.assign(list.begin(), list.end());
    nextScene();
}

void CookObj::nextScene() {
    if (_state == State::TornDown) return;
    stopSound(true);
    if (_nowScene) {
        if (onStepEnding) onStepEnding();
        _nowScene->destroy();
        _shown.clear();
        if (!_stepArr.empty()) releaseEnded(_nowScene->stepName());
        if (_game && _game->onGcHint) _game->onGcHint();
    }
    if (_stepArr.empty()) {
        // The dish is done: its steps go one a frame under the cover, not all in the frame
        // that shows the shop again.
        _nowScene = nullptr;
        releaseStepsOneAFrame();
        endCook();
        return;
    }
    std::string name = _stepArr.front();
    _stepArr.pop_front();
    _shown = name;
    moveScene(name);
}

std::vector<std::pair<std::string, std::string>> CookObj::dishAtlases(
    const std::vector<int>& cookAtlases, const std::vector<std::string>& steps) {
    std::vector<std::string> used;
    for (const auto& step : steps)
        for (auto& name : stepAtlases(step)) used.push_back(std::move(name));
    auto usedBy = [&used](const std::string& name) {
        return std::find(used.begin(), used.end(), name) != used.end();
    };
    std::vector<std::pair<std::string, std::string>> atlases;
    for (int n : cookAtlases)
        if (const std::string name = "Cook" + std::to_string(n); usedBy(name))
            atlases.emplace_back(name, "AtlasTextureCookXml" + std::to_string(n));
    std::vector<std::string> names;
    for (const char* tool : {"ToolR", "ToolS"})
        if (usedBy(tool)) names.emplace_back(tool);
    // A dish that begins on the cutting board wants it before the tools.
    if (usedBy("Cut")) {
        const auto first = steps.empty() ? std::vector<std::string>{} : stepAtlases(steps.front());
        const bool firstCuts = std::find(first.begin(), first.end(), "Cut") != first.end();
        names.insert(firstCuts ? names.begin() : names.end(), "Cut");
    }
    for (const auto& name : names) atlases.emplace_back(name, "AtlasTexture" + name + "Xml");
    // The reward's popup, from its own small atlas rather than the popups' whole page.
    atlases.emplace_back(ui::PopQuest::ATLAS, ui::PopQuest::ATLAS_XML);
    return atlases;
}

std::vector<std::pair<std::string, std::string>> CookObj::wantedAtlases(
    const std::vector<int>& cookAtlases, const std::string& shown,
    const std::vector<std::string>& rest) {
    std::vector<std::string> steps{shown};
    if (!rest.empty()) steps.push_back(rest.front());
    auto atlases = dishAtlases(cookAtlases, steps);
    // The reward's popup comes only after the last step.
    if (!rest.empty())
        std::erase_if(atlases, [](const auto& a) { return a.first == ui::PopQuest::ATLAS; });
    return atlases;
}

std::vector<std::pair<std::string, std::string>> CookObj::laterAtlases(
    const std::vector<int>& cookAtlases, const std::string& shown,
    const std::vector<std::string>& rest) {
    std::vector<std::string> steps{shown};
    steps.insert(steps.end(), rest.begin(), rest.end());
    auto later = dishAtlases(cookAtlases, steps);
    const auto now = wantedAtlases(cookAtlases, shown, rest);
    std::erase_if(later,
                  [&](const auto& a) { return std::find(now.begin(), now.end(), a) != now.end(); });
    // The popups' page the start-up decoded: neither a step nor the reward draws from it.
    later.emplace_back("Popup", "AtlasTexturePopupXml");
    return later;
}

std::vector<std::string> CookObj::dishSteps(int shopId, int menu) {
    return sources().steps ? sources().steps(shopId, menu)
                           : ShopMgr::getInstance().getRecipeByMenu(shopId, menu);
}

bool CookObj::drawsFromCut(const std::string& step) {
    const auto atlases = stepAtlases(step);
    return std::find(atlases.begin(), atlases.end(), "Cut") != atlases.end();
}

std::vector<std::string> CookObj::stepAtlases(const std::string& step) {
    return sources().atlases ? sources().atlases(step) : StepAtlases::of(step);
}

bool CookObj::wantedLater(const std::string& atlas) const {
    auto wants = [&atlas](const std::string& step) {
        const auto used = stepAtlases(step);
        return std::find(used.begin(), used.end(), atlas) != used.end();
    };
    return (!_shown.empty() && wants(_shown)) ||
           std::any_of(_stepArr.begin(), _stepArr.end(), wants);
}

void CookObj::releaseEnded(const std::string& step) {
    if (std::find(_stepArr.begin(), _stepArr.end(), step) == _stepArr.end() &&
        std::find(_endedSteps.begin(), _endedSteps.end(), step) == _endedSteps.end())
        _endedSteps.push_back(step);
    // What it drew from and no step left draws from (a food seen again later is kept).
    const auto cookAtlases = _registry ? _registry->cookAtlases() : std::vector<int>{_shopId};
    std::vector<std::string> held{"ToolR", "ToolS", "Cut"};
    for (int n : cookAtlases) held.insert(held.begin(), "Cook" + std::to_string(n));
    for (const auto& atlas : held) {
        const bool made = Assets::isResident(atlas) || (_prefetch && _prefetch->has(atlas));
        if (!made || wantedLater(atlas)) continue;
        // The board lets go of its pictures as its step ends: its atlas goes at once.
        if (atlas == "Cut") {
            if (_prefetch) _prefetch->drop(atlas);
            Assets::removeAtlas(atlas);
        } else if (std::find(_endedAtlases.begin(), _endedAtlases.end(), atlas) ==
                   _endedAtlases.end()) {
            _endedAtlases.push_back(atlas);
        }
    }
    if (_releasingEnded || (_endedSteps.empty() && _endedAtlases.empty())) return;
    // From the next frame on, under the change's cover: freeing a step's objects or a large
    // texture costs a frame milliseconds.
    _releasingEnded = engine::display::repeatCall(
        Juggler::main(), *this, engine::core::FRAME_TIME,
        [this] {
            if (releaseOnePiece()) return;
            Juggler::main().remove(std::exchange(_releasingEnded, 0));
            // The last step's reward pictures, held back until what was before is gone.
            if (_stepArr.empty() && !_shown.empty()) prefetchAtlases(_shown);
        },
        0);
}

bool CookObj::releaseOnePiece() {
    while (!_endedSteps.empty()) {
        const std::string step = _endedSteps.front();
        // Asked for again meanwhile (a choice that adds steps): kept.
        if (step == _shown || std::find(_stepArr.begin(), _stepArr.end(), step) != _stepArr.end()) {
            _endedSteps.pop_front();
            continue;
        }
        // Still the scene named shown while the change covers it: from the next step on.
        RecipeStep* ended = _registry ? _registry->getRecipe(step) : nullptr;
        if (ended && ended == _nowScene) return true;
        _endedSteps.pop_front();
        if (ended && _registry->release(step)) return true;
    }
    while (!_endedAtlases.empty()) {
        const std::string atlas = std::move(_endedAtlases.front());
        _endedAtlases.pop_front();
        if (wantedLater(atlas)) continue;
        if (_prefetch) _prefetch->drop(atlas);
        // Freed here, its last holder gone with the step.
        if (Assets::takeAtlas(atlas)) return true;
    }
    return false;
}

bool CookObj::rewardHeldBack() const {
    return _stepArr.empty() && _releasingEnded != 0;
}

void CookObj::prefetchAtlases(const std::string& shown) {
    const auto cookAtlases = _registry ? _registry->cookAtlases() : std::vector<int>{_shopId};
    const std::vector<std::string> rest(_stepArr.begin(), _stepArr.end());
    auto atlases = wantedAtlases(cookAtlases, shown, rest);
    // The reward's popup decodes only once the ended steps and their atlases are gone, not on
    // top of them.
    if (rewardHeldBack())
        std::erase_if(atlases, [](const auto& a) { return a.first == ui::PopQuest::ATLAS; });
    // What a later step wants is not kept decoded meanwhile (the start-up's popups among them),
    // nor holds back the decoding of what is wanted now.
    Assets::dropAhead(laterAtlases(cookAtlases, shown, rest));
    if (_prefetch) {
        Assets::prefetchMore(*_prefetch, atlases);
    } else {
        _prefetch = Assets::prefetchAtlases(atlases);
    }
    if (_prefetch->idle()) askRoomBack(_stepArr, _prefetch.get());
    advancePrefetch();
}

void CookObj::advancePrefetch() {
    if (_advancing || !_prefetch || _prefetch->idle()) return;
    // Sent while the frame before it is drawn, from the frame after this one (which has a
    // change of its own to draw).
    _advancing = engine::display::repeatCall(
        Juggler::afterDraw(), *this, engine::core::FRAME_TIME,
        [this, first = true]() mutable {
            if (std::exchange(first, false)) return;
            if (!_prefetch || (_prefetch->idle() && !askRoomBack(_stepArr, _prefetch.get()))) {
                Juggler::afterDraw().remove(std::exchange(_advancing, 0));
                return;
            }
            _prefetch->advance();
        },
        0);
}

void CookObj::moveScene(const std::string& name) {
    // What this step and the next draw from go up while the player cooks.
    prefetchAtlases(name);
    // Behind the last step's cover: what its reward plays.
    if (_stepArr.empty()) preloadSounds(REWARD_SOUNDS);
    _state = State::Changing;
    _tableStill->showLive();
    if (auto heroine = manager::AniMgr::getInstance().getCharAni())
        heroine->initSceneAni(objects::ani::CharAni::SCENE_COOK);
    _changeObj->init();
    engine::display::delayedCall(
        Juggler::main(), *this, CHANGE_TIME, [this, name] { moveScene2(name); }, KEY_PHASE2);
}

void CookObj::moveScene2(const std::string& name) {
    _vSoundChannel.clear();
    _soundCl.clear();
    _progressObj->init();
    _backBtn->setVisible(true);
    _bubbleObj->setVisible(false);
    hideAllGuides();
    if (!_stepArr.empty()) setTable(0);
    RecipeStep* step = _registry ? _registry->getRecipe(name) : nullptr;
    if (!step) {
        // A name the shop does not have: skip it rather than stall the dish.
        _nowScene = nullptr;
        nextScene();
        return;
    }
    _nowScene = step;
    _state = State::Running;
    _cleared = false;
    beginStep(*step);
    // The dish's last step: what its reward opens is built now, in a frame of its own, rather
    // than in the frame that pays.
    if (_stepArr.empty())
        engine::display::delayedCall(Juggler::main(), *this, REWARD_AHEAD,
                                     [this] { prepareReward(); });
}

void CookObj::beginStep(RecipeStep& step) {
    // A step's first action and its bubble begin on an uncovered screen: the interstitial
    // offered on the way into cooking may still come, or hide the game now.
    auto begin = [this, &step] {
        util::Tracer::line("step " + step.stepName());
        step.init();
    };
    if (!_game || !_game->covered()) {
        begin();
        return;
    }
    auto id = std::make_shared<uint64_t>(0);
    *id = engine::display::repeatCall(
        Juggler::main(), *this, engine::core::FRAME_TIME,
        [this, id, begin, want = &step] {
            if (_game->covered()) return;
            Juggler::main().remove(*id);
            if (_state == State::Running && _nowScene == want) begin();
        },
        0);
}

void CookObj::prepareReward(bool now) {
    const int held = manager::QuestMgr::getInstance().heldTab();
    const int tab = held >= 0 ? held : 3;
    auto quest = [this] {
        return _state == State::TornDown || !_game
                   ? nullptr
                   : dynamic_cast<ui::PopQuest*>(_game->getChildByName("popQuest"));
    };
    // Its pictures are its own atlas: drawn once that is made, never waiting for it.
    auto popupsMade = [this] {
        return !rewardHeldBack() && (!_prefetch || !_prefetch->has(ui::PopQuest::ATLAS) ||
                                     _prefetch->ready(ui::PopQuest::ATLAS));
    };
    if (_preparingQuest) Juggler::main().remove(std::exchange(_preparingQuest, 0));
    if (!quest() || (now && popupsMade() && quest()->prepareStep(tab))) return;
    // A part a frame: no frame of the step pays for all of them.
    _preparingQuest = engine::display::repeatCall(
        Juggler::main(), *this, engine::core::FRAME_TIME,
        [this, quest, tab, popupsMade] {
            if (!popupsMade()) return;
            if (auto* q = quest(); !q || q->prepareStep(tab))
                Juggler::main().remove(std::exchange(_preparingQuest, 0));
        },
        0);
}

void CookObj::clearScene() {
    if (!visible() || _state == State::TornDown) return;
    // Once the dish reward has begun, nothing more clears.
    if (_state == State::Rewarding) return;
    // One clear per started step: a second call (a double tap, a late timer) changes nothing.
    if (_cleared || !_nowScene) return;
    _cleared = true;
    // While leaving (the player confirmed "end_cook") a clear that still comes shows its
    // effect; the tear-down 0.4 s later cancels what it schedules.
    bool leaving = _state == State::Leaving;
    _backBtn->setVisible(false);
    stopSound(true);
    if (!_stepArr.empty()) {
        if (!leaving) _state = State::Clearing;
        showClear(SuccessAni::CLEAR_SCENE);
        playChar(engine::core::Random::game().random() < 0.5 ? "cook_clear1" : "cook_clear2");
        engine::display::delayedCall(
            Juggler::main(), *this, CLEAR_PAUSE, [this] { nextScene(); }, KEY_NEXT);
        return;
    }
    if (!leaving) _state = State::Rewarding;
    showClear(SuccessAni::CLEAR_FOOD);
    playChar("cook_complete");
    payReward();
    // A quest the dish completed opens over the shop on its own tab: its rows are drawn ahead
    // over the reward's next frames, not in the frame that shows the shop.
    if (manager::QuestMgr::getInstance().heldTab() >= 0) prepareReward(false);
    engine::display::delayedCall(
        Juggler::main(), *this, REWARD_WAIT, [this] { nextScene(); }, KEY_NEXT);
}

void CookObj::payReward() {
    if (_rewardPaid) return;
    _rewardPaid = true;
    // Experience, gold and the dish count are saved in three writes: all of them or none.
    manager::SaveMgr::Together together;
    auto& data = manager::DataMgr::getInstance();
    int gold0 = data.getGold(), exp0 = data.getExp();
    HeartMgr::getInstance().makeHeart(240, 400, HeartMgr::COOK_HEART, 5);
    HeartMgr::getInstance().makeGold(240, 400, HeartMgr::COOK_GOLD, 5);
    ShopMgr::getInstance().incMadeMenuNum(_shopId, _mMat, 1);
    util::Tracer::line("dish " + std::to_string(_shopId) + " " + std::to_string(_mMat) + " " +
                       std::to_string(data.getGold() - gold0) + " " +
                       std::to_string(data.getExp() - exp0));
}

void CookObj::askVideoDouble(std::function<void()> done, engine::core::LifeToken owner) {
    if (_state == State::TornDown) return;
    auto life = token();
    auto once = std::make_shared<std::function<void()>>(std::move(done));
    // True when the step's continuation ran now (once, into a step that still lives).
    auto run = [this, life, owner, once] {
        if (!life.alive() || !owner.alive() || _state == State::TornDown || !*once) return false;
        auto fn = std::move(*once);
        *once = nullptr;
        fn();
        return true;
    };
    // A network error on the report then costs only the bonus.
    manager::AdMgr::getInstance().beforeReport(
        "double",
        [this, life, run] {
            if (!life.alive()) return;
            bool last = _stepArr.empty() && _nowScene && _state == State::Running;
            if (run() && last) payReward();
        },
        life);
    ui::PopMsg::init("video_double", ui::MsgData(std::function<void()>([run] { run(); })));
}

bool CookObj::videoBusy() const {
    if (ui::PopMsg::loadingShown()) return true;
    auto msg = ui::PopMsg::instancePtr();
    return msg && msg->showing() && msg->key() == "video_double";
}

void CookObj::addRecipe(const std::vector<std::string>& names) {
    for (auto it = names.rbegin(); it != names.rend(); ++it) _stepArr.push_front(*it);
    // What the steps added draw from comes up from now on, a freed one anew.
    if (_prefetch && !_shown.empty() && !names.empty()) {
        const auto cookAtlases = _registry ? _registry->cookAtlases() : std::vector<int>{_shopId};
        Assets::prefetchMore(
            *_prefetch, wantedAtlases(cookAtlases, _shown, {_stepArr.begin(), _stepArr.end()}));
        advancePrefetch();
    }
}

void CookObj::releaseStepsOneAFrame() {
    if (!_registry || _releasing) return;
    // From the next frame on; what is left at the tear-down goes with it.
    _releasing = engine::display::repeatCall(
        Juggler::main(), *this, engine::core::FRAME_TIME,
        [this] {
            if (!_registry || !_registry->releaseOne())
                Juggler::main().remove(std::exchange(_releasing, 0));
        },
        0);
}

void CookObj::endCook() {
    if (_state == State::Leaving || _state == State::TornDown) return;
    _state = State::Leaving;
    events::NavigationEvent ev({.id = "cookToGame", .ani = true});
    dispatchEvent(ev);
}

void CookObj::onBack() {
    if (!_backBtn->visible() || _changeObj->visible()) return;
    SoundMgr::getInstance().playSound(manager::SOUND_CLICK);
    auto life = token();
    ui::PopMsg::init("end_cook", ui::MsgData([this, life] {
                         if (life.alive() && _state != State::TornDown) endCook();
                     }));
}

void CookObj::disposeTemporarily() {
    if (_state == State::TornDown) return;
    _state = State::TornDown;
    _tableStill->showLive();
    setVisible(false);
    _tmpObj.clear();
    _vSoundChannel.clear();
    _soundCl.clear();
    if (_backBtn) _backBtn->removeEventListenersOf(this);
    if (_nowScene) _nowScene->destroy();
    _nowScene = nullptr;
    // The controller's own calls, whoever scheduled them, then everything tied to it.
    Juggler::main().removeByKey(KEY_NEXT);
    Juggler::main().removeByKey(KEY_PHASE2);
    Juggler::main().removeByTarget(this);
    cancelOwned();
    if (_bubbleObj) _bubbleObj->destroy();
    if (_progressObj) _progressObj->destroy();
    for (auto* g : {_dragGuide.get(), _touchGuide.get(), _pressGuide.get()}) {
        if (g) g->destroyAll();
    }
    if (_successObj) _successObj->destroyAll();
    if (_changeObj) _changeObj->destroy();
    if (_registry) _registry->destroy();
    removeChildren(0, -1, true);
    _registry.reset();
    _progressObj.reset();
    _bubbleObj.reset();
    _backBtn.reset();
    _dirGuide.reset();
    _shakeGuide.reset();
    _rotGuide.reset();
    _dragGuide.reset();
    _touchGuide.reset();
    _pressGuide.reset();
    _successObj.reset();
    _changeObj.reset();
    _table.reset();
    _stepArr.clear();
    // What was made ahead goes with the screen, sent or not; the room's items' atlas is kept for
    // the room shown next.
    if (_prefetch && _prefetch->has(ui::BgObj::ITEM_ATLAS)) Assets::getLumi2();
    _prefetch.reset();
    if (_advancing) Juggler::afterDraw().remove(std::exchange(_advancing, 0));
    _releasing = 0;
    _preparingQuest = 0;
    _releasingEnded = 0;
    _endedSteps.clear();
    _endedAtlases.clear();
    _shown.clear();
}

void CookObj::showClear(int kind) {
    if (_successObj) _successObj->init(kind);
}

void CookObj::showArrow(Image& a, int x, int y, double deg) {
    a.setPosition(static_cast<float>(x), static_cast<float>(y));
    a.setRotation(static_cast<float>(deg * DEG));
    a.setVisible(true);
}

void CookObj::showHand(GuideAni& hand, int x, int y, double deg) {
    hand.setPosition(static_cast<float>(x), static_cast<float>(y));
    hand.setRotation(static_cast<float>(deg * DEG));
    hand.init();
}

void CookObj::showDirGuide(int x, int y, double deg) {
    if (_dirGuide) showArrow(*_dirGuide, x, y, deg);
}
void CookObj::hideDirGuide() {
    if (_dirGuide) _dirGuide->setVisible(false);
}
void CookObj::showShakeGuide(int x, int y, double deg) {
    if (_shakeGuide) showArrow(*_shakeGuide, x, y, deg);
}
void CookObj::hideShakeGuide() {
    if (_shakeGuide) _shakeGuide->setVisible(false);
}
void CookObj::showRotGuide(int x, int y) {
    if (_rotGuide) showArrow(*_rotGuide, x, y, 0);
}
void CookObj::hideRotGuide() {
    if (_rotGuide) _rotGuide->setVisible(false);
}
void CookObj::showDragGuide(int x, int y, double deg) {
    if (_dragGuide) showHand(*_dragGuide, x, y, deg);
}
void CookObj::hideDragGuide() {
    if (_dragGuide) _dragGuide->destroy();
}
void CookObj::showTouchGuide(int x, int y, double deg) {
    if (_touchGuide) showHand(*_touchGuide, x, y, deg);
}
void CookObj::hideTouchGuide() {
    if (_touchGuide) _touchGuide->destroy();
}
void CookObj::showPressGuide(int x, int y, double deg) {
    if (_pressGuide) showHand(*_pressGuide, x, y, deg);
}
void CookObj::hidePressGuide() {
    if (_pressGuide) _pressGuide->destroy();
}

void CookObj::hideAllGuides() {
    hideDirGuide();
    hideShakeGuide();
    hideRotGuide();
    hideDragGuide();
    hideTouchGuide();
    hidePressGuide();
}

void CookObj::showBubble(const std::string& text) {
    if (_bubbleObj) _bubbleObj->show(text);
}
void CookObj::hideBubble() {
    if (_bubbleObj) _bubbleObj->hide();
}

void CookObj::setTable(int frame) {
    if (_table) _table->gotoAndStop(frame);
}

void CookObj::playSound(const std::string& soundClass, int loops) {
    if (_state == State::TornDown || soundClass == _soundCl) return;
    _soundCl = soundClass;
    auto channel = SoundMgr::getInstance().playSound(soundClass, loops);
    if (channel) {
        channel.onComplete(token(), [this] { stopSound(); });
    }
    _vSoundChannel.push_back(channel);
}

void CookObj::stopSound(bool all) {
    _soundCl.clear();
    if (all) {
        for (auto& c : _vSoundChannel) {
            if (c) c.stop();
        }
    } else if (!_vSoundChannel.empty()) {
        auto& last = _vSoundChannel.back();
        if (last) last.stop();
    }
}

void CookObj::soundWhisk() {
    SoundMgr::getInstance().playSound(engine::core::Random::game().random() < 0.5
                                          ? manager::SOUND_HOOK_IN
                                          : manager::SOUND_HOOK_OUT);
}

void CookObj::playChar(const std::string& animation) {
    // Her reactions, their face and their "tastes good" voice are the heroine's own.
    if (auto heroine = manager::AniMgr::getInstance().getCharAni()) heroine->playAni(animation);
}

}  // namespace game::cook
