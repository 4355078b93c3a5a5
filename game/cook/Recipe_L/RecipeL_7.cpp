/*
 * Runs the cutting of the top crust on the board. form() turns the menu into one of three kinds of
 * cut or none, and startCut, onTouch and hint() branch on it. A touch-down arms _cutFlag, a move
 * that meets the form's test makes one cut and disarms it, and _idx counts the cuts and picks the
 * next table row. The last cut calls finish, which stops the listening and ends the action.
 * drawScene has to come before the cutting, which uses the pictures it builds.
 */
#include "game/cook/Recipe_L/RecipeL_7.h"

#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

namespace {
// Turns the tables' degrees into the radians given to setRotation: 74 becomes about 1.29.
constexpr float DEG = 3.14159265358979323846f / 180;
namespace props = engine::display::props;
using engine::Point;
using engine::core::Juggler;
using engine::display::Touch;
using engine::display::TouchPhase;
// The table positions are the stage's; the crust group's pictures stand at them less these.
constexpr Point STRIP_OFF{100, 408}, PART_OFF{94, 408};
}  // namespace

// Listed from right to left, the way the cut line travels, so _idx 0 is the rightmost strip.
const std::array<Point, RecipeL_7::STRIPS>& RecipeL_7::stripTable() {
    static const std::array<Point, STRIPS> t{{{389, 545},
                                              {373, 538},
                                              {348, 539},
                                              {323, 530},
                                              {298, 542},
                                              {265, 544},
                                              {246, 530},
                                              {213, 547},
                                              {174, 534}}};
    return t;
}

// Rows 0 to 2 are laid by touch-downs; row 3 is the mouth, which takes a stroke.
const std::array<Point, RecipeL_7::FACE>& RecipeL_7::faceTable() {
    static const std::array<Point, FACE> t{{{186, 490}, {295, 489}, {241, 525}, {244, 555}}};
    return t;
}

const std::array<RecipeL_7::Row, RecipeL_7::SLITS>& RecipeL_7::linePos() {
    static const std::array<Row, SLITS> t{{{241, 448, 0},
                                           {341, 503, 74},
                                           {339, 578, 106},
                                           {241, 625, 0},
                                           {141, 578, 74},
                                           {138, 503, 106}}};
    return t;
}

const std::array<RecipeL_7::Row, RecipeL_7::SLITS>& RecipeL_7::linePos2() {
    static const std::array<Row, SLITS> t{{{245, 479, 0},
                                           {322, 506, 74},
                                           {322, 567, 106},
                                           {245, 605, 0},
                                           {163, 567, 74},
                                           {163, 506, 106}}};
    return t;
}

// Menus 1 and 3, and a value outside 0 to 5, get None, which startCut ends at once.
RecipeL_7::Form RecipeL_7::form(int menu) {
    switch (menu) {
        case 0:
            return Form::Strips;
        case 2:
        case 5:
            return Form::Slits;
        case 4:
            return Form::Face;
        default:
            return Form::None;
    }
}

RecipeL_7::RecipeL_7(CookObj& cookObj) : KitStep(cookObj, "L_7") {}

const std::array<RecipeL_7::Row, RecipeL_7::SLITS>& RecipeL_7::rows() const {
    return _menu == 5 ? linePos2() : linePos();
}

