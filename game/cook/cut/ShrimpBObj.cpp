/*
 * Takes a shrimp apart in three phases, one bar unit each: the head is twisted, the legs are
 * pulled down, the back shell is pulled to the right. _type holds the current phase and
 * touchHandler() branches on it. Between phases listening stops, and nextPhase() sets the new
 * direction at once but shows the arrow and listens again 0.3 s later.
 */
#include "game/cook/cut/ShrimpBObj.h"

#include <cmath>

#include "engine/display/Tweens.h"

namespace game::cook::cut {

namespace props = engine::display::props;

namespace {
constexpr double PI = 3.14159265358979323846;
}

void ShrimpBObj::drawScreen() {
    shrimp = addChild(std::make_shared<engine::display::Sprite>());
    shrimp->setTouchable(false);
    body = shrimp->addChild(picture(0));
    leg = shrimp->addChild(picture(1));
    head = shrimp->addChild(picture(2));
    head->setPivot(75, 35);
    back = shrimp->addChild(picture(3));
    arrow = addChild(picture(4, -70, 35));
    arrow->alignPivotCenter();
    arrow->setRotation(static_cast<float>(PI / 2));
}

void ShrimpBObj::start() {
    initBar(3);
    _rotCnt = 0;
    _cutFlag = true;
    _type = DIR_SHAKE;
    // Places in the order of parts below; they are set here and not in drawScreen() because
    // disappear() moves and fades the parts, and a new start must undo that.
    const float P[4][2] = {{0, 0}, {26, 44}, {32, 20}, {23, 5}};
    engine::display::Image* parts[4] = {body.get(), leg.get(), head.get(), back.get()};
    for (int i = 0; i < 4; ++i) {
        parts[i]->setPosition(P[i][0], P[i][1]);
        parts[i]->setAlpha(1);
        parts[i]->setRotation(0);
    }
    arrow->setVisible(true);
    later(0.3, [this] { listenStage(); });
}

void ShrimpBObj::disappear(engine::display::DisplayObject& o, double seconds, float dx, float dy) {
    tweenOf(o, seconds)
        .to(props::x(o), o.x() + dx)
        .to(props::y(o), o.y() + dy)
        .to(props::alpha(o), 0);
}

void ShrimpBObj::nextPhase(int kind, float ax, float ay) {
    _type = kind;
    later(0.3, [this, kind, ax, ay] {
        showArrow(kind, ax, ay);
        listenStage();
    });
}

void ShrimpBObj::touchHandler(const engine::display::Touch& t) {
    if (_done) return;
    if (began(t)) {
        _cutFlag = true;
        return;
    }
    if (!moved(t)) return;
    auto mv = move(t);
    if (_type == DIR_SHAKE) {
        if (std::fabs(mv.y) <= 2) return;
        auto r = head->localToGlobal({32, 20});
        // The x distance is taken to a fixed 100, so only the finger's height changes the angle. A
        // finger level with the reference point, when that lies right of 100, gives 180 degrees,
        // and adding 180 makes a full turn, so the head lies straight.
        double a = std::atan2(t.globalY() - r.y, 100 - r.x) * 180 / PI;
        head->setRotation(static_cast<float>((a + 180) * PI / 180));
        ++_rotCnt;
        if (_rotCnt == 1) arrow->setVisible(false);
        if (_rotCnt % 30 == 1) setSoundEffect(SND_RUB);
        if (_rotCnt == TOTAL_SPIN) {
            incBar();
            // A finger still down from the twisting must not count as the pull; the next phase
            // needs a fresh touch-down.
            _cutFlag = false;
            head->setRotation(0);
            disappear(*head, 0.5, -100, 0);
            stopListening();
            setSoundEffect(SND_TOUCH);
            nextPhase(DIR_DOWN, ox() + 40, oy() + 140);
        }
    } else if (_cutFlag && moveAlong(mv, _type)) {
        _cutFlag = false;
        hideArrow();
        stopListening();
        setSoundEffect(SND_TOUCH);
        if (_type == DIR_DOWN) {
            incBar();
            disappear(*leg, 0.5, 0, 100);
            nextPhase(DIR_RIGHT, ox() + 170, oy() + 40);
        } else {
            disappear(*back, 0.5, 100, 0);
            if (incBar()) finish();
        }
    }
}

// The arrow is a child of this object, so its place is converted to global coordinates. It is
// reported only while listening and before the first counted twist hides it; the 90 is its quarter
// turn in degrees.
void ShrimpBObj::addGuides(CutGuides& g) const {
    CutIngredient::addGuides(g);
    // Its own double arrow stands for the head's twist.
    if (arrow->visible() && listening()) {
        auto p = localToGlobal({arrow->x(), arrow->y()});
        g.shakeArrow = CutGuides::Mark{p.x, p.y, 90};
    }
}

}  // namespace game::cook::cut
