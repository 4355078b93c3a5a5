/*
 * Runs a step scene as a sequence of named actions and routes tool reports to the one at work.
 * startAct() looks a name up among the registered actions and keeps it in _running, or hands the
 * name to startOwnAct(); act() then follows the same choice, and actionDone() clears it and queues
 * the next name. Timers, frame calls and touch listeners are registered with the step as their
 * owner, while the picture helpers only build, place and move display objects.
 */
#include "game/cook/kit/KitStep.h"

#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/kit/KitAction.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

using engine::core::Ease;
using engine::core::Juggler;
using engine::display::DisplayObject;
using engine::display::TouchEvent;
namespace props = engine::display::props;

KitStep::KitStep(CookObj& cookObj, std::string name) : RecipeStep(cookObj, std::move(name)) {}

KitStep::~KitStep() = default;

ProgressObj* KitStep::bar() const {
    return ProgressObj::current().get();
}

Act KitStep::stepAct() {
    return Act([this](int code, double value) { act(code, value); }, token());
}

// Reports that come while the step isn't running are dropped. Between actionDone() and the next
// start _running is null, so a late report goes to ownAct() and not to the finished action.
void KitStep::act(int code, double value) {
    if (!running()) return;
    if (_running)
        _running->act(code, value);
    else
        ownAct(code, value);
}

void KitStep::actionDone(double delay) {
    // Cleared now rather than when the timer fires, so the finished action gets no reports during
    // the delay.
    _running = nullptr;
    after(
        delay, [this] { nextAct(); }, "nextAct");
}

uint64_t KitStep::after(double delay, std::function<void()> fn, std::string key) {
    return later(delay, std::move(fn), std::move(key));
}

// The delay is drawn once, here: with lo 2, hi 5 and a draw of 0.5 the call comes after 3.5 s.
uint64_t KitStep::afterRandom(double lo, double hi, std::function<void()> fn) {
    return after(lo + (hi - lo) * engine::core::Random::game().random(), std::move(fn));
}

// The final 0 sets no limit on the number of calls.
uint64_t KitStep::every(double interval, std::function<void()> fn) {
    return engine::display::repeatCall(Juggler::main(), *this, interval, std::move(fn), 0);
}

void KitStep::cancel(uint64_t& id) {
    // Id 0 means nothing is pending; zeroing it afterwards makes a repeated cancel harmless.
    if (id) Juggler::main().remove(id);
    id = 0;
}

KitAction* KitStep::action(const std::string& name) const {
    auto it = _kitActions.find(name);
    return it == _kitActions.end() ? nullptr : it->second.get();
}

void KitStep::addAction(const std::string& name, std::shared_ptr<KitAction> a) {
    // A name registered twice keeps the later action. The map holds the ownership and _running
    // only borrows from it, so don't replace an action while it runs.
    _kitActions[name] = std::move(a);
}

void KitStep::startAct(const std::string& name) {
    // Set before start(), because an action with nothing to do may call actionDone() from inside
    // it, which must find _running set and leave it null.
    _running = action(name);
    if (_running)
        _running->start(*this);
    else
        startOwnAct(name);
}

void KitStep::startOwnAct(const std::string&) {}

void KitStep::destroy() {
    // Stops every registered action, not just the running one, so a kind's stop() has to cope with
    // never having been started. This comes before the base teardown, while the step is still
    // whole.
    for (auto& [name, a] : _kitActions) a->stop();
    _running = nullptr;
    RecipeStep::destroy();
}

std::shared_ptr<engine::display::Image> KitStep::picture(
    const std::shared_ptr<engine::render::TextureAtlas>& atlas, const std::string& frame, float x,
    float y, engine::display::DisplayObjectContainer* parent) {
    auto img = std::make_shared<engine::display::Image>(atlas->getFrame(frame));
    img->alignPivotCenter();
    img->setPosition(x, y);
    // Scenery must not catch touches meant for what lies beneath it.
    img->setTouchable(false);
    (parent ? parent : this)->addChild(img);
    return img;
}