void RecipeL_7::drawScene() {
    auto atlas = shopAtlas();
    _menu = cook().mMat();
    board = picture(Assets::getAtlasToolR(), "woodBoard0000", 240, 545);

    crustGroup = addChild(std::make_shared<engine::display::Sprite>());
    crustGroup->setTouchable(false);
    crustClip = crustGroup->addChild(std::make_shared<engine::display::Sprite>());
    crustClip->setTouchable(false);
    crust = crustClip->addChild(
        std::make_shared<engine::display::Image>(atlas->getFrame("woodDough0001")));
    crust->setTouchable(false);
    for (size_t k = 0; k < STRIPS; ++k) {
        const auto& p = stripTable()[k];
        // Strip 0 stands at 389 - 100 = 289 and 545 - 408 = 137 within the group.
        pieces[k] = picture(atlas, "boardPDough" + std::to_string(k) + "0000", p.x - STRIP_OFF.x,
                            p.y - STRIP_OFF.y, crustGroup.get());
    }
    for (size_t k = 0; k < FACE; ++k) {
        const auto& p = faceTable()[k];
        faces[k] = picture(atlas, "boardFace" + std::to_string(k) + "0000", p.x - PART_OFF.x,
                           p.y - PART_OFF.y, crustGroup.get());
    }
    // Both rings are built whatever the menu; cutSlit shows marks from just one of them.
    for (auto [marks, table] : {std::pair{&slits, &linePos()}, std::pair{&slits2, &linePos2()}}) {
        for (size_t k = 0; k < SLITS; ++k) {
            const auto& r = (*table)[k];
            auto& m = (*marks)[k];
            m = picture(atlas, "boardLine0000", r.x - PART_OFF.x, r.y - PART_OFF.y,
                        crustGroup.get());
            m->setRotation(r.deg * DEG);
        }
    }
    // Centred on its bounds with everything in it shown.
    auto b = crustGroup->getBounds(crustGroup.get());
    // With the pivot in the middle, squash scales the crust about its centre instead of shifting
    // it toward a corner.
    crustGroup->setPivot(b.x + b.width / 2, b.y + b.height / 2);
    crustGroup->setPosition(240, 530);

    cutLine = picture(atlas, "boardCutLine0000", 360, 535);
    cutLineS = picture(atlas, "boardCutLineS0000", 0, 0);
    cutLineR = picture(atlas, "boardCutLineR0000", 240, 560);
    cutAni = addChild(std::make_shared<engine::display::MovieClip>(
        Assets::getAtlasCut()->getFrames("cutAni"), 30));
    cutAni->alignPivotCenter();
    cutAni->setTouchable(false);
    cutAni->setLoop(false);

    for (auto* o : {cutLine.get(), cutLineS.get(), cutLineR.get()}) o->setVisible(false);
    cutAni->setVisible(false);
    cutAni->stop();
    // The juggler is what advances the clip; destroy takes it off again so that it is not advanced
    // after the step has gone.
    Juggler::main().add(*cutAni);
    setWindow(0);
    for (auto& p : pieces) p->setVisible(false);
    for (auto& p : faces) p->setVisible(false);
    for (auto& p : slits) p->setVisible(false);
    for (auto& p : slits2) p->setVisible(false);
    _idx = 0;
    _cutFlag = false;
    _cutting = false;
    addAction("cut", std::make_shared<Cut>(*this));
    _actArr = {"cut"};
}

void RecipeL_7::destroy() {
    _cutting = false;
    if (cutAni) Juggler::main().remove(static_cast<const engine::core::Animatable*>(cutAni.get()));
    KitStep::destroy();
}

// The window keeps the crust's full size and slides left, so the crust disappears from the right:
// at left = -32 the window ends 32 px short of the crust's right side, which hides one strip.
void RecipeL_7::setWindow(float left) {
    _windowLeft = left;
    crustClip->setClipRect(engine::Rect{left, 0, crust->width(), crust->height()});
}

void RecipeL_7::Cut::start(kit::KitStep&) {
    _step.startCut();
}

void RecipeL_7::Cut::stop() {
    _step.stopCut();
}

// Shows the first mark or guide of the form and opens the board to touches. bar() may give null,
// so its uses are guarded.
void RecipeL_7::startCut() {
    auto* b = bar();
    _cutting = true;
    _cutFlag = false;
    switch (form(_menu)) {
        case Form::Strips:
            if (b) b->initBar(STRIPS);
            cook().showDirGuide(400, 535, 0);
            cutLine->setPosition(360, 535);
            cutLine->setVisible(true);
            break;
        case Form::Slits: {
            if (b) b->initBar(SLITS);
            const auto& r = rows()[0];
            cutLineS->setPosition(r.x, r.y);
            cutLineS->setRotation(r.deg * DEG);
            cutLineS->setVisible(true);
            cook().showDirGuide(static_cast<int>(r.x + 40), static_cast<int>(r.y), 0);
            break;
        }
        case Form::Face: {
            if (b) b->initBar(FACE);
            const auto& p = faceTable()[0];
            cook().showTouchGuide(static_cast<int>(p.x), static_cast<int>(p.y - 50));
            break;
        }
        // Nothing to cut: the action ends without the board starting to listen.
        case Form::None:
            _cutting = false;
            actionDone(NEXT_ACT_DELAY);
            return;
    }
    board->setTouchable(true);
    // Drops an earlier listener first, so a repeated start does not handle each touch twice.
    unlisten(*board);
    listen(*board, [this](const Touch& t) { onTouch(t); });
}

