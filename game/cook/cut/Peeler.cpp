/*
 * Wipes a skin picture off a render texture, then hands over to the knife if the spec asks for it.
 * _type steers touchHandler(): DIR_TOUCH taps the cover off, DIR_PEEL drags the peeler, and
 * DIR_DOWN cuts along the line. peel() both erases pixels and counts grid cells; the cell count
 * alone decides when rotate() ends the stage. rotate() finishes a covered ingredient at once,
 * while for the others startKnife() sets a new bar and cut() does the rest.
 */
#include "game/cook/cut/Peeler.h"

#include <cmath>

#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/ProgressObj.h"

namespace game::cook::cut {

namespace props = engine::display::props;
using engine::display::Image;

namespace {
constexpr float PI = 3.14159265f;
// The comparisons are strict, so rectangles that only share an edge do not overlap.
bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}
}  // namespace

void Peeler::drawScreen() {
    engine::display::DisplayObjectContainer* holder = this;
    // With a cover, mClip and container stay null and the pictures hang directly on this object;
    // code that uses the two must keep to the paths without a cover.
    if (!_spec.cover) {
        mClip = addChild(std::make_shared<engine::display::Sprite>());
        mClip->setTouchable(false);
        container = mClip->addChild(std::make_shared<engine::display::Sprite>());
        holder = container.get();
    }
    float w, h;
    if (_spec.fleshClip) {
        fleshClip = holder->addChild(clip(static_cast<size_t>(_spec.flesh)));
        fleshClip->gotoAndStop(1);
        w = fleshClip->imageWidth();
        h = fleshClip->imageHeight();
    } else {
        flesh = holder->addChild(picture(static_cast<size_t>(_spec.flesh)));
        w = flesh->imageWidth();
        h = flesh->imageHeight();
    }
    if (_spec.after == After::Dice) cLine = holder->addChild(clip(2, 25, 1));
    // The canvas has the size of the flesh, so the skin, the eraser and the cells all share its
    // local coordinates.
    renderT = std::make_shared<engine::display::RenderTexture>(
        static_cast<int>(w), static_cast<int>(h), &Assets::renderer());
    canvas = holder->addChild(std::make_shared<Image>(renderT->frame()));
    canvas->setTouchable(false);
    skin = std::make_shared<Image>(tex(static_cast<size_t>(_spec.skin)));
    eraser = std::make_shared<engine::display::Quad>(ERASER_W, ERASER_H, 0);
    eraser->setPivot(ERASER_W / 2, ERASER_H / 2);
    eraser->setBlendMode(engine::render::BlendMode::Erase);
    for (int i = 0; i < CELLS; ++i) {
        // Cells are stored row by row, so index 10 is column 2 of row 1. With lowerCells and h =
        // 200 the rows start at y = 80 and are 15 high, which ends the last one at 200.
        float cw = w / 8, ch = _spec.lowerCells ? 0.6f * h / 8 : h / 8;
        float y0 = _spec.lowerCells ? 0.4f * h : 0;
        _cells[static_cast<size_t>(i)] = {static_cast<float>(i % 8) * cw,
                                          y0 + static_cast<float>(i / 8) * ch, cw, ch};
    }
    if (_spec.cover) {
        cover = addChild(picture(2, 100, -45));
    } else {
        float px = std::floor(_spec.pivotX * w), py = std::floor(_spec.pivotY * h);
        // Dicing turns the group about its exact middle, whatever pivot the spec gives.
        if (_spec.after == After::Dice) px = w / 2, py = h / 2;
        container->setPivot(px, py);
        // The window is kept for start() to restore, because cut() shifts it.
        float c = _spec.cornerByX ? px : py;
        _window = {-c, -c, 480, 400};
        mClip->setClipRect(_window);
    }
    peeler = std::make_shared<Image>(tex(static_cast<size_t>(_spec.peeler)));
    peeler->setPivot(std::floor(peeler->imageWidth() / 2), std::floor(peeler->imageHeight() / 10));
    if (_spec.cover) peeler->setPivot(peeler->imageWidth() / 2, peeler->imageHeight() / 10);
    addChild(peeler);
}

int Peeler::touchedCells() const {
    int n = 0;
    for (bool b : _touched) n += b;
    return n;
}

void Peeler::start() {
    initBar(PEEL_TOTAL);
    _cutFlag = false;
    _step = 0;
    _peeled = _stamped = _crossing = false;
    _lengthwise = 0;
    _touched.fill(false);
    if (mClip) {
        mClip->setClipRect(_window);
        container->setRotation(0);
    }
    if (fleshClip) fleshClip->gotoAndStop(1);
    if (cLine) {
        cLine->gotoAndStop(0);
        cLine->setVisible(false);
    }
    peeler->setVisible(false);
    peeler->setAlpha(1);
    // The erased canvas is emptied and the whole skin drawn again, so that a new round begins
    // unpeeled.
    renderT->clear();
    renderT->draw(*skin);
    if (_spec.cover) {
        _type = DIR_TOUCH;
        cover->setAlpha(1);
        cover->setPosition(100, -45);
        float tx = ox() + 130, ty = oy() - 45;
        later(0.3, [this, tx, ty] {
            showArrow(DIR_TOUCH, tx, ty);
            listenStage();
        });
        return;
    }
    _type = DIR_PEEL;
    later(0.3, [this] { openPeel(); });
}