std::shared_ptr<engine::display::Image> KitStep::picture(
    const Pic& p, engine::display::DisplayObjectContainer* parent) {
    if (p.frame.empty()) return nullptr;
    return picture(atlasOf(p.atlas), p.frame, p.at.x, p.at.y, parent);
}

std::shared_ptr<engine::display::MovieClip> KitStep::clip(
    const std::shared_ptr<engine::render::TextureAtlas>& atlas, const std::string& prefix) {
    auto c = addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames(prefix)));
    c->alignPivotCenter();
    c->setVisible(false);
    c->setTouchable(false);
    return c;
}

std::shared_ptr<engine::render::TextureAtlas> KitStep::atlasOf(Pic::Atlas a) {
    switch (a) {
        case Pic::Atlas::ToolS:
            return Assets::getAtlasToolS();
        case Pic::Atlas::Shop:
            return shopAtlas();
        case Pic::Atlas::ToolR:
            // Leaves the switch for the shared return below, which also serves as the default
            // atlas.
            break;
    }
    return Assets::getAtlasToolR();
}

std::shared_ptr<engine::render::TextureAtlas> KitStep::shopAtlas() {
    return Assets::getAtlasCook(cook().shopId());
}

void KitStep::slideIn(DisplayObject& o, float x, float y, double seconds, Ease ease, float from) {
    // With x 400 and from 300 the object starts at 700; with from -300 it starts at 100.
    o.setPosition(x + from, y);
    o.setVisible(true);
    engine::display::tween(Juggler::main(), o, seconds, ease).to(props::x(o), x);
}

void KitStep::dropIn(DisplayObject& o, float height, double seconds, Ease ease) {
    // The current y is taken as the resting place, so position the object first. At y 350 and
    // height 50 it starts at 300 and falls back to 350; a second call in mid-fall would settle at
    // the height reached by then.
    float y = o.y();
    o.setVisible(true);
    o.setY(y - height);
    engine::display::tween(Juggler::main(), o, seconds, ease).to(props::y(o), y);
}

void KitStep::fadeOut(DisplayObject& o, double seconds, double delay) {
    // Only alpha changes: the object keeps its parent and its visible flag.
    engine::display::tween(Juggler::main(), o, seconds).delay(delay).to(props::alpha(o), 0);
}

void KitStep::sfx(const std::string& soundClass) {
    manager::SoundMgr::getInstance().playSound(soundClass);
}

void KitStep::listen(DisplayObject& o, TouchFn fn) {
    DisplayObject* obj = &o;
    o.addEventListener(
        TouchEvent::TOUCH,
        [obj, fn = std::move(fn)](engine::core::Event& e) {
            const auto* t = static_cast<TouchEvent&>(e).getTouch(obj);
            // An event may carry no touch for this object, in which case fn isn't called.
            if (t) fn(*t);
        },
        this);
}

void KitStep::unlisten(DisplayObject& o) {
    // Removes all of this step's touch listeners on the object at once, whichever action added
    // them.
    o.removeEventListeners(TouchEvent::TOUCH, this);
}

uint64_t KitStep::everyFrame(std::function<void()> fn) {
    return addEventListener(
        engine::core::Event::ENTER_FRAME, [fn = std::move(fn)](engine::core::Event&) { fn(); },
        this);
}

void KitStep::stopFrame(uint64_t& id) {
    if (id) removeEventListener(id);
    id = 0;
}

bool KitStep::within(const DisplayObject& target, engine::Point p) {
    // An object that isn't placed in a parent is never hit.
    if (!target.parent()) return false;
    // The bounds are an upright rectangle in stage units, so empty corners of a round or turned
    // picture count as inside.
    auto r = target.getBounds(nullptr);
    return r.contains(p.x, p.y);
}

engine::Point KitStep::stagePos(const DisplayObject& o) {
    // x and y are in the parent's coordinates, so it is the parent that converts them; without one
    // they are returned as they are.
    return o.parent() ? o.parent()->localToGlobal({o.x(), o.y()}) : engine::Point{o.x(), o.y()};
}

}  // namespace game::cook::kit
