/*
 * Wraps a tool built from callbacks and keeps the controller's arrow in step with it. The
 * constructor makes the tool with a wrapped report, start() runs its start callback and hooks
 * follow() to the frame event, and follow() redraws the arrow when the rule's answer changes.
 * _shown records which arrow is up, so hideArrow() takes down that kind.
 */
#include "game/cook/kit/GuidedProp.h"

#include "engine/core/Event.h"
#include "engine/core/Juggler.h"
#include "game/cook/CookObj.h"

namespace game::cook::kit {

GuidedProp::GuidedProp(CookObj& cookObj, Act report, Parts parts)
    : _cookObj(cookObj), _parts(std::move(parts)) {
    // The done report also takes the arrow away, whoever holds the tool then.
    _report = Act(
        [this, me = token(), report](int code, double value) {
            // The token keeps this object from being touched once it is gone; the report is still
            // passed on.
            if (code == 1 && me.alive()) {
                _done = true;
                hideArrow();
            }
            report(code, value);
        },
        report.owner);
    if (_parts.make) _tool = _parts.make(_report);
    if (_tool) addChild(_tool);
}

GuidedProp::~GuidedProp() = default;

engine::Point GuidedProp::centreOf(const Tool& o) {
    auto r = o.getBounds(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void GuidedProp::start(int variant) {
    if (!_tool || _destroyed) return;
    _done = false;
    if (_parts.start) _parts.start(*_tool, _report, variant);
    // _frames stays set until destroy(), so a second start() adds no second listener.
    if (_parts.rule && !_frames)
        _frames = addEventListener(
            engine::core::Event::ENTER_FRAME, [this](engine::core::Event&) { follow(); }, this);
}

void GuidedProp::follow() {
    if (_destroyed || _done || !_tool) return;
    std::optional<Show> s = _parts.rule(*_tool);
    if (s == _shown) return;
    // Must come before _shown changes, as it reads the old arrow kind.
    hideArrow();
    _shown = s;
    if (!s) return;
    int x = static_cast<int>(s->at.x), y = static_cast<int>(s->at.y);
    if (s->arrow == Arrow::Straight)
        _cookObj.showDirGuide(x, y, s->deg);
    else
        _cookObj.showShakeGuide(x, y, s->deg);
}

void GuidedProp::hideArrow() {
    if (!_shown) return;
    if (_shown->arrow == Arrow::Straight)
        _cookObj.hideDirGuide();
    else
        _cookObj.hideShakeGuide();
    _shown.reset();
}

void GuidedProp::destroy() {
    if (_destroyed) return;
    _destroyed = true;
    engine::core::Juggler::main().removeByTarget(this);
    removeEventListenersOf(this);
    _frames = 0;
    hideArrow();
    if (_tool && _parts.destroy) _parts.destroy(*_tool);
}

}  // namespace game::cook::kit
