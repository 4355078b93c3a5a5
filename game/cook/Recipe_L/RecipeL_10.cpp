/*
 * Finishes a pie with a topping chosen by menu number and then has it cut by four swipes.
 * drawScene() builds every picture and every action whatever the menu, and only the names put in
 * _actArr decide which of them are played. Each stroke runs showGuide(), which places the guides
 * and opens the pie to touch, and then cut(), which closes it again and plays the knife. Both read
 * their geometry from strokeTable(), and _idx carries the progress from 0 to 4.
 */
#include "game/cook/Recipe_L/RecipeL_10.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/GraterTool.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/GraterObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

namespace {
// Turns the table's degrees into the radians setRotation() is given: 90 becomes about 1.571.
constexpr float DEG = 3.14159265358979323846f / 180;
namespace props = engine::display::props;
using engine::core::Juggler;
using Dir = kit::SwipeAction::Dir;
}  // namespace

// These are short names, not yet the final list: drawScene() replaces "cut" with cut0 to cut3, so
// menu 5 ends up with six actions, grater, parsley and the four strokes.
std::vector<std::string> RecipeL_10::actions(int menu) {
    switch (menu) {
        case 0:
        case 2:
        case 3:
            return {"sieve", "cut"};
        case 1:
            return {"cut"};
        case 4:
            return {"addMat", "cut"};
        case 5:
            return {"grater", "parsley", "cut"};
        default:
            return {};
    }
}

// Built on the first call and shared from then on. A row's index ties it to its swipe action, to
// marks[k] and to the picture named pieLine plus that index, so reordering the rows also changes
// which mark each stroke leaves.
const std::array<RecipeL_10::Stroke, RecipeL_10::STROKES>& RecipeL_10::strokeTable() {
    static const std::array<Stroke, STROKES> t{{
        {Dir::Right, 0, {240, 500}, {140, 530}, -90, {145, 410}, 0, false, {300, 0}, 0, {240, 500}},
        {Dir::DownRight,
         45,
         {240, 500},
         {140, 450},
         -45,
         {210, 310},
         0,
         false,
         {200, 200},
         45,
         {240, 505}},
        {Dir::Down, 90, {240, 500}, {200, 400}, 0, {330, 440}, 90, false, {0, 270}, 90, {240, 505}},
        {Dir::DownLeft,
         135,
         {235, 500},
         {360, 430},
         45,
         {250, 310},
         0,
         true,
         {-200, 200},
         -45,
         {240, 505}},
    }};
    return t;
}

RecipeL_10::RecipeL_10(CookObj& cookObj) : KitStep(cookObj, "L_10") {}

