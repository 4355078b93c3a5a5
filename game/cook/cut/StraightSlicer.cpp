/*
 * Runs the ingredients that are sliced by repeated downward strokes, with their differences kept
 * as data. table() holds one row of numbers for each type, spec() looks a row up, and the object
 * keeps a reference to it. drawScreen() builds the clip window, start() resets it and shows the
 * line after the row's delay, and touchHandler() passes a stroke on the line to cut(). That hides
 * the slice, throws its pieces and walks the line until the bar is full.
 */
#include "game/cook/cut/StraightSlicer.h"

#include <map>

namespace game::cook::cut {

namespace {
using P = StraightSlicer::Piece;
using S = StraightSlicer::Spec;
using C = CutTemplete;

std::vector<P> one(int tex, float r, float x, float y) {
    return {{tex, r, x, y}};
}

// The body clip column is written as a bool but fills the int field clip: false is CLIP_LINE and
// true is CLIP_STEP. The rows leave out the last two fields, so they get the defaults of 0.3 s and
// an armed first slice.
const std::map<int, S>& table() {
    // slices, fixed line, line x, default arrow, arrow dx, arrow y, step, sound, body clip,
    // pieces of slice n
    static const std::map<int, S> t = {
        {C::LETTUCE_CHOP,
         {4, false, 130, false, 180, 515, 40, C::SND_VEGETABLE, false,
          [](int n) { return one(1, 20, 325.f - 30 * n, 510); }}},
        {C::SAUSAGE,
         {6, true, 292, true, 0, 0, 38, C::SND_MEAT, true,
          [](int n) { return one(1, 30, 360.f - 20 * n, 510); }}},
        {C::CHEESE,
         {5, true, 235, true, 0, 0, 30, C::SND_MEAT, true,
          [](int n) { return one(1, 30, 360.f - 20 * n, 510); }}},
        {C::MEAT,
         {5, false, 110, false, 150, 515, 25, C::SND_MEAT, false,
          [](int n) { return one(1, 22, 320.f - 20 * n, 510); }}},
        {C::GARLIC,
         {3, false, 52, false, 92, 515, 24, C::SND_MEAT, false,
          [](int n) { return one(1, 22, 300.f - 20 * n, 520); }}},
        {C::MUSHROOM,
         {3, false, 65, false, 105, 515, 30, C::SND_MEAT, false,
          [](int n) { return one(1, 22, 325.f - 30 * n, 510); }}},
        {C::HOTPEPPER,
         {5, false, 160, false, 200, 515, 30, C::SND_MEAT, false,
          [](int n) { return one(1, 22, 330.f - 20 * n, 510); }}},
        {C::LEMON,
         {4, true, 270, true, 0, 0, 40, C::SND_FRUITS, false,
          [](int n) { return one(1, 30, 360.f - 20 * n, 510); }}},
        {C::CHICKEN,
         {9, false, 220, false, 270, 515, 25, C::SND_MEAT, false,
          [](int n) { return one(1, 15, 360.f - 23 * n, 510); }}},
        {C::RPAPRIKA,
         {4, false, 150, false, 200, 515, 39, C::SND_MEAT, false,
          [](int n) { return one(1, 35, 340.f - 30 * n, 510); }}},
        {C::TTEOK,
         {5, false, 280, false, 320, 515, 65, C::SND_MEAT, false,
          [](int n) {
              // Three different pieces drop at the same place: 360 for the first slice, 300 for
              // the second.
              float x = 420.f - 60 * n;
              return std::vector<P>{{1, 20, x, 510}, {2, 20, x, 510}, {3, 20, x, 510}};
          }}},
        {C::FISHCAKE,
         {6, false, 240, false, 280, 515, 45, C::SND_MEAT, false,
          [](int n) { return one(1, 25, 370.f - 40 * n, 510); }}},
        {C::LEEK,
         {9, false, 280, false, 340, 515, 33, C::SND_VEGETABLE, false,
          [](int n) { return one(n <= 4 ? 1 : 2, 20, 380.f - 30 * n, 510); }}},
        {C::SUNDAE,
         {7, false, 280, false, 320, 515, 45, C::SND_MEAT, false,
          [](int n) { return one(1, 25, 400.f - 40 * n, 510); }}},
        {C::OCTOPUS,
         {5, false, 175, false, 220, 510, 40, C::SND_MEAT, false,
          [](int n) { return one(1, 25, 320.f - 20 * n, 510); }}},
        {C::TUNA,
         {4, false, 190, false, 240, 515, 45, C::SND_MEAT, false,
          [](int n) { return one(1, 25, 360.f - 45 * n, 515); }}},
        {C::EGGROLL,
         {8, false, 240, false, 275, 515, 33, C::SND_MEAT, false,
          [](int n) { return one(1, 20, 390.f - 30 * n, 510); }}},
        {C::CUCUMBER,
         {8, false, 280, false, 330, 515, 38, C::SND_VEGETABLE, false,
          [](int n) { return one(1, 30, 420.f - 38 * n, 510); }}},
        {C::GRAPEFRUIT,
         {4, false, 100, false, 140, 515, 30, C::SND_FRUITS, false,
          [](int n) { return one(1, 30, 330.f - 25 * n, 510); }}},
        {C::SPOTATO,
         {5, false, 165, false, 205, 515, 35, C::SND_VEGETABLE, false,
          [](int n) { return one(1, 30, 340.f - 30 * n, 510); }}},
        {C::CABBAGE_WINTER,
         {3, false, 170, false, 270, 515, 80, C::SND_VEGETABLE, false,
          [](int n) {
              // One radius for each slice, so the row's slice count must not exceed the length of
              // this array.
              static const float R[] = {35, 30, 20};
              float x = 380.f - 70 * n, r = R[n - 1];
              // Three textures a slice, after the body's texture 0: slice 2 uses 4, 5 and 6 at x =
              // 240.
              int t = 3 * (n - 1) + 1;
              return std::vector<P>{{t, r, x, 480}, {t + 1, r, x, 540}, {t + 2, r, x, 510}};
          }}},
    };
    return t;
}
}  // namespace

// The pointer leads into a static map that is not changed after it is built, so it stays valid and
// callers may keep it.
const StraightSlicer::Spec* StraightSlicer::spec(int type) {
    if (type == GPAPRIKA) type = RPAPRIKA;
    auto it = table().find(type);
    return it == table().end() ? nullptr : &it->second;
}

// The type must have a row, as the result of spec() is dereferenced without a null check.
StraightSlicer::StraightSlicer(int type, TexList textures)
    : CutIngredient(std::move(textures)), _spec(*spec(type)) {}

// Only a reference to s is kept, so the row must outlive the object; a static one, as in RollObj,
// does.
StraightSlicer::StraightSlicer(const Spec& s, TexList textures)
    : CutIngredient(std::move(textures)), _spec(s) {}

float StraightSlicer::clipX() const {
    return mClip && mClip->clipRect() ? mClip->clipRect()->x : 0;
}

void StraightSlicer::drawScreen() {
    mClip = addChild(std::make_shared<engine::display::Sprite>());
    mClip->setTouchable(false);
    body = mClip->addChild(picture(0));
    // The window's size is chosen once here; start() and cut() change only its x.
    if (_spec.clip != CLIP_LINE)
        mClip->setClipRect(engine::Rect{0, 0, body->imageWidth(), body->imageHeight()});
    else
        mClip->setClipRect(engine::Rect{0, 0, 480, 400});
}

void StraightSlicer::start() {
    initBar(_spec.slices);
    // When armed, a stroke counts even if its touch-down came before the listening began;
    // otherwise the finger must be put down anew.
    _cutFlag = _spec.armAtShow;
    auto r = *mClip->clipRect();
    r.x = 0;
    mClip->setClipRect(r);
    if (_spec.clip == CLIP_STEP) hideLine();
    float lx = _spec.fixedLine ? _spec.lineX : ox() + _spec.lineX;
    float ax = _spec.defaultArrow ? 0 : ox() + _spec.arrowDx;
    float ay = _spec.defaultArrow ? 0 : _spec.arrowY;
    later(_spec.delay, [this, lx, ax, ay] {
        showLine(DIR_DOWN, lx, LINE_Y);
        showArrow(DIR_DOWN, ax, ay);
        listenStage();
    });
}

void StraightSlicer::touchHandler(const engine::display::Touch& t) {
    if (t.phase() == engine::display::TouchPhase::Began) {
        _cutFlag = true;
    } else if (_cutFlag && strokeOnLine(t, *this, line, DIR_DOWN)) {
        _cutFlag = false;
        cut();
    }
}

void StraightSlicer::cut() {
    if (!line || _done) return;
    int n = ++_cutCnt;
    if (n == 1) hideArrow();
    float lx = line->x(), ly = line->y();
    showCutAni(DIR_DOWN, lx, ly, this);
    setSoundEffect(_spec.sound);
    auto r = *mClip->clipRect();
    // The window slides left so that its right edge cuts off the slice. With CLIP_LINE, a line at
    // ox() + 130 gives x = -350 and an edge at 130. With CLIP_STEP the line's place plays no part:
    // a step of 38 takes x from 0 to -38, then -76. lx is the line's place before it walks on.
    r.x = _spec.clip == CLIP_STEP        ? r.x - _spec.step
          : _spec.clip == CLIP_BODY_LINE ? lx - ox() - r.width
                                         : lx - 480 - ox();
    mClip->setClipRect(r);
    line->setX(lx - _spec.step);
    for (const auto& p : _spec.pieces(n))
        setPhisics(tex(static_cast<size_t>(p.tex)), p.radius, p.x, p.y);
    if (incBar()) {
        // Moves the window far off the body, so the piece left after the last slice disappears
        // too.
        r.x = -1000;
        mClip->setClipRect(r);
        hideLine();
        finish();
    }
}

}  // namespace game::cook::cut
