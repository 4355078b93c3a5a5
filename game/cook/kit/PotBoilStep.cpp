/*
 * Draws a pot as layers, with the contents between its back and front, and offers builders that
 * set up ready-made actions for it. A builder takes a general action, changes its numbers, wraps
 * or sets its hooks, and returns it so the caller can adjust it further. drawScene calls
 * drawContents last, when the pot's pictures exist; takeOut needs potB, so it must not be called
 * earlier.
 */
#include "game/cook/kit/PotBoilStep.h"

#include <algorithm>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

PotBoilStep::PotBoilStep(CookObj& cookObj, std::string name)
    : PotBoilStep(cookObj, std::move(name), Look{}) {}

PotBoilStep::PotBoilStep(CookObj& cookObj, std::string name, Look look)
    : GasRangeStep(cookObj, std::move(name), look.range), _look(std::move(look)) {}

void PotBoilStep::stillPieces(PieceList& fixed, CoverList& covered) const {
    rangeStill(fixed, covered, {potB.get()}, potB.get(), potF.get());
}

void PotBoilStep::drawScene() {
    drawRange();
    potB = picture(_look.back);
    dropTarget = potB.get();
    // Children stack in the order they are added, so boilOver only chooses whether the bubbles are
    // drawn before the contents, and lie under them, or after, and lie over them.
    if (!_look.boilOver) drawBoil(_look.boilKind, _look.boilAt.x, _look.boilAt.y);
    contents = addChild(std::make_shared<engine::display::Sprite>());
    contents->setPosition(_look.contentsAt.x, _look.contentsAt.y);
    contents->setTouchable(false);
    if (_look.boilOver) drawBoil(_look.boilKind, _look.boilAt.x, _look.boilAt.y);
    potF = picture(_look.front);
    vesselFront = potF.get();
    lid = picture(_look.lid);
    if (lid) lid->setVisible(false);
    drawTop(_look.boiling);
    drawSplash(_look.splashAt);
    drawContents();
}

std::shared_ptr<DragInAction> PotBoilStep::dropIn(
    const std::string& name, std::shared_ptr<engine::display::DisplayObject> item,
    engine::Point from, engine::display::DisplayObject* inPot, bool withSplash) {
    auto a = dragIn(name, std::move(item), from, inPot);
    a->hitSound.clear();  // the splash sounds instead
    a->backTo = engine::Point{from.x + 14, from.y};
    a->backTime = 0.1;
    a->guideAgainDelay = 0.1;
    // The hook that dragIn set is copied and called first, so its work on a hit is kept and only
    // the sound is added. Assigning onHit afterwards would lose both.
    a->onHit = [this, hit = a->onHit, withSplash] {
        hit();
        if (withSplash)
            splash();
        else
            KitStep::sfx(manager::SOUND_WATER_IN);
    };
    return a;
}

std::shared_ptr<engine::display::MovieClip> PotBoilStep::carried(const std::string& prefix) {
    auto clip =
        addChild(std::make_shared<engine::display::MovieClip>(shopAtlas()->getFrames(prefix)));
    clip->alignPivotCenter();
    clip->stop();
    clip->setVisible(false);
    return clip;
}

std::shared_ptr<DragInAction> PotBoilStep::dropClip(
    const std::string& name, const std::shared_ptr<engine::display::MovieClip>& clip,
    engine::Point from, bool withSplash) {
    auto a = dropIn(name, clip, from, nullptr, withSplash);
    a->rule = DragInAction::Rule::TouchInTarget;
    // The hook holds a plain pointer, so the clip must live as long as the action can start;
    // carried makes it a child of the step.
    a->onStart = [c = clip.get()] { c->setCurrentFrame(0); };
    return a;
}

std::shared_ptr<DragOutAction> PotBoilStep::liftClip(
    const std::string& name, const std::shared_ptr<engine::display::MovieClip>& clip,
    engine::display::DisplayObject* inPot) {
    auto a = takeOut(name, clip, inPot);
    // The hand starts over the pot's middle, so its stroke to the left ends on the stage.
    a->guide = {LIFT_GUIDE_X, a->guide.y};
    // The clip shared with dropClip needs at least two frames: 0 going in, 1 coming out.
    a->onStart = [c = clip.get()] { c->setCurrentFrame(1); };
    return a;
}

std::shared_ptr<AutoCookAction> PotBoilStep::boilAuto(const std::string& name) {
    auto a = add<AutoCookAction>(name);
    a->total = _look.boilTotal;
    return a;
}

std::shared_ptr<PourAction> PotBoilStep::fillWater(const std::string& name, KitTool::Maker maker,
                                                   engine::Point place,
                                                   engine::display::DisplayObject& water) {
    auto a = pour(name, std::move(maker), place, nullptr);
    auto* w = &water;
    // The water must already stand at its final height when this is called. The resting y is read
    // once, since reading it in the hook would add a new shift to the last one.
    const float restY = water.y();
    a->onValue = [w, restY](double r) {
        // Keeps a share above 1 from growing the water past full size or lifting it above its
        // resting place.
        r = std::clamp(r, 0.0, 1.0);
        w->setVisible(true);
        // At share 0 the water has half its size and lies 100 px low; at 0.5 it has scale 0.75 and
        // lies 50 px low; at 1 it is full size at restY.
        w->setScale(static_cast<float>(0.5 + 0.5 * r));
        w->setY(restY + static_cast<float>((1 - r) * 100));
    };
    // A caller that sets its own onDone replaces this one and must start the bubbling, steam and
    // sound itself.
    a->onDone = [this] {
        if (boil) boil->start();
        if (steam) steam->start();
        cook().playSound(manager::SOUND_POT_BOIL, 999);
    };
    // The water is given a second to come to the boil.
    a->nextDelay = 1.0;
    return a;
}

std::shared_ptr<SprinkleAction> PotBoilStep::dissolve(const std::string& name, KitTool::Maker maker,
                                                      engine::Point place,
                                                      engine::display::DisplayObject& pile) {
    auto a = sprinkle(name, std::move(maker), place, &pile);
    auto* p = &pile;
    a->onDone = [p] {
        // Tweens still running on the pile are dropped first, so they can't pull against the
        // spreading and fading. The pile ends at alpha 0 but is not removed, and it must outlive
        // the action and the 2 s tween.
        engine::core::Juggler::main().removeTweens(p);
        engine::display::tween(engine::core::Juggler::main(), *p, 2.0)
            .to(engine::display::props::scale(*p), 1.5f)
            .to(engine::display::props::alpha(*p), 0);
    };
    return a;
}

std::shared_ptr<DragOutAction> PotBoilStep::takeOut(
    const std::string& name, std::shared_ptr<engine::display::DisplayObject> item,
    engine::display::DisplayObject* inPot) {
    auto a = add<DragOutAction>(name);
    a->vessel = potB.get();
    a->item = std::move(item);
    a->piece = inPot;
    a->limitX = 100;
    a->minY = 200;
    a->maxY = 550;
    a->outTo = engine::Point{70, 354};
    a->outTime = 0.2;
    // Equal to outTime, so the fade waits as long as the glide lasts; change both together.
    a->fadeDelay = 0.2;
    a->guideAgainDelay = 0.1;
    // Food that is let go too early falls back into the water, hence the splash.
    a->onBack = [this] { splash(); };
    return a;
}

}  // namespace game::cook::kit
