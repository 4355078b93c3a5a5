/*
 * Carries the life of one ingredient, from hidden pictures through a working to its callback.
 * show() clears what an earlier showing left, resets the shared counters and calls the subclass's
 * start(), which schedules its steps with later() and opens the touches. Touches pass through
 * onTouch() to the subclass's touchHandler(), which reports progress with incBar() and ends with
 * finish().
 */
#include "game/cook/cut/CutIngredient.h"

#include <cmath>

#include "engine/core/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/cook/OnAdded.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/ani/GuideAni.h"

namespace game::cook::cut {

using engine::core::Juggler;
using engine::display::TouchEvent;

CutIngredient::CutIngredient(TexList textures) : _texturesArray(std::move(textures)) {
    // drawScreen() is pure virtual and cannot be reached from this constructor, so drawing waits
    // until the object is added; _drawn keeps a second adding from drawing again.
    OnAdded::call(*this, [this] {
        if (_drawn) return;
        _drawn = true;
        drawScreen();
        setVisible(false);
    });
}

CutIngredient::~CutIngredient() = default;

void CutIngredient::show() {
    // A working that is still pending from an earlier showing never runs into this one.
    Juggler::main().removeDelayedCalls(this);
    stopListening();
    setVisible(true);
    _done = false;
    _cutCnt = 0;
    _hint.clear();
    // Must be set before start(), which may read oy(); later changes of y() do not alter it.
    _restY = y();
    start();
}

void CutIngredient::hide() {
    setVisible(false);
    stopListening();
    Juggler::main().removeDelayedCalls(this);
}

void CutIngredient::destroy() {
    Juggler::main().removeByTarget(this);
    if (isOnStage() || parent()) {
        // Goes before the children, because _tool is a raw pointer that may point to one of them.
        stopListening();
        removeChildren(0, -1, true);
    }
    cancelOwned();
}

void CutIngredient::listenStage() {
    // A repeated call adds no second listener, so a touch is not handled twice.
    if (_stageListener) return;
    auto* st = stage();
    if (!st) return;
    _stageObj = st;
    _stageListener = st->addEventListener(
        TouchEvent::TOUCH,
        [this](engine::core::Event& e) { onTouch(static_cast<TouchEvent&>(e).touch()); }, this);
}

void CutIngredient::handOn(const engine::display::DisplayObject& tool, engine::Point rest) {
    if (!touchGuide || !tool.parent()) return;
    const auto r = tool.getBounds(tool.parent());
    // Moves the middle of the present bounds to where it will be at rest: a tool now at x 500 with
    // rest 200 shifts it by -300.
    const engine::Point mid{r.x + r.width / 2 + rest.x - tool.x(),
                            r.y + r.height / 2 + rest.y - tool.y()};
    auto at = tool.parent()->localToGlobal(mid);
    if (auto* parent = touchGuide->parent()) at = parent->globalToLocal(at);
    touchGuide->init();
    touchGuide->setPosition(std::round(at.x), std::round(at.y));
}

void CutIngredient::hideHand() {
    if (touchGuide && touchGuide->visible()) touchGuide->destroy();
}

void CutIngredient::listenOn(engine::display::DisplayObject& tool) {
    if (_toolListener) return;
    _tool = &tool;
    _toolListener = tool.addEventListener(
        TouchEvent::TOUCH,
        [this](engine::core::Event& e) { onTouch(static_cast<TouchEvent&>(e).touch()); }, this);
}

void CutIngredient::stopListening() {
    if (_stageListener && _stageObj) _stageObj->removeEventListener(_stageListener);
    if (_toolListener && _tool) _tool->removeEventListener(_toolListener);
    _stageListener = _toolListener = 0;
    _stageObj = _tool = nullptr;
}

void CutIngredient::onTouch(const engine::display::Touch& t) {
    if (!visible()) return;
    touchHandler(t);
}

uint64_t CutIngredient::later(double delay, std::function<void()> fn) {
    return engine::display::delayedCall(Juggler::main(), *this, delay, std::move(fn));
}

void CutIngredient::finish(double delay, bool effect) {
    _done = true;
    if (auto* b = bar()) b->incScore(effect);
    stopListening();
    // Runs through later(), so hide() or a new show() within the delay withdraws the callback. The
    // callback is read when the delay ends, not now.
    later(delay, [this] {
        if (_callBackFunc) _callBackFunc();
    });
}

ProgressObj* CutIngredient::bar() {
    return ProgressObj::current().get();
}

void CutIngredient::initBar(int total) {
    if (auto* b = bar()) b->initBar(total);
}

bool CutIngredient::incBar() {
    auto* b = bar();
    // Also false when there is no bar.
    return b && b->incBar();
}

const engine::render::Frame& CutIngredient::tex(size_t i, size_t frame) const {
    // Static, so the reference returned for an index out of range stays valid.
    static const engine::render::Frame none{};
    if (i >= _texturesArray.size() || frame >= _texturesArray[i].size()) return none;
    return _texturesArray[i][frame];
}

Tex CutIngredient::frames(size_t i) const {
    return i < _texturesArray.size() ? _texturesArray[i] : Tex{};
}

std::shared_ptr<engine::display::Image> CutIngredient::picture(size_t i, float px, float py) {
    auto img = std::make_shared<engine::display::Image>(tex(i));
    img->setTouchable(false);
    img->setPosition(px, py);
    return img;
}

std::shared_ptr<engine::display::MovieClip> CutIngredient::clip(size_t i, float px, float py) {
    Tex f = frames(i);
    // Gives the clip at least one frame for gotoAndStop(0) to show.
    if (f.empty()) f.push_back(engine::render::Frame{});
    auto c = std::make_shared<engine::display::MovieClip>(f, 12);
    c->setTouchable(false);
    c->gotoAndStop(0);
    c->setPosition(px, py);
    return c;
}

void CutIngredient::bladeAtLine(int dir) {
    if (line) showCutAni(dir, line->x(), line->y(), this);
}

engine::core::Tween& CutIngredient::tweenOf(engine::display::DisplayObject& o, double duration) {
    return engine::display::tween(Juggler::main(), o, duration);
}

void CutIngredient::addGuides(CutGuides& g) const {
    // Leaves g.hint untouched when there is no hint or the working is done.
    if (!_hint.empty() && !_done) g.hint = _hint;
}

}  // namespace game::cook::cut
