/*
 * Carries a grater through slide-in, drag and rubbing, with flags deciding what a touch does.
 * start() opens _listening once the slide ends, onTouch() and release() then move the prop, and a
 * hit closes _listening before the glide. The glide's end sets _rubbing, and from then on touches
 * only update _held for the arrow rule that GuidedProp runs each frame. During the glide neither
 * flag is set, so touches do nothing.
 */
#include "game/cook/kit/GraterTool.h"

#include <cmath>
#include <numbers>

#include "engine/core/Juggler.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/material/GraterObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

using engine::core::Juggler;
using engine::display::TouchPhase;
namespace props = engine::display::props;

// Runs while the base is still being built, so self may only be stored here; the rule reads it
// later, from the frame listener that start() adds.
GuidedProp::Parts GraterTool::parts(CookObj& c, const std::string& kind, GraterTool* self) {
    Parts p;
    p.make = [&c, kind](Act r) -> std::shared_ptr<Tool> {
        // The rubs are the kit's progress, the last one its end.
        Act mapped(
            [r](int code, double value) {
                // Other codes are dropped: (2, 0.5) goes on as (0, 0.5), and (3) as (1).
                if (code == 2)
                    r(0, value);
                else if (code == 3)
                    r(1);
            },
            r.owner);
        return std::make_shared<GraterObj>(&c, std::move(mapped), kind);
    };
    p.destroy = [](Tool& t) { static_cast<GraterObj&>(t).destroy(); };
    // On the block whenever it is not held: the block moves as it is rubbed, and its own
    // arrow, beside the grater, goes with the first touch.
    p.rule = [self](Tool& t) -> std::optional<Show> {
        auto& g = static_cast<GraterObj&>(t);
        if (!self->_rubbing || self->_held || !g.block() || !g.block()->visible()) return {};
        return Show{Arrow::Double, centreOf(*g.block()), 90};
    };
    return p;
}

GraterTool::GraterTool(CookObj& cookObj, Act report, const std::string& kind, Drag drag)
    : GuidedProp(cookObj, std::move(report), parts(cookObj, kind, this)), _drag(std::move(drag)) {
    _grater = dynamic_cast<GraterObj*>(tool());
    addEventListener(
        engine::display::TouchEvent::TOUCH,
        [this](engine::core::Event& e) {
            const auto* t = static_cast<engine::display::TouchEvent&>(e).getTouch(this);
            if (!t || _destroyed) return;
            // Any phase but Ended counts as held, which takes the arrow off the block.
            if (_rubbing) _held = t->phase() != TouchPhase::Ended;
            if (_listening) onTouch(*t);
        },
        this);
}

void GraterTool::start(int variant) {
    if (!_grater || _destroyed) return;
    GuidedProp::start(variant);
    _grater->init();
    // The centre of the grater as built, block and arrow included, is the point tested.
    auto b = _grater->getBounds(_grater);
    _grater->setPivot(b.x + b.width / 2, b.y + b.height / 2);
    // Read before the tween below moves x: with a home of 400 the slide runs from 700 to 400.
    _home = {x(), y()};
    _placed = false;
    _rubbing = _held = false;
    auto& j = Juggler::main();
    engine::display::tween(j, *this, SLIDE).fromTo(props::x(*this), _home.x + 300, _home.x);
    engine::display::delayedCall(j, *this, SLIDE, [this] {
        _listening = true;
        showHand();
    });
}

void GraterTool::showHand() {
    engine::Point at = _drag.guide.value_or(centreOf(*_grater));
    double deg = _drag.guideDeg;
    auto target = _drag.target.lock();
    // A stated guide keeps its own angle. Otherwise a food 100 further along both x and y gives
    // atan2(100, 100), so 45 degrees; with the food gone, guideDeg stands.
    if (!_drag.guide && target) {
        engine::Point c = centreOf(*target);
        deg = std::atan2(c.y - at.y, c.x - at.x) * 180 / std::numbers::pi;
    }
    _cookObj.showDragGuide(static_cast<int>(at.x), static_cast<int>(at.y), deg);
}

void GraterTool::onTouch(const engine::display::Touch& t) {
    switch (t.phase()) {
        case TouchPhase::Began:
            _cookObj.hideDragGuide();
            manager::SoundMgr::getInstance().playSound(manager::SOUND_TOUCH);
            break;
        case TouchPhase::Moved: {
            auto m = t.getMovement(parent());
            setPosition(x() + m.x, y() + m.y);
            break;
        }
        case TouchPhase::Ended:
            release();
            break;
    }
}

void GraterTool::release() {
    auto target = _drag.target.lock();
    // Bounds are taken in the parent's space because x() and y() are in it. A food that no longer
    // exists counts as a miss.
    bool in = target && parent() && target->getBounds(parent()).contains(x(), y());
    if (!in) {
        engine::Point back = _drag.missAt.value_or(_home);
        setPosition(back.x, back.y);
        showHand();
        return;
    }
    _listening = false;
    _placed = true;
    engine::display::tween(Juggler::main(), *this, GLIDE)
        .to(props::x(*this), _drag.rubAt.x)
        .to(props::y(*this), _drag.rubAt.y)
        .onComplete([this] {
            if (_destroyed) return;
            _grater->init2();
            _rubbing = true;
            // Its own arrow stays in place but transparent: the screen's stands in for it.
            if (auto* g = _grater->guide()) {
                // A tween still running on it could raise the alpha again.
                Juggler::main().removeTweens(g);
                g->setAlpha(0);
            }
        });
}

void GraterTool::destroy() {
    if (_destroyed) return;
    _listening = false;
    // The base takes down only the arrow, so the drag hand has to go here.
    _cookObj.hideDragGuide();
    GuidedProp::destroy();
}

}  // namespace game::cook::kit
