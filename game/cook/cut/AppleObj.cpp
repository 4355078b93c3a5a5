/*
 * Cuts an apple in three phases driven by the count in _cutCnt: a downward stroke, a turning move,
 * then six more strokes. touchHandler decides by _type which gesture counts, and cut moves the
 * clip, line, arrow and sound on to the next phase. After the first cut listening stops until
 * show2 brings in the half and starts it again.
 */
#include "game/cook/cut/AppleObj.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"

namespace game::cook::cut {

namespace props = engine::display::props;

void AppleObj::drawScreen() {
    body = addChild(clip(0));
    auto ui = Assets::getAtlasCookUI();
    guide = addChild(std::make_shared<engine::display::Image>(ui ? ui->getFrame("rotArrow0000")
                                                                 : engine::render::Frame{}));
    guide->alignPivotCenter();
    guide->setPosition(175, 0);
    guide->setTouchable(false);
}

void AppleObj::start() {
    // Eight units for eight cuts: one to halve, one to turn, six to slice.
    initBar(8);
    _cutFlag = true;
    _type = DIR_DOWN;
    body->gotoAndStop(0);
    guide->setVisible(false);
    float x = ox();
    later(0.3, [this, x] {
        showLine(DIR_DOWN, x + 180, 515);
        showArrow(DIR_DOWN, x + 230, 515);
        listenStage();
    });
}

void AppleObj::show2() {
    _cutFlag = true;
    _type = DIR_ROTATE;
    guide->setVisible(true);
    body->gotoAndStop(2);
    // The half starts 100 above its place and drops back to it, overshooting a little.
    setY(oy() - 100);
    engine::display::tween(engine::core::Juggler::main(), *this, 0.3, engine::core::Ease::OutBack)
        .to(props::y(*this), oy());
    listenStage();
}

void AppleObj::touchHandler(const engine::display::Touch& t) {
    if (_done) return;
    if (began(t)) {
        _cutFlag = true;
        return;
    }
    if (!moved(t) || !_cutFlag) return;
    if (_type == DIR_ROTATE) {
        auto mv = move(t);
        // A move of (3, 0) is ignored, while (3, 1) turns the half.
        if (mv.x != 0 && mv.y != 0) {
            _cutFlag = false;
            cut();
        }
    } else if (strokeOnLine(t, *this, line, DIR_DOWN)) {
        // Closed until the next touch begins, so one long stroke cannot make several slices.
        _cutFlag = false;
        cut();
    }
}

void AppleObj::cut() {
    int n = ++_cutCnt;
    if (n == 1) {
        bladeAtLine(DIR_DOWN);
        hideArrow();
        hideLine();
        stopListening();
        body->gotoAndStop(1);
        setSoundEffect(SND_FRUITS);
        later(1.0, [this] { show2(); });
    } else if (n == 2) {
        stopListening();
        guide->setVisible(false);
        body->gotoAndStop(3);
        setSoundEffect(SND_PEEL);
        _type = DIR_DOWN;
        showLine(DIR_DOWN, ox() + 225, 515);
        showArrow(DIR_DOWN, ox() + 275, 515);
        listenStage();
    } else if (line) {
        if (n == 3) hideArrow();
        // The turned half is at frame 3, so cuts 3 to 8 show frames 4 to 9.
        body->gotoAndStop(body->currentFrame() + 1);
        bladeAtLine(DIR_DOWN);
        setSoundEffect(SND_FRUITS);
        line->setX(line->x() - 21);
        // The third argument falls from 340 at n = 3 to 240 at n = 8, nearly in step with the
        // line's 21 a slice.
        setPhisics(tex(1), 20, 400.f - 20 * n, 510);
    }
    if (incBar()) {
        hideLine();
        finish();
    }
}

void AppleObj::addGuides(CutGuides& g) const {
    CutIngredient::addGuides(g);
    if (guide->visible() && listening()) {
        auto p = localToGlobal({guide->x(), guide->y()});
        g.rotArrow = CutGuides::Mark{p.x, p.y, 0};
    }
}

}  // namespace game::cook::cut