void Peeler::openPeel() {
    _type = DIR_PEEL;
    showTool(_spec.peelerX, _spec.peelerY);
    float ax = _spec.arrowRel ? ox() + _spec.arrowX : _spec.arrowX;
    float ay = _spec.arrowY;
    // start() has already waited 0.3 seconds, so that much is taken off: a listenDelay of 0.5
    // leaves 0.2, and one of 0.3 or less opens at once. After a cover the wait is the length of
    // the slide in showTool().
    double wait = _spec.cover ? 0.3 : _spec.listenDelay - 0.3;
    auto open = [this, ax, ay] {
        showArrow(DIR_DOWN, ax, ay);
        listenOn(*peeler);
    };
    // The stroke starts on the peeler, not on the skin the arrow lies on: once it is in, the
    // tap hand shows what to take first (the arrow stays where it is).
    _taken = false;
    later(0.3, [this] {
        // The hand is left out if the player took the peeler, or the stage changed, during the
        // slide.
        if (_type == DIR_PEEL && !_taken) handOn(*peeler, {_spec.peelerX, _spec.peelerY});
    });
    if (wait <= 0)
        open();
    else
        later(wait, open);
}

void Peeler::showTool(float x, float y) {
    peeler->setVisible(true);
    peeler->setTouchable(true);
    peeler->setAlpha(1);
    peeler->setPosition(x + 300, y);
    tweenOf(*peeler, 0.3).to(props::x(*peeler), x);
}

void Peeler::touchHandler(const engine::display::Touch& t) {
    if (_done) return;
    if (_type == DIR_TOUCH) {
        if (began(t)) coverTap();
        return;
    }
    if (_type == DIR_PEEL) {
        if (began(t)) {
            _taken = true;
            if (!_spec.cover)
                hideArrow();
            else
                hideHand();
        } else if (moved(t)) {
            auto mv = move(t);
            // The peeler follows the finger in every direction, but only a downward move above the
            // threshold peels: with a threshold of 5, a move of 6 down erases and one of 5 does
            // not.
            peeler->setPosition(peeler->x() + mv.x, peeler->y() + mv.y);
            if (mv.y > _spec.threshold) {
                auto g = localToGlobal({peeler->x(), peeler->y()});
                // Going through global coordinates keeps the erased spot under the peeler despite
                // the pivot and nesting of the canvas.
                peel(canvas->globalToLocal(g));
            }
        }
        return;
    }
    if (began(t)) {
        _cutFlag = true;
    } else if (_cutFlag && strokeOnLine(t, *this, line, DIR_DOWN,
                                        _spec.after == After::Dice ? _spec.threshold : 5)) {
        _cutFlag = false;
        cut();
    }
}

void Peeler::peel(engine::Point p) {
    if (_spec.cover && !_stamped) hideArrow();
    _stamped = true;
    eraser->setPosition(p.x, p.y);
    renderT->draw(*eraser);
    // This is the area the eraser just covered, centred on p. For p = (100, 50) it spans 65 to 135
    // by 40 to 60; with cells of 50 x 25 it overlaps two columns and two rows, so four cells.
    engine::Rect e{p.x - ERASER_W / 2, p.y - ERASER_H / 2, ERASER_W, ERASER_H};
    bool full = false;
    for (size_t i = 0; i < CELLS; ++i) {
        if (!overlaps(_cells[i], e)) continue;
        if (!_touched[i]) {
            _touched[i] = true;
            // A cell counts once, however often it is stroked. Testing _peeled first keeps
            // incBar() from being called again after the bar is full.
            if (!_peeled && incBar()) {
                _peeled = true;
                full = true;
            }
        }
        setSoundEffect(SND_PEEL);
    }
    // The turn waits until the loop is over, so it runs once, with the grid fully marked for this
    // stroke.
    if (full) rotate();
}

void Peeler::rotate() {
    if (_spec.cover) {
        renderT->clear();
        finish();
        tweenOf(*peeler, 0.5).to(props::alpha(*peeler), 0);
        return;
    }
    if (_spec.clearEff)
        if (auto* b = bar()) b->clearEff();
    // Skin that the strokes missed goes here, since the peel ends on the cell count and not on the
    // last pixel.
    renderT->clear();
    peeler->setTouchable(false);
    // Touches are not taken while the group turns; startKnife() listens again, on the stage, once
    // the line is there.
    stopListening();
    tweenOf(*peeler, 0.5).to(props::alpha(*peeler), 0);
    if (_spec.turn) tweenOf(*container, 0.5).to(props::rotation(*container), -PI / 2);
    _type = DIR_DOWN;
    later(0.5, [this] { startKnife(); });
}

