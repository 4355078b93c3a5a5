/*
 * Plates two dishes one after the other with the same two drag actions. drawPlate creates the
 * clips for both sides and loads the first dish through setOrder, which fills the item and action
 * queues. startAct points the shared action at the next item and the current side, and a hit on
 * the plate leads to grow, directly or through pour. When the first queue runs dry, nextAct flips
 * _isFirst and loads the second dish; that flag decides the side, the food clip and the mirroring
 * throughout.
 */
#include "game/cook/Recipe_K/RecipeK_15.h"

#include <cmath>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/Recipe_K/ChineseTexts.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

namespace {
// Radians in one degree: multiply to get radians, divide to get degrees.
constexpr double DEG = 3.14159265358979323846 / 180;
// 0 Jajangmyeon, 1 Jjamppong, 2 sweet and sour pork, 3 fried rice.
const RecipeK_15::Kind KIND_TABLE[RecipeK_15::KINDS] = {
    {0, {0, 1, 2, 3}, {"addMat", "ladle", "addMat", "addMat", "addMat"}},
    {1, {0}, {"addMat", "ladle"}},
    {2, {4}, {"addMat", "ladle"}},
    {0, {5}, {"addMat", "ladle"}},
};
// Indexed by menu, left dish first: menu 3 is {3, 1}, fried rice on the left and Jjamppong on the
// right.
const std::array<int, 2> MENU_DISHES[RecipeK_15::MENUS] = {{1, 0}, {3, 0}, {2, 0},
                                                           {3, 1}, {2, 1}, {2, 3}};
const engine::Point FOOD_AT[RecipeK_15::KINDS] = {{168, 505}, {168, 495}, {167, 499}, {168, 498}};
constexpr float RIGHT_X = 315;
constexpr float GUIDE_STROKE = 140;  // how far the drag hand's stroke runs
// The guide place and angle of a side are only a fallback, since aim() works them out from the
// food clip when it can.
const RecipeK_15::Side LEFT{{80, 380}, -300, {140, 430}, 35, 0.5};
const RecipeK_15::Side RIGHT{{400, 380}, 300, {340, 430}, 145, 0.5};
}  // namespace

const RecipeK_15::Kind& RecipeK_15::kind(int k) {
    return KIND_TABLE[k < 0 || k >= KINDS ? 0 : k];
}

std::array<int, 2> RecipeK_15::dishes(int menu) {
    return MENU_DISHES[menu < 0 || menu >= MENUS ? 0 : menu];
}

const RecipeK_15::Side& RecipeK_15::side(bool left) {
    return left ? LEFT : RIGHT;
}

engine::Point RecipeK_15::foodAt(int k, bool left) {
    // Both sides share the height and differ in x: kind 2 stands at (167, 499) on the left and at
    // (315, 499) on the right.
    auto p = FOOD_AT[k < 0 || k >= KINDS ? 0 : k];
    if (!left) p.x = RIGHT_X;
    return p;
}

RecipeK_15::RecipeK_15(CookObj& cookObj) : FinalPlatingStep(cookObj, "K_15") {}

void RecipeK_15::drawPlate() {
    auto atlas = shopAtlas();
    auto clip = [&](const std::string& prefix) {
        auto c = addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames(prefix)));
        c->alignPivotCenter();
        c->stop();
        c->setTouchable(false);
        c->setVisible(false);
        return c;
    };
    plate = picture(atlas, "dish0000", 240, 530);
    for (int k = 0; k < KINDS; ++k) {
        for (bool left : {true, false}) {
            auto c = clip("dishFood" + std::to_string(k));
            auto at = foodAt(k, left);
            c->setPosition(at.x, at.y);
            // The pivot is centred, so the negative scale mirrors the clip in place without
            // shifting it.
            if (!left) c->setScaleX(-1);
            (left ? leftFood : rightFood)[static_cast<size_t>(k)] = c;
        }
    }
    for (int i = 0; i < ITEMS; ++i)
        items[static_cast<size_t>(i)] = clip("dishMat" + std::to_string(i));
    ladleObj = clip("ladle");
    // The pivot sits low on the ladle, at 80% of its height, so the tilt in pour() turns it about
    // that point. Flooring keeps it on whole pixels.
    ladleObj->setPivot(std::floor(ladleObj->width() / 2), std::floor(ladleObj->height() * 0.8f));
    showBarFull();
    cook().showBubble(chinese::bubble(chinese::Bubble::Plate));

    addMat = add<kit::DragInAction>("addMat");
    addMat->target = plate.get();
    // The hand stands beside the item: the player's stroke runs from the item to the plate.
    addMat->hintFromItem = true;
    addMat->onHit = [this] { grow(); };

    ladle = add<kit::DragInAction>("ladle");
    ladle->item = ladleObj;
    ladle->target = plate.get();
    ladle->hintFromItem = true;
    ladle->hideOnHit = false;
    ladle->hitSound.clear();  // the pour sounds instead
    // pour() needs 0.6 s before the food grows, so the next action waits that long on top of the
    // usual delay.
    ladle->nextDelay = 0.6 + NEXT_ACT_DELAY;
    ladle->onHit = [this] { pour(); };

    // The first kind is loaded at once and the second stays in _foodArr until nextAct() takes it.
    const auto two = dishes(cook().mMat());
    _foodArr = {two[0], two[1]};
    _isFirst = true;
    _curFood = nullptr;
    setOrder(_foodArr.front());
    _foodArr.pop_front();
}

