/*
 * Puts a yes/no question to the player and passes on one answer. init() builds the buttons and
 * opens them after a short delay, answer() takes the first press and schedules the fade and the
 * hiding, and open() takes the same route for a caller that wants only the choice number.
 * _answering keeps out presses that come too early and _answered those after the first. Neither is
 * reset, so an object serves a single question.
 */
#include "game/cook/YesOrNo.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Ease;
using engine::core::Juggler;
namespace props = engine::display::props;

YesOrNo::YesOrNo(CookObj& cookObj, std::string question)
    : _cookObj(cookObj), _question(std::move(question)) {}

YesOrNo::~YesOrNo() = default;

kit::ChoiceMenu::Maker YesOrNo::maker(std::string question) {
    // The question is captured by value, so the maker can be kept and called repeatedly, giving a
    // new menu each time.
    return [question](CookObj& c) -> std::shared_ptr<kit::ChoiceMenu> {
        return std::make_shared<YesOrNo>(c, question);
    };
}

void YesOrNo::open(std::function<void(int)> pick) {
    init(_question, Act(
                        [pick = std::move(pick)](int code, double) {
                            if (pick) pick(code);
                        },
                        token()));
}

void YesOrNo::hideMenu(bool fade) {
    for (auto* b : {_yes.get(), _no.get()}) {
        // The buttons are null before init() and after destroy().
        if (!b) continue;
        b->setTouchable(false);
        // An answered question fades by itself.
        if (fade && !_answered)
            engine::display::tween(Juggler::main(), *b, 0.3).delay(0.3).to(props::alpha(*b), 0);
    }
}

std::shared_ptr<engine::display::Button> YesOrNo::makeButton(const std::string& prefix, float x) {
    // The suffix picks the frame for the language: "ja" gives "yesBtn0002", and anything other
    // than "ko" or "ja" gives "yesBtn0001".
    std::string suffix = Main::LANG == "ko" ? "0000" : Main::LANG == "ja" ? "0002" : "0001";
    auto b = addChild(std::make_shared<engine::display::Button>(
        Assets::getAtlasCookUI()->getFrame(prefix + suffix)));
    b->alignPivotCenter();
    b->setPosition(x, BTN_Y);
    b->setEnabled(false);
    return b;
}

void YesOrNo::init(const std::string& question, Act callback) {
    if (_yes) return;  // one question in its life
    _yes = makeButton("yesBtn", YES_X);
    _no = makeButton("noBtn", NO_X);
    // Noted before the move below, which may leave callback empty.
    _hasCallback = static_cast<bool>(callback.fn);
    _callback = std::move(callback);
    _cookObj.showBubble(question);
    setVisible(true);
    for (auto* b : {_yes.get(), _no.get()}) {
        b->setVisible(true);
        b->setTouchable(true);
        b->setAlpha(1);
        b->setScale(0.2f);
        engine::display::tween(Juggler::main(), *b, 0.3, Ease::OutBack).to(props::scale(*b), 1);
    }
    // The delay is as long as the pop-in, so the buttons start to answer at full size.
    engine::display::delayedCall(Juggler::main(), *this, 0.3, [this] {
        if (_answered) return;
        _answering = true;
        for (auto* b : {_yes.get(), _no.get()}) b->setEnabled(true);
        _yes->addEventListener(
            engine::core::Event::TRIGGERED, [this](engine::core::Event&) { answer(0); }, this);
        _no->addEventListener(
            engine::core::Event::TRIGGERED, [this](engine::core::Event&) { answer(1); }, this);
    });
}

void YesOrNo::answer(int code) {
    if (_answered || !_answering) return;
    _answered = true;
    _cookObj.hideBubble();
    // If the callback calls destroy(), both button pointers are null by the time the loop below
    // reads them.
    if (_hasCallback) _callback(code);
    for (auto* b : {_yes.get(), _no.get()}) {
        if (!b) continue;
        b->setTouchable(false);
        engine::display::tween(Juggler::main(), *b, 0.5).delay(0.5).to(props::alpha(*b), 0);
    }
    // The fade waits 0.5 s and lasts 0.5 s, so hiding at 1.0 s does not cut it off.
    engine::display::delayedCall(Juggler::main(), *this, 1.0, [this] {
        setVisible(false);
        for (auto* b : {_yes.get(), _no.get()})
            if (b) b->removeEventListenersOf(this);
    });
    manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
    if (!_hasCallback) {
        CookObj* cook = &_cookObj;
        engine::display::delayedCall(Juggler::main(), *this, 0.5, [cook] { cook->nextScene(); });
    }
}

void YesOrNo::destroy() {
    setVisible(false);
    Juggler::main().removeByTarget(this);
    for (auto* b : {_yes.get(), _no.get()}) {
        if (!b) continue;
        b->setTouchable(false);
        b->removeEventListenersOf(this);
        // The button tweens are registered on the buttons, so removing those of this object does
        // not stop them. This has to happen before the pointers are reset.
        Juggler::main().removeByTarget(b);
    }
    removeChildren(0, -1, true);
    _yes.reset();
    _no.reset();
}

}  // namespace game::cook
