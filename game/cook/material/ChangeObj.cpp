/*
 * Cross-fades cooking food from a start picture to an end picture, and adds bubbles for frying.
 * The opacity changes of both copies go through setStart() and setEnd(), which clamp the stored
 * double and copy it to the clip, so ticks and timed fades work on the same value. init() builds
 * the children if the stage has not done so yet, then resets frames and opacities. FryObj wraps a
 * ChangeObj and forwards to it, and its bubble clip runs on the main juggler between init() and
 * destroy().
 */
#include "game/cook/material/ChangeObj.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/OnAdded.h"

namespace game::cook {

using engine::core::Juggler;
using engine::display::MovieClip;

namespace {
// Opacity within 0..1. A sum of N steps of 1/N (70, 90) ends a few units of the last place
// short of 1: that is the end, so the exact test of replace() fires.
double clamp01(double a) {
    constexpr double SNAP = 1e-9;
    if (a >= 1 - SNAP) return 1;
    // Written as a negated test because comparisons with NaN are false; `a <= SNAP` would let NaN
    // through.
    if (!(a > SNAP)) return 0;  // NaN too
    return a;
}
constexpr double START_FADE = 0.3;
}  // namespace

ChangeObj::ChangeObj(std::vector<std::vector<engine::render::Frame>> textures)
    : _textures(std::move(textures)) {
    OnAdded::call(*this, [this] { build(); });
}

ChangeObj::~ChangeObj() = default;

void ChangeObj::build() {
    if (_built || _textures.empty()) return;
    _built = true;
    auto clip = [this] {
        auto c = std::make_shared<MovieClip>(_textures[0]);
        c->alignPivotCenter();
        c->setTouchable(false);
        return c;
    };
    _start = addChild(clip());
    for (size_t i = 1; i < _textures.size(); ++i) {
        // Empty entries get no picture and no slot, so addSubMat() indexes count only the overlays
        // built: with entry 1 empty, entry 2 becomes overlay 0.
        if (_textures[i].empty()) continue;
        auto sub = std::make_shared<engine::display::Image>(_textures[i][0]);
        sub->alignPivotCenter();
        sub->setTouchable(false);
        sub->setAlpha(0);
        _subs.push_back(addChild(sub));
        _subAlpha.push_back(0);
    }
    // Added last, the end copy lies over the overlays and covers them as it turns opaque.
    _end = addChild(clip());
    setVisible(false);
}

void ChangeObj::setStart(double a) {
    _startAlpha = clamp01(a);
    if (_start) _start->setAlpha(static_cast<float>(_startAlpha));
}

void ChangeObj::setEnd(double a) {
    _endAlpha = clamp01(a);
    if (_end) _end->setAlpha(static_cast<float>(_endAlpha));
}

void ChangeObj::init(int frm0, int frm1) {
    build();
    setVisible(true);
    setAlpha(1);
    // The timed fades are registered on this object, so one call ends both; a leftover fade would
    // otherwise overwrite the opacities set below.
    Juggler::main().removeTweens(this);
    if (_start) _start->gotoAndStop(frm0);
    if (_end) _end->gotoAndStop(frm1);
    setStart(1);
    setEnd(0);
    for (size_t i = 0; i < _subs.size(); ++i) addSubMat(static_cast<int>(i), 0);
}

void ChangeObj::overlap(double d) {
    setEnd(_endAlpha + d);
}

void ChangeObj::overlapSet(double a) {
    setEnd(a);
}

void ChangeObj::autoOverlap(double seconds, double target) {
    if (!_end) return;
    // The getter starts the fade from the current opacity, so it can follow ticks already made;
    // the setter keeps `_endAlpha` in step with the clip.
    engine::display::tween(Juggler::main(), *this, seconds)
        .to({[this] { return static_cast<float>(_endAlpha); }, [this](float v) { setEnd(v); },
             _end.get(), 1},
            static_cast<float>(target));
}

void ChangeObj::fadeStartOut() {
    if (!_start) return;
    // A new fade of the start copy takes over one still running.
    engine::display::tween(Juggler::main(), *this, START_FADE)
        .to({[this] { return static_cast<float>(_startAlpha); }, [this](float v) { setStart(v); },
             _start.get(), 1},
            0.f);
}

void ChangeObj::replace(double d) {
    setEnd(_endAlpha + d);
    // The start copy fades more slowly, so the food does not turn see-through halfway. Ten calls
    // of 0.1 bring the end copy to 1 and the start copy to 0.2, and fadeStartOut() takes away the
    // rest.
    setStart(_startAlpha - 0.8 * d);
    if (_endAlpha == 1) fadeStartOut();
}

void ChangeObj::replaceSet(double a) {
    setEnd(a);
    setStart(1 - 0.8 * clamp01(a));
    if (_endAlpha == 1) fadeStartOut();
}

void ChangeObj::autoReplace(double seconds, double target) {
    autoOverlap(seconds, target);
    if (!_start) return;
    // The start copy takes twice as long: with 2 s the end copy arrives at 2 s and the start copy
    // is gone at 4 s.
    engine::display::tween(Juggler::main(), *this, seconds * 2)
        .to({[this] { return static_cast<float>(_startAlpha); }, [this](float v) { setStart(v); },
             _start.get(), 1},
            0.f);
}

void ChangeObj::addSubMat(int index, double a) {
    if (index < 0 || index >= static_cast<int>(_subs.size())) return;
    _subAlpha[static_cast<size_t>(index)] = clamp01(a);
    _subs[static_cast<size_t>(index)]->setAlpha(static_cast<float>(clamp01(a)));
}

double ChangeObj::subAlpha(int index) const {
    if (index < 0 || index >= static_cast<int>(_subAlpha.size())) return 0;
    return _subAlpha[static_cast<size_t>(index)];
}

engine::display::DisplayObject* ChangeObj::hitTest(engine::Point local, bool forTouch) {
    if (forTouch) return Sprite::hitTest(local, forTouch);
    if (!visible()) return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        auto* c = getChildAt(i);
        // The test uses bounding rectangles in this object's own coordinates, so transparent
        // corners count, and it returns the whole item rather than the picture hit.
        engine::Rect r = c->getBounds(this);
        if (r.contains(local.x, local.y)) return this;
    }
    return nullptr;
}

