#include "game/cook/kit/GuidedTool.h"

#include "engine/core/Juggler.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/material/CookTool.h"

namespace game::cook::kit {

using engine::display::TouchEvent;
using engine::display::TouchPhase;

namespace {
constexpr float POUR_REACH = 60;  // the arrow's swipe starts on the body and runs this far up
}

GuidedTool::GuidedTool(CookObj& cookObj, Act report, Guide guide, Make make,
                       std::function<void(CookTool&)> start, std::function<bool(CookTool&)> again)
    : _cookObj(cookObj), _guide(guide), _start(std::move(start)), _again(std::move(again)) {
    // The done report also takes the guide away, whoever holds the tool then.
    _tool = make(Act(
        [this, me = token(), report](int code, double value) {
            if (code == 1 && me.alive()) {
                _done = true;
                hideGuide();
            }
            report(code, value);
        },
        report.owner));
    if (_tool) addChild(_tool);
    addEventListener(
        TouchEvent::TOUCH,
        [this](engine::core::Event& e) {
            const auto* t = static_cast<TouchEvent&>(e).getTouch(this);
            if (!t || _done || _destroyed) return;
            if (t->phase() == TouchPhase::Began) {
                hideGuide();
            } else if (t->phase() == TouchPhase::Ended && !barFull() &&
                       (!_again || !_tool || _again(*_tool))) {
                // A tool whose work is all done fades before its done report: no guide.
                showGuide();
            }
        },
        this);
}

GuidedTool::~GuidedTool() = default;

void GuidedTool::start(int) {
    if (!_tool || _destroyed) return;
    _done = false;
    _start(*_tool);
    if (auto* g = _tool->guide()) g->setAlpha(0);
    _rest.reset();
    // Once the body has slid in.
    engine::display::delayedCall(engine::core::Juggler::main(), *this, CookTool::SLIDE_IN,
                                 [this] { showGuide(); });
}

void GuidedTool::showGuide() {
    if (_done || _destroyed || !_tool || !_tool->body()) return;
    // Over the body at rest, as it stood once slid in: a body let go tilted or displaced
    // goes back there.
    if (!_rest) {
        auto r = _tool->body()->getBounds(nullptr);
        _rest = engine::Point{r.x + r.width / 2, r.y + r.height / 2};
    }
    int x = static_cast<int>(_rest->x), y = static_cast<int>(_rest->y);
    if (_guide == Guide::Pour)
        _cookObj.showDirGuide(x, y - static_cast<int>(POUR_REACH), 180);
    else
        _cookObj.showShakeGuide(x, y, 90);
}

bool GuidedTool::barFull() {
    auto bar = ProgressObj::current();
    return bar && bar->total() > 0 && bar->count() >= bar->total();
}

void GuidedTool::hideGuide() {
    if (_guide == Guide::Pour)
        _cookObj.hideDirGuide();
    else
        _cookObj.hideShakeGuide();
}

void GuidedTool::destroy() {
    if (_destroyed) return;
    _destroyed = true;
    engine::core::Juggler::main().removeByTarget(this);
    removeEventListenersOf(this);
    if (!_done) hideGuide();
    if (_tool) _tool->destroy();
}

}  // namespace game::cook::kit
