#include "game/cook/cut/FixedLines.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"

namespace game::cook::cut {

namespace props = engine::display::props;

void FixedLines::drawScreen() {
    for (size_t i = 0; i < 4; ++i) vBody[i] = addChild(picture(i, _parts[i].x, _parts[i].y));
    for (size_t i = 0; i < 3; ++i) {
        vLine[i] = addChild(picture(4, _lines[i].x, _lines[i].y));
        vLine[i]->alignPivotCenter();
    }
}

void FixedLines::start() {
    initBar(3);
    _cutFlag = true;
    for (size_t i = 0; i < 4; ++i) {
        vBody[i]->setPosition(_parts[i].x, _parts[i].y);
        _partX[i] = _parts[i].x;
    }
    for (size_t i = 0; i < 3; ++i) {
        vLine[i]->setPosition(_lines[i].x, _lines[i].y);
        vLine[i]->setVisible(false);
        _lineX[i] = _lines[i].x;
        _lineCut[i] = false;
    }
    later(0.3, [this] {
        for (auto& l : vLine) l->setVisible(true);
        showArrow(DIR_DOWN);
        listenStage();
    });
}

void FixedLines::touchHandler(const engine::display::Touch& t) {
    if (_done) return;
    if (began(t)) {
        _cutFlag = true;
        return;
    }
    if (!moved(t) || !_cutFlag || !moveAlong(move(t), DIR_DOWN)) return;
    for (int i = 0; i < 3; ++i) {
        if (_lineCut[static_cast<size_t>(i)]) continue;
        if (onPicture({t.globalX(), t.globalY()}, vLine[static_cast<size_t>(i)].get())) {
            _cutFlag = false;
            cut(i);
            return;
        }
    }
}

void FixedLines::cut(int i) {
    int n = ++_cutCnt;
    if (n == 1) hideArrow();
    auto& li = *vLine[static_cast<size_t>(i)];
    auto p = localToGlobal({li.x(), li.y()});
    showCutAni(DIR_DOWN, p.x, p.y, this);
    setSoundEffect(SND_MEAT);
    for (int j = 0; j < 3; ++j) {
        // A line already cut stays out of sight: moved with the parts it would come back.
        if (j == i || _lineCut[static_cast<size_t>(j)]) continue;
        auto& l = *vLine[static_cast<size_t>(j)];
        float& target = _lineX[static_cast<size_t>(j)];
        target += j < i ? -MOVEMENT : MOVEMENT;
        tweenOf(l, 0.1).to(props::x(l), target);
    }
    // Out of sight and out of reach of later strokes: a move still running from an earlier
    // cut would bring it back onto the board.
    engine::core::Juggler::main().removeTweens(&li);
    li.setX(1000);
    _lineX[static_cast<size_t>(i)] = 1000;
    _lineCut[static_cast<size_t>(i)] = true;
    for (int j = 0; j < 4; ++j) {
        auto& b = *vBody[static_cast<size_t>(j)];
        float& target = _partX[static_cast<size_t>(j)];
        target += j <= i ? -MOVEMENT : MOVEMENT;
        tweenOf(b, 0.1).to(props::x(b), target);
    }
    if (incBar()) finish();
}

void FixedLines::addGuides(CutGuides& g) const {
    CutIngredient::addGuides(g);
    // Its own lines stand in for the shared one: the next uncut line is where to stroke.
    if (_done || !vLine[0]->visible()) return;
    for (size_t i = 0; i < 3; ++i) {
        if (_lineCut[i]) continue;
        auto p = localToGlobal({_lineX[i], vLine[i]->y()});
        g.line = CutGuides::Mark{p.x, p.y, 0};
        return;
    }
}

}  // namespace game::cook::cut