void ChangeObj::destroy() {
    setVisible(false);
    Juggler::main().removeTweens(this);
    removeChildren(0, -1, true);
    // `_built` stays true, so a destroyed item is not built again; the null checks and the empty
    // overlay list turn later calls into no-ops on the pictures.
    _start.reset();
    _end.reset();
    _subs.clear();
    _subAlpha.clear();
}

FryObj::FryObj(std::vector<std::vector<engine::render::Frame>> textures)
    : _textures(std::move(textures)) {
    OnAdded::call(*this, [this] { build(); });
}

FryObj::~FryObj() = default;

void FryObj::build() {
    // Both frame sets are needed; with fewer nothing is built, and init() and fry() skip the null
    // children.
    if (_built || _textures.size() < 2) return;
    _built = true;
    _change = addChild(
        std::make_shared<ChangeObj>(std::vector<std::vector<engine::render::Frame>>{_textures[0]}));
    _bubbles = addChild(std::make_shared<MovieClip>(_textures[1], 30));
    _bubbles->setLoop(true);
    // Centred by position instead of pivot: a clip 80 wide sits at x = -40.
    _bubbles->setPosition(-_bubbles->width() / 2, -_bubbles->height() / 2);
    _bubbles->setTouchable(false);
    setVisible(false);
}

void FryObj::init() {
    build();
    setVisible(true);
    if (_change) _change->init();
    if (_bubbles) {
        _bubbles->play();
        Juggler::main().add(*_bubbles);
    }
}

void FryObj::fry(double seconds) {
    if (_change) _change->autoOverlap(seconds, 1);
}

void FryObj::destroy() {
    setVisible(false);
    if (_change) _change->destroy();
    // The juggler was given the clip in init(), so it is taken out before the clip is released.
    if (_bubbles) Juggler::main().remove(_bubbles.get());
    removeChildren(0, -1, true);
    _change.reset();
    _bubbles.reset();
}

}  // namespace game::cook