void RecipeL_10::drawScene() {
    auto atlas = Assets::getAtlasCook(cook().shopId() + 1);
    const int menu = cook().mMat();
    _idx = 0;
    board = picture(Assets::getAtlasToolR(), "woodBoard0000", 240, 545);
    pie = clip(atlas, "pie");
    pie->setPosition(240, 510);
    pie->setVisible(true);
    // A menu outside 0 to 5 leaves the clip on the frame it has; actions() then returns an empty
    // list, so no action is queued either.
    if (menu >= 0 && menu < MENUS) pie->setCurrentFrame(menu);
    sugar = picture(atlas, "pieSugar0000", 240, 500);
    star = picture(atlas, "pieStar0000", 240, 495);
    cheese = picture(atlas, "pieCheese0000", 240, 495);
    parsley = picture(atlas, "pieParsley0000", 240, 495);
    // All four toppings start hidden, since they are made for every menu but only the chosen
    // actions may reveal them.
    for (auto* p : {sugar.get(), star.get(), cheese.get(), parsley.get()}) p->setVisible(false);
    for (size_t k = 0; k < STROKES; ++k) {
        const auto& s = strokeTable()[k];
        marks[k] = picture(atlas, "pieLine" + std::to_string(k) + "0000", s.markAt.x, s.markAt.y);
        marks[k]->setRotation(static_cast<float>(s.markDeg) * DEG);
        marks[k]->setVisible(false);
    }
    cutLine = picture(atlas, "pieCutLine0000", 240, 500);
    cutLine->setVisible(false);
    starItem = clip(atlas, "pieMat0");
    knife = picture(atlas, "knife0000", 0, 0);
    knife->setVisible(false);

    auto sieve = add<kit::PropToolAction>("sieve");
    sieve->maker = kit::KitParts::sieve(0);
    sieve->place = {290, 400};
    sieve->onFirst = [this] {
        sugar->setVisible(true);
        // The alpha is set to 0 before the tween, which runs from the current value; the sugar
        // then comes in over 2 seconds from the sieve's first use, however the sieve is moved
        // after that.
        sugar->setAlpha(0);
        engine::display::tween(Juggler::main(), *sugar, 2).to(props::alpha(*sugar), 1);
    };

    auto addMat = add<kit::DragInAction>("addMat");
    addMat->item = starItem;
    addMat->from = {400, 380};
    addMat->touchDelay = 0.5;
    addMat->target = pie.get();
    addMat->onHit = [this] {
        star->setPosition(240, 495);
        dropIn(*star, 50, 0.3);
    };

    kit::GraterTool::Drag drag;
    drag.target = pie;
    // Low enough that the grater's top stays under the progress bar; it stands on the pie.
    drag.rubAt = {240, 430};
    drag.missAt = engine::Point{380, 350};
    // The drag hand stands on the grater and points at the pie, the way a finger must go.
    auto grater = _grater = add<kit::ToolAction>("grater");
    grater->maker = kit::KitParts::grater(GraterObj::CHEESE, drag);
    grater->place = {380, 350};
    // The cheese is as opaque as the share grated so far: a share of 0.4 gives an alpha of 0.4.
    // The parsley below follows its shaker in the same way.
    grater->onValue = [this](double share) {
        cheese->setVisible(true);
        cheese->setAlpha(static_cast<float>(share));
    };

    auto shaker = add<kit::SprinkleAction>("parsley");
    shaker->maker = kit::KitParts::shaker(PowderSObj::PARSLEY);
    shaker->place = {360, 360};
    shaker->onValue = [this](double share) {
        parsley->setVisible(true);
        parsley->setAlpha(static_cast<float>(share));
    };

    // The step's own arrow, above everything.
    arrow = picture(Assets::getAtlasCookUI(), "dirArrow0000", 0, 0);
    arrow->setVisible(false);

    // The four strokes, each an action of its own: the next guide 0.8 s after a stroke, the
    // end of the step 1 s after the last.
    for (int k = 0; k < STROKES; ++k) {
        auto c = add<kit::SwipeAction>("cut" + std::to_string(k));
        c->target = pie.get();
        c->dir = strokeTable()[static_cast<size_t>(k)].dir;
        c->threshold = 3;
        // Any move of a finger on the pie counts, one already down included.
        c->rearm = kit::SwipeAction::Rearm::EveryMove;
        c->nextDelay = k + 1 < STROKES ? 0.8 : 1.0;
        // The index is captured by value because the callbacks run long after this loop has ended.
        c->onStart = [this, k] { showGuide(k); };
        c->onStroke = [this, k](int) { cut(k); };
        cuts[static_cast<size_t>(k)] = c;
    }
    // Expands "cut" into the names the swipe actions were added under, keeping the topping actions
    // ahead of the strokes.
    for (const auto& a : actions(menu)) {
        if (a != "cut") {
            _actArr.push_back(a);
            continue;
        }
        for (int k = 0; k < STROKES; ++k) _actArr.push_back("cut" + std::to_string(k));
    }
}

// The grater is still fading when the parsley comes: it goes then, so no finished tool stands
// over the pie while the next one works.
void RecipeL_10::startAct(const std::string& name) {
    // Every menu creates a grater, so stop() is also called on one that was never used, for
    // instance when the sieve starts. Any change to stop() has to allow for that.
    if (_grater && name != "grater") _grater->stop();
    KitStep::startAct(name);
}

// Prepares stroke k before the finger moves. The knife may still have a slide or fade running from
// the stroke before; these tweens are removed first, or they would overwrite the alpha and
// position set here. Before the first stroke the knife is placed but stays hidden until cut().
void RecipeL_10::showGuide(int k) {
    const auto& s = strokeTable()[static_cast<size_t>(k)];
    _idx = k;
    pie->setTouchable(true);
    cutLine->setPosition(s.lineAt.x, s.lineAt.y);
    cutLine->setRotation(static_cast<float>(s.lineDeg) * DEG);
    cutLine->setVisible(true);
    arrow->setPosition(s.arrowAt.x, s.arrowAt.y);
    arrow->setRotation(static_cast<float>(s.arrowDeg) * DEG);
    arrow->setVisible(true);
    Juggler::main().removeTweens(knife.get());
    knife->setAlpha(1);
    knife->setScaleX(s.mirrored ? -1.f : 1.f);
    knife->setRotation(static_cast<float>(s.knifeDeg) * DEG);
    knife->setPosition(s.knifeAt.x, s.knifeAt.y);
}

void RecipeL_10::cut(int k) {
    const auto& s = strokeTable()[static_cast<size_t>(k)];
    arrow->setVisible(false);
    cutLine->setVisible(false);
    // The swipe action counts every move, so the pie is closed to touch until the next
    // showGuide(); otherwise the rest of the same finger movement could still reach it.
    pie->setTouchable(false);
    sfx(manager::SOUND_PEEL_MAT);
    marks[static_cast<size_t>(k)]->setVisible(true);
    knife->setVisible(true);
    // The slide is an offset from this start, not an end point. For row 1 the knife goes from
    // (210, 310) by (200, 200) to (410, 510).
    knife->setPosition(s.knifeAt.x, s.knifeAt.y);
    engine::display::tween(Juggler::main(), *knife, 0.3)
        .to(props::x(*knife), s.knifeAt.x + s.slide.x)
        .to(props::y(*knife), s.knifeAt.y + s.slide.y);
    fadeOut(*knife, 0.5, 0.3);
    // Now counts the finished strokes, so it reads 4 after the last one.
    _idx = k + 1;
}

}  // namespace game::cook