void RecipeK_15::setOrder(int k) {
    const auto& d = kind(k);
    ladleObj->setCurrentFrame(d.ladleFrame);
    _matArr.assign(d.items.begin(), d.items.end());
    _actArr.assign(d.actions.begin(), d.actions.end());
    // An unknown kind falls back to 0 just as in kind(), so the clip and the queues belong to the
    // same dish.
    _curFood =
        (_isFirst ? leftFood : rightFood)[static_cast<size_t>(k < 0 || k >= KINDS ? 0 : k)].get();
    if (!_isFirst) _actArr.push_back("showBtn");
}

void RecipeK_15::nextAct() {
    // The left dish done: the right one starts 0.5 s later. Only once, whatever calls again.
    if (_actArr.empty() && _isFirst && !_foodArr.empty()) {
        // The flag must change before setOrder(), which reads it to pick the right-hand clip and
        // to add "showBtn".
        _isFirst = false;
        setOrder(_foodArr.front());
        _foodArr.pop_front();
        after(NEXT_ACT_DELAY, [this] { nextAct(); });
        return;
    }
    FinalPlatingStep::nextAct();
}

void RecipeK_15::aim(kit::DragInAction& a) {
    const auto& s = side(_isFirst);
    a.from = s.start;
    a.slideFrom = s.slideFrom;
    a.guide = s.guide;
    a.guideDeg = s.guideDeg;
    // The hand's stroke runs from the item onto the food of the dish being served.
    if (_curFood) {
        // The stroke ends on the food and starts GUIDE_STROKE back along the line from the item.
        // For kind 0 on the left, from (80, 380) to (168, 505), the length is about 153, so the
        // hand starts near (87, 391) at about 55 degrees.
        const float dx = _curFood->x() - s.start.x, dy = _curFood->y() - s.start.y;
        const float len = std::hypot(dx, dy);
        // Guards the division when the item starts practically on the food; the side's own guide
        // values then stay.
        if (len > 1) {
            a.guide = {_curFood->x() - GUIDE_STROKE * dx / len,
                       _curFood->y() - GUIDE_STROKE * dy / len};
            a.guideDeg = std::atan2(dy, dx) / DEG;
        }
    }
    a.touchDelay = s.touchDelay;
    a.backTo = s.start;
}

void RecipeK_15::startAct(const std::string& name) {
    if (name == "addMat") {
        // Each "addMat" takes one item off the queue, and an empty queue or an unknown number
        // gives item 0.
        const int i = _matArr.empty() ? 0 : _matArr.front();
        if (!_matArr.empty()) _matArr.pop_front();
        auto item = items[static_cast<size_t>(i < 0 || i >= ITEMS ? 0 : i)];
        item->setCurrentFrame(0);
        item->setRotation(0);
        addMat->item = item;
        aim(*addMat);
    } else if (name == "ladle") {
        // The same ladle serves both dishes, so the tilt and fade left by the first pour are
        // undone here. Its frame was already set back by setOrder().
        ladleObj->setRotation(0);
        ladleObj->setAlpha(1);
        ladleObj->setScaleX(_isFirst ? 1 : -1);
        aim(*ladle);
    }
    // The item and the aim are set before the base class starts the action.
    FinalPlatingStep::startAct(name);
}

// The first call shows frame 0 and later calls go one frame further, stopping at the last.
// Jajangmyeon calls this five times, four items and the ladle, which reaches frame 4 if the clip
// has that many.
void RecipeK_15::grow() {
    if (!_curFood) return;
    if (!_curFood->visible()) {
        _curFood->setCurrentFrame(0);
        _curFood->setVisible(true);
    } else if (_curFood->currentFrame() + 1 < _curFood->numFrames()) {
        _curFood->setCurrentFrame(_curFood->currentFrame() + 1);
    }
}

void RecipeK_15::pour() {
    auto& l = *ladleObj;
    // The side is fixed at the start of the pour, so the tilt matches the move.
    const bool left = _isFirst;
    engine::display::tween(Juggler::main(), l, 0.3)
        .to(props::x(l), left ? 120.f : 360.f)
        .to(props::y(l), 330.f);
    after(0.3, [this, left] {
        auto& lo = *ladleObj;
        engine::display::tween(Juggler::main(), lo, 0.3)
            .to(props::rotation(lo), static_cast<float>((left ? 45 : -45) * DEG));
    });
    // The move and the tilt take 0.3 s each, so the food grows as the tilt ends, while the ladle
    // switches to its last frame and fades.
    after(0.6, [this] {
        grow();
        auto& lo = *ladleObj;
        lo.setCurrentFrame(lo.numFrames() - 1);
        fadeOut(lo, 0.5);
        sfx(manager::SOUND_SAUCE_WRING_SHORT);
    });
}

}  // namespace game::cook