void RecipeL_7::stopCut() {
    _cutting = false;
    if (board) {
        unlisten(*board);
        board->setTouchable(false);
    }
}

// Moves the point into the object's own space and tests it against the unturned bounds. An upright
// box on the stage would be far wider for a line turned by 74 degrees and would accept touches
// beside it. An object without a parent has no place on the stage and contains nothing.
bool RecipeL_7::withinTurned(const engine::display::DisplayObject& o, Point p) {
    if (!o.parent()) return false;
    Point l = o.globalToLocal(p);
    auto r = o.getBounds(&o);
    return r.contains(l.x, l.y);
}

void RecipeL_7::onTouch(const Touch& t) {
    if (!_cutting) return;
    if (t.phase() == TouchPhase::Began) {
        // One touch makes at most one cut; the touch-downs of the face lay its first parts.
        if (form(_menu) == Form::Face && _idx < 3) addFace();
        // The touch that lays the third face part is armed too, so dragging on from it can cut the
        // mouth.
        _cutFlag = true;
        sfx(manager::SOUND_TOUCH);
        return;
    }
    if (t.phase() != TouchPhase::Moved || !_cutFlag) return;
    // Movement since the previous event, not since the touch-down: a slow drag of 3 px an event
    // cuts no strip, however long it goes on.
    const Point m = t.getMovement(this);
    const Point p{t.globalX(), t.globalY()};
    switch (form(_menu)) {
        case Form::Strips:
            if (m.y > CUT_MOVE && within(*cutLine, p)) cutStrip();
            break;
        case Form::Slits:
            // There is no least movement here, unlike the other two forms: an armed touch cuts as
            // soon as it moves over the mark.
            if (withinTurned(*cutLineS, p)) cutSlit();
            break;
        case Form::Face:
            if (_idx >= 3 && m.x > CUT_MOVE && within(*cutLineR, p)) cutMouth();
            break;
        case Form::None:
            break;
    }
}

void RecipeL_7::cutStrip() {
    _cutFlag = false;
    cook().hideDirGuide();
    showCutAni(cutLine->x(), cutLine->y(), 0);
    squash();
    knifeSound();
    // The first cut moves the line from 360 to 328 and the window from 0 to -32, and shows piece
    // 0. The three must change together, or the pieces and the remaining crust no longer meet.
    cutLine->setX(cutLine->x() - STRIP_STEP);
    setWindow(_windowLeft - STRIP_STEP);
    pieces[static_cast<size_t>(_idx)]->setVisible(true);
    ++_idx;
    auto* b = bar();
    // With a bar, the result of incBar decides whether this was the last cut; without one _idx
    // does, ending at 9. _idx has already been raised here, unlike in cutSlit.
    if (b ? !b->incBar() : _idx < STRIPS) return;
    cutLine->setVisible(false);
    // Nine steps bring the window only to -288; this jump hides whatever crust is left.
    setWindow(-1000);
    finish();
}

void RecipeL_7::cutSlit() {
    _cutFlag = false;
    cook().hideDirGuide();
    // Read before _idx goes up: r is the slit being cut, n below is the next one.
    const auto& r = rows()[static_cast<size_t>(_idx)];
    (_menu == 5 ? slits2 : slits)[static_cast<size_t>(_idx)]->setVisible(true);
    showCutAni(r.x, r.y, r.deg);
    squash();
    knifeSound();
    auto* b = bar();
    // _idx still names the current slit, hence the + 1: at 5 the test is 6 < 6, and the cutting
    // ends.
    if (b ? !b->incBar() : _idx + 1 < SLITS) {
        ++_idx;
        const auto& n = rows()[static_cast<size_t>(_idx)];
        cutLineS->setPosition(n.x, n.y);
        cutLineS->setRotation(n.deg * DEG);
        return;
    }
    _idx = SLITS;
    cutLineS->setVisible(false);
    finish();
}