void Peeler::startKnife() {
    _cutCnt = 0;
    // Dicing takes ten units: the five lengthwise cuts that the n == 6 test in cut() relies on,
    // and five cross cuts.
    initBar(_spec.after == After::Dice ? 10 : _spec.slices);
    showLine(DIR_DOWN, ox() + _spec.lineDx, 515);
    showArrow(DIR_DOWN, ox() + _spec.arrowDx, 515);
    listenStage();
}

void Peeler::cut() {
    if (!line) return;
    int n = ++_cutCnt;
    if (_spec.after == After::Dice && !_crossing) {
        // Lengthwise: only the marks advance and the line walks left.
        if (n == 1) hideArrow();
        cLine->setVisible(true);
        // The mark frames start at 0, and the last frame ends the lengthwise stage, so the clip's
        // frame count sets how many such cuts there are. With five frames the fifth cut shows
        // frame 4 and starts the turn.
        cLine->gotoAndStop(_lengthwise++);
        bladeAtLine(DIR_DOWN);
        setSoundEffect(_spec.sound);
        line->setX(line->x() - 24);
        if (cLine->currentFrame() >= cLine->numFrames() - 1) {
            _crossing = true;
            hideLine();
            tweenOf(*container, 0.5).to(props::rotation(*container), -PI / 2);
            later(0.5, [this] {
                showLine(DIR_DOWN, ox() + 45, 515);
                showArrow(DIR_DOWN, ox() + 75, 515);
            });
        }
        incBar();
        return;
    }
    // The arrow is shown anew for the cross cuts, the first of which is n = 6 because the count
    // runs on.
    if (n == 1 || (_spec.after == After::Dice && n == 6)) hideArrow();
    bladeAtLine(DIR_DOWN);
    auto r = *mClip->clipRect();
    // The right edge of the 480 wide window is put on the line, which hides what lies beyond it.
    // It has to be read before the line steps left below.
    r.x = line->x() - ox() - 480;
    mClip->setClipRect(r);
    if (_spec.after == After::Dice) {
        line->setX(line->x() - 25);
        // A cross cut throws five cubes from one place: x = 330 for n = 6, down to 250 for n = 10.
        for (int i = 0; i < 5; ++i) setPhisics(tex(3), 15, 450.f - 20 * n, 510);
    } else {
        line->setX(line->x() - _spec.step);
        setPhisics(tex(static_cast<size_t>(_spec.piece)), _spec.pieceRadius,
                   _spec.pieceX0 - _spec.pieceDx * n, _spec.pieceY);
    }
    setSoundEffect(_spec.sound);
    if (incBar()) {
        hideLine();
        // The window spans -1000 to -520 from here on, so nothing of the ingredient shows; a core,
        // if the spec has one, drops as a piece of its own.
        r.x = -1000;
        mClip->setClipRect(r);
        if (_spec.core >= 0) setPhisics(tex(static_cast<size_t>(_spec.core)), 30, 100, 510);
        finish();
    }
}

void Peeler::coverTap() {
    hideArrow();
    ++_cutCnt;
    stopListening();
    setSoundEffect(SND_TOUCH);
    squash();
    tweenOf(*cover, 0.5).to(props::y(*cover), cover->y() - 100).to(props::alpha(*cover), 0);
    // No gesture matches -1, and listening has stopped, so a second tap cannot lift the cover
    // again while it fades.
    _type = -1;
    later(0.5, [this] {
        _step = 1;
        _cutCnt = 0;
        openPeel();
    });
}

void Peeler::addGuides(CutGuides& g) const {
    CutIngredient::addGuides(g);
    if (_done || _type != DIR_PEEL || !listening()) return;
    // While the peeler still slides in, nothing is asked yet.
    if (!_taken && std::fabs(peeler->x() - _spec.peelerX) > 0.5f) {
        g = CutGuides{};
        return;
    }
    // The arrow only says "down": the peeler has to be taken over the skin, column by column.
    auto p = localToGlobal({peeler->x(), peeler->y()});
    engine::Rect area = canvas->getBounds(nullptr);
    if (_spec.lowerCells) {
        auto a = canvas->localToGlobal({_cells[0].x, _cells[0].y});
        // The area runs from the first cell's corner to the last cell's far corner. Taking the
        // smaller coordinate and the absolute difference keeps the size positive whichever corner
        // comes first on screen.
        auto b = canvas->localToGlobal(
            {_cells[63].x + _cells[63].width, _cells[63].y + _cells[63].height});
        area = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    auto i = [](float v) { return std::to_string(static_cast<int>(v)); };
    g.hint = "peel " + i(p.x) + " " + i(p.y + 4) + " " + i(area.x) + " " + i(area.y) + " " +
             i(area.width) + " " + i(area.height);
    // The hint replaces the arrow, so the guides do not ask for two different gestures.
    g.dirArrow.reset();
}

}  // namespace game::cook::cut
