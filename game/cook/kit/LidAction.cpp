#include "game/cook/kit/LidAction.h"

#include "engine/core/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitStep.h"
#include "game/ui/PopMsg.h"

namespace game::cook::kit {

using engine::core::Juggler;
using engine::display::Touch;
using engine::display::TouchEvent;
using engine::display::TouchPhase;
namespace props = engine::display::props;

namespace {
constexpr double DEG = 3.14159265358979323846 / 180.0;
}

bool LidAction::Direction::accepts(engine::Point d) const {
    auto past = [this](int sign, float v) { return sign == 0 || sign * v > over; };
    return (sx != 0 || sy != 0) && past(sx, d.x) && past(sy, d.y);
}

// Every touch on the stage while the swing waits, kept to the touches that may count. Its
// listener is owned by this object, so once it is gone (the action ended, the step torn down)
// the stage drops the listener without calling it.
class LidAction::StageTouches : public engine::core::Owner {
  public:
    using Fn = std::function<void(const Touch&)>;
    StageTouches(engine::display::Stage& stage, CookObj& cook, bool earlier, Fn fn)
        : _stage(&stage), _stageLife(stage.token()), _cook(&cook), _cookLife(cook.token()) {
        if (earlier)
            for (const auto& t : stage.activeTouches()) _ours.insert(t.id());
        stage.addEventListener(
            TouchEvent::TOUCH,
            [this, fn = std::move(fn)](engine::core::Event& e) {
                const Touch& t = static_cast<TouchEvent&>(e).touch();
                if (t.phase() == TouchPhase::Began) {
                    if (!counts(t)) return;
                    _ours.insert(t.id());
                } else if (!_ours.count(t.id())) {
                    return;
                }
                if (t.phase() == TouchPhase::Ended) _ours.erase(t.id());
                fn(t);
            },
            this);
    }
    ~StageTouches() override {
        if (_stageLife.alive()) _stage->removeEventListenersOf(this);
    }

  private:
    // Not a touch begun on the cooking screen's back button or on the message dialog over it.
    bool counts(const Touch& t) const {
        if (!_cookLife.alive()) return false;
        if (_cook->backBtn() && t.isTouching(_cook->backBtn())) return false;
        return !t.isTouching(ui::PopMsg::instancePtr().get());
    }
    engine::display::Stage* _stage;
    engine::core::LifeToken _stageLife;
    CookObj* _cook;
    engine::core::LifeToken _cookLife;
    std::set<int> _ours;
};

LidAction::LidAction() = default;
LidAction::~LidAction() = default;

bool LidAction::listening() const {
    return static_cast<bool>(_stage);
}

void LidAction::start(KitStep& step) {
    _step = &step;
    _done = false;
    _stage.reset();
    if (!lid) {
        step.actionDone(next);
        return;
    }
    switch (form) {
        case Form::Close:
            drop();
            return;
        case Form::OpenAuto:
            lift();
            return;
        case Form::Swing:
            startSwing();
            return;
        case Form::Open:
            break;
    }
    if (!vessel) {
        step.actionDone(next);
        return;
    }
    step.cook().showDirGuide(static_cast<int>(guide.x), static_cast<int>(guide.y), guideDeg);
    vessel->setTouchable(true);
    step.unlisten(*vessel);
    step.listen(*vessel, [this](const Touch& t) {
        if (_done) return;
        if (t.phase() == TouchPhase::Began && !touchSound.empty()) KitStep::sfx(touchSound);
        if (t.phase() != TouchPhase::Moved || t.getMovement(nullptr).y >= -over) return;
        _step->unlisten(*vessel);
        lift();
    });
}

void LidAction::drop() {
    lid->setPosition(rest.x, rest.y);
    auto fall = [this](engine::display::DisplayObject& o) {
        float y = o.y();
        o.setVisible(true);
        o.setAlpha(1);
        o.setY(y - height);
        engine::display::tween(Juggler::main(), o, seconds, ease).to(props::y(o), y);
    };
    fall(*lid);
    for (auto& o : with)
        if (o) fall(*o);
    KitStep::sfx(sound);
    if (onClose) onClose();
    _done = true;
    _step->actionDone(next);
}

void LidAction::lift() {
    _done = true;
    _step->cook().hideDirGuide();
    if (onOpen) onOpen();
    auto rise = [this](engine::display::DisplayObject& o) {
        engine::display::tween(Juggler::main(), o, seconds)
            .to(props::y(o), o.y() - height)
            .to(props::alpha(o), 0);
    };
    rise(*lid);
    for (auto& o : with)
        if (o) rise(*o);
    KitStep::sfx(sound);
    _step->actionDone(next);
}

void LidAction::startSwing() {
    auto* stage = _step->stage();
    if (!stage) {
        _step->actionDone(next);
        return;
    }
    _step->cook().showDirGuide(static_cast<int>(guide.x), static_cast<int>(guide.y), guideDeg);
    _stage = std::make_unique<StageTouches>(
        *stage, _step->cook(), earlierTouches, [this](const Touch& t) {
            if (_done) return;
            if (t.phase() == TouchPhase::Began) {
                if (!touchSound.empty()) KitStep::sfx(touchSound);
                if (guideHidesOnDown) _step->cook().hideDirGuide();
                return;
            }
            if (t.phase() == TouchPhase::Moved && swing.accepts(t.getMovement(nullptr))) swung();
        });
}

void LidAction::swung() {
    _done = true;
    // Dropped after this dispatch: the stage keeps calling only listeners still owned.
    _stage.reset();
    _step->cook().hideDirGuide();
    engine::display::tween(Juggler::main(), *lid, seconds)
        .to(props::rotation(*lid), static_cast<float>(angle * DEG));
    KitStep::sfx(sound);
    if (onOpen) onOpen();
    _step->actionDone(next);
}

void LidAction::stop() {
    _done = true;
    _stage.reset();
    _step = nullptr;
}

}  // namespace game::cook::kit
