#include "game/cook/kit/GuidedTool.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/material/CookTool.h"
#include "game/cook/material/TiltPourer.h"

namespace game::cook::kit {

using engine::display::TouchEvent;
using engine::display::TouchPhase;

namespace {
constexpr float POUR_REACH = 60;  // the arrow's swipe starts on the body and runs this far up
constexpr float BAR_GAP = 2;      // px the arrow keeps clear of the progress bar

// The middle of the body as drawn on the stage: its frame's middle, or the middle of its paint
// where the tool says it is painted elsewhere (a pot drawn in one corner of its frame has its
// arrow over the pot); not from the room its picture's storage keeps round the paint.
engine::Point drawnMiddle(const CookTool& tool) {
    const auto& body = *tool.body();
    if (auto m = tool.paintMiddle()) return body.localToGlobal(*m);
    auto r = body.getBounds(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
}
}  // namespace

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
            } else if (t->phase() == TouchPhase::Ended && !allPoured() &&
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
        // Measured where the body comes to rest, though the last frame of its slide may be
        // still to come; placed once, as a body turning back from a tilt reaches elsewhere.
        auto* body = _tool->body();
        const float bx = body->x(), by = body->y();
        body->setPosition(0, 0);
        _rest = drawnMiddle(*_tool);
        _arrowY = _guide == Guide::Pour ? pourArrowY() : shakeArrowY();
        body->setPosition(bx, by);
    }
    const int x = static_cast<int>(_rest->x);
    if (_guide == Guide::Pour)
        _cookObj.showDirGuide(x, _arrowY, 180);
    else
        _cookObj.showShakeGuide(x, _arrowY, 90);
}

int GuidedTool::shakeArrowY() const {
    // Over the body's middle; lowered where that would stand it on the progress bar, as far as
    // its middle still lies on the body.
    const float x = static_cast<float>(static_cast<int>(_rest->x)), high = _rest->y;
    float y = high;
    auto bar = ProgressObj::current();
    auto* arrow = _cookObj.shakeGuide();
    if (bar && bar->visible() && arrow && bar->stage()) {
        // Turned upright, the arrow's length stands along y.
        const float clear = bar->getBounds(nullptr).bottom() + BAR_GAP + arrow->frame().width() / 2;
        for (float low = std::ceil(std::max(high, clear)); low > high; --low)
            if (bodyTakes({x, low})) {
                y = low;
                break;
            }
    }
    return static_cast<int>(y);
}

int GuidedTool::pourArrowY() const {
    // Up the body from its middle, its swipe beginning there; lowered where that would stand
    // it on the progress bar, as far as its swipe still begins on the body.
    const float x = static_cast<float>(static_cast<int>(_rest->x)), high = _rest->y - POUR_REACH;
    float y = high;
    auto bar = ProgressObj::current();
    auto* arrow = _cookObj.dirGuide();
    if (bar && bar->visible() && arrow && bar->stage()) {
        const float clear =
            bar->getBounds(nullptr).bottom() + BAR_GAP + arrow->frame().height() / 2;
        for (float low = std::ceil(std::max(high, clear)); low > high; --low)
            if (bodyTakes({x, low + POUR_REACH}) && bodyTakes({x, low + POUR_REACH + 3})) {
                y = low;
                break;
            }
    }
    return static_cast<int>(y);
}

bool GuidedTool::bodyTakes(engine::Point at) const {
    // The touch goes to what lies on top there: the body, not a vessel's lid over it.
    auto* stage = _tool->stage();
    if (!stage) return false;
    for (auto* o = stage->hitTest(stage->globalToLocal(at)); o; o = o->parent())
        if (o == _tool->body()) return true;
    return false;
}

bool GuidedTool::allPoured() const {
    // A bag's bar trails its pour: what it has poured tells, not the bar.
    if (const auto* p = dynamic_cast<const TiltPourer*>(_tool.get()))
        return p->compCnt() >= p->total();
    return barFull();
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