// Lays part _idx and moves the guide to the next one; the caller has checked that _idx is below 3.
// The third call leaves _idx at 3, which is what lets onTouch accept the mouth stroke.
void RecipeL_7::addFace() {
    faces[static_cast<size_t>(_idx)]->setVisible(true);
    squash();
    if (auto* b = bar()) b->incBar();
    ++_idx;
    if (_idx < 3) {
        const auto& p = faceTable()[static_cast<size_t>(_idx)];
        cook().showTouchGuide(static_cast<int>(p.x), static_cast<int>(p.y - 50));
        return;
    }
    cook().hideTouchGuide();
    cutLineR->setPosition(240, 560);
    cutLineR->setVisible(true);
}

// The result of incBar is ignored for the face: the mouth is its last cut whatever the bar
// answers.
void RecipeL_7::cutMouth() {
    _cutFlag = false;
    faces[3]->setVisible(true);
    squash();
    if (auto* b = bar()) b->incBar();
    _idx = FACE;
    cutLineR->setVisible(false);
    cook().hideTouchGuide();
    finish();
}

void RecipeL_7::finish() {
    if (auto* b = bar()) b->clearEff();
    // Touches are closed before the delay of actionDone, so a further stroke cannot use _idx past
    // the end of the pieces.
    stopCut();
    // The knife goes once its last stroke has played: nothing of it stays over the cut crust.
    if (cutAni->isPlaying())
        cutAni->addEventListener(
            engine::core::Event::COMPLETE,
            [this](engine::core::Event&) { cutAni->setVisible(false); }, this);
    else
        cutAni->setVisible(false);
    actionDone(NEXT_ACT_DELAY);
}

void RecipeL_7::showCutAni(float x, float y, float deg) {
    if (form(_menu) == Form::Face) return;
    cutAni->setVisible(true);
    cutAni->gotoAndPlay(0);
    cutAni->setPosition(x, y);
    cutAni->setRotation(deg * DEG);
}

void RecipeL_7::squash() {
    auto& g = *crustGroup;
    // A cut can come within 0.5 s of the one before; the old tween would then pull against the new
    // scale.
    Juggler::main().removeTweens(&g);
    g.setScaleX(1.05f);
    g.setScaleY(0.95f);
    engine::display::tween(Juggler::main(), g, 0.5, engine::core::Ease::OutElastic)
        .to(props::scaleX(g), 1)
        .to(props::scaleY(g), 1);
}

void RecipeL_7::knifeSound() {
    // These are the menus whose form is strips or slits, so a menu given such a form in form()
    // needs adding here to be heard.
    if (_menu != 0 && _menu != 2 && _menu != 5) return;
    sfx(manager::SOUND_CUT_MEAT);
    sfx(engine::core::Random::game().random() < 0.5 ? manager::SOUND_DOMA_KNIFE0
                                                    : manager::SOUND_DOMA_KNIFE1);
}

std::optional<kit::GestureHint> RecipeL_7::Cut::hint() const {
    auto& s = _step;
    // Without this check a stroke would be published before the action starts and after the last
    // cut.
    if (!s._cutting) return std::nullopt;
    std::vector<Point> path;
    switch (form(s._menu)) {
        case Form::Strips: {
            // Down the line in moves of 8 px.
            const Point c{s.cutLine->x(), s.cutLine->y()};
            // Eleven points from 40 px above the line's centre to 40 px below; a move of 8 px
            // beats CUT_MOVE, which is 5.
            for (int i = -5; i <= 5; ++i) path.push_back({c.x, c.y + 8.f * static_cast<float>(i)});
            break;
        }
        case Form::Slits: {
            const Point c{s.cutLineS->x(), s.cutLineS->y()};
            // Two px either way are enough, as onTouch asks no least movement for a slit, and so
            // short a path stays by the mark's centre whatever its turn.
            path = {{c.x, c.y - 2}, c, {c.x, c.y + 2}};
            break;
        }
        case Form::Face: {
            if (s._idx < 3) return std::nullopt;  // the tap hand says it
            const Point c{s.cutLineR->x(), s.cutLineR->y()};
            // The same stroke laid from left to right, to meet the mouth's test on m.x.
            for (int i = -5; i <= 5; ++i) path.push_back({c.x + 8.f * static_cast<float>(i), c.y});
            break;
        }
        case Form::None:
            return std::nullopt;
    }
    return kit::GestureHint{path, 0};
}

}  // namespace game::cook
