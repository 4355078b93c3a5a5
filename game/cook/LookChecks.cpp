/*
 * Watches a cooking scene while it is played and records a line of text for each visual fault,
 * judged mostly from pixels of the scene drawn off screen. A frame-by-frame update follows the
 * running step and action: it takes a picture when an action begins, watches cuts, tools and
 * covers while it runs, and compares again when it ends. The action record, the scene pointer and
 * the food's cut state are shared by the checks, so they must be set before an action is closed.
 * Guide positions are judged separately, from bounds alone, when a gesture starts.
 */
#include "game/cook/LookChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "engine/display/Button.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/TouchEvent.h"
#include "engine/render/Renderer.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/RecipeStep.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/cut/CutFactory.h"
#include "game/cook/cut/CutIngredient.h"
#include "game/cook/cut/CuttingBoardStep.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/DragOutAction.h"
#include "game/cook/kit/EggCrackAction.h"
#include "game/cook/kit/FireButtonAction.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/LidAction.h"
#include "game/cook/kit/MachineAction.h"
#include "game/cook/kit/PaintAction.h"
#include "game/cook/kit/PhysicsRoastAction.h"
#include "game/cook/kit/PourAction.h"
#include "game/cook/kit/SprinkleAction.h"
#include "game/cook/kit/StageInput.h"
#include "game/cook/kit/StirAction.h"
#include "game/cook/kit/SwipeAction.h"
#include "game/cook/kit/TapAction.h"
#include "game/cook/kit/ToolAction.h"
#include "game/cook/kit/VesselLayers.h"
#include "game/cook/menu/MenuObj.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/cook/PhisicsCut.h"
#include "game/screens/InCook.h"

namespace game::cook {

using engine::Rect;
using engine::display::DisplayObject;

namespace {
constexpr int W = 480, H = 800;
// A channel that goes from 100 to 124 is still the same pixel; from 100 to 125 it has changed.
constexpr int CHANGED = 24;  // a channel's step that counts as a changed pixel
constexpr int OPAQUE = 128;  // alpha that counts as drawn

// Each object up the chain is tested on its own, not the product of their alphas: two parents at
// 0.1 still pass, while a single one at 0.02 hides everything below it.
bool shown(const DisplayObject* o) {
    if (!o || !o->isOnStage()) return false;
    for (; o; o = o->parent())
        if (!o->visible() || o->alpha() <= 0.02f) return false;
    return true;
}

// The rectangle clipped to the stage, in whole pixels.
struct Box {
    // The right and bottom edges are exclusive. A rectangle at x 10.4 and 20.2 wide covers columns
    // 10 to 30 (x0 = 10, x1 = 31); one wholly off the stage collapses to an area of 0. The clamp
    // is what keeps the pixel loops inside the picture.
    int x0, y0, x1, y1;
    explicit Box(const Rect& r)
        : x0(std::clamp(static_cast<int>(std::floor(r.x)), 0, W)),
          y0(std::clamp(static_cast<int>(std::floor(r.y)), 0, H)),
          x1(std::clamp(static_cast<int>(std::ceil(r.x + r.width)), 0, W)),
          y1(std::clamp(static_cast<int>(std::ceil(r.y + r.height)), 0, H)) {}
    int area() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
};

// Counts the pixels of the box for which `fn` holds. `fn` gets the byte offset of the pixel's
// first channel, four bytes a pixel, so its alpha is at offset + 3: pixel (10, 2) is (2 * 480 +
// 10) * 4 = 3880, with alpha at 3883.
template <class Fn>
int count(const Box& b, Fn fn) {
    int n = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) n += fn(static_cast<size_t>(y * W + x) * 4) ? 1 : 0;
    return n;
}

// Alpha is compared as well, so something that appears or fades counts even where its colour stays
// the same.
bool differs(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, size_t i) {
    for (int c = 0; c < 4; ++c)
        if (std::abs(int(a[i + c]) - int(b[i + c])) > CHANGED) return true;
    return false;
}

std::string rectText(const Rect& r) {
    return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
           std::to_string(int(r.width)) + "x" + std::to_string(int(r.height)) + ")";
}

// An empty rectangle is left out rather than joined, since its corner at (0, 0) would stretch the
// result to the stage's corner. (100,200 50x50) and (120,180 100x40) give (100,180 120x70).
Rect unite(const Rect& a, const Rect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.width, b.x + b.width),
          y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

LookChecks::LookChecks(engine::render::Renderer& renderer) : _renderer(renderer) {}

// Defined here, where RenderTexture is a complete type, as the unique_ptr in `_target` needs that
// to delete it.
LookChecks::~LookChecks() = default;

// Draws one object alone into a stage-sized target, kept between calls, and reads it back. The
// object's full matrix puts it where it stands on the stage, so the pixels line up with the
// rectangles from getBounds(nullptr).
std::vector<uint8_t> LookChecks::draw(DisplayObject& o, float alpha) {
    if (!_target) _target = std::make_unique<engine::display::RenderTexture>(W, H, &_renderer);
    _target->clear();
    _target->draw(o, o.getTransformationMatrix(nullptr), alpha);
    auto px = _target->readPixels();
    // A readback of the wrong size becomes a fully transparent picture, so the checks can index it
    // without testing its length.
    if (px.size() != size_t(W) * H * 4) px.assign(size_t(W) * H * 4, 0);
    return px;
}

std::vector<uint8_t> LookChecks::drawAsShown(DisplayObject& o) {
    // As the stage shows it: its parents' alpha too.
    float alpha = 1;
    // The walk starts at the parent, so the object's own alpha is not part of this product.
    // Parents at 0.5 and 0.4 give 0.2: an opaque pixel then comes out near 51, too faint for the
    // 64 that a tool left behind is counted from.
    for (const DisplayObject* p = o.parent(); p; p = p->parent()) alpha *= p->alpha();
    return draw(o, alpha);
}

// Runs once a frame. An action has no end signal of its own here: a different step or action name,
// or a scene that no longer runs, closes the old one before the new one begins.
void LookChecks::update(CookObj* cook) {
    RecipeStep* scene =
        cook && cook->state() == CookObj::State::Running ? cook->nowScene() : nullptr;
    auto* kit = dynamic_cast<kit::KitStep*>(scene);
    const std::string act = kit ? kit->nowAct() : std::string();
    if (_now && (!scene || scene->stepName() != _now->step || act != _now->name)) {
        // The step's last action ends with the clear effect: the scene is still there.
        _scene = cook && cook->nowScene() && cook->nowScene()->stepName() == _now->step
                     ? cook->nowScene()
                     : nullptr;
        // end() reads `_cook` and `_scene`, so both are set first. With a null `_scene`, because
        // another step has already taken over, the picture checks are skipped and just the
        // action's own tool is looked at.
        _cook = cook;
        end();
    }
    _scene = scene;
    _cook = cook;
    if (!scene) return;
    if (!_now) {
        // A step that ends with the next scene rather than a clear is gone by the next frame:
        // its last action ends as it is taken down, while it is still drawn.
        cook->onStepEnding = [this, cook, alive = std::weak_ptr<bool>(_alive)] {
            // The callback stays on the cook object, so it may fire after these checks are
            // destroyed, when the weak pointer has expired, or after the action was already
            // closed. In either case, or when another step is showing, there is nothing to end.
            if (alive.expired() || !_now || !cook->nowScene() ||
                cook->nowScene()->stepName() != _now->step)
                return;
            _scene = cook->nowScene();
            _cook = cook;
            end();
        };
        // Comes before the frame count and the watching below, which all read `_now`.
        begin(*scene);
    }
    ++_now->frames;
    watchCuts(*scene);
    if (_now->stirTool && !_now->toolChecked) checkStirTool(*scene);
    // Each cover check draws the scene and reads its pixels back, so it runs on every
    // COVER_EVERY-th frame of the action instead of all of them.
    if (_now->frames % COVER_EVERY == 0) checkCover(*cook, *scene, true);
}

// Closes the action under way when the run stops. Without a scene, contents, covers and board
// tools are not judged; a second call finds no action and does nothing.
void LookChecks::finish() {
    if (!_now) return;
    _scene = nullptr;
    end();
}

// Records what the checks need to know about the action that starts: its tool, what it moves,
// where it should change the picture, and the picture beforehand.
void LookChecks::begin(RecipeStep& scene) {
    _now = std::make_unique<Action>();
    _cut = Cut{};
    _cutFood = nullptr;
    _showings = 0;
    Action& a = *_now;
    a.step = scene.stepName();
    auto* kit = dynamic_cast<kit::KitStep*>(&scene);
    // A step that is not a KitStep, such as a cutting board, has no action name: the whole step
    // counts as one action, reported as "-".
    if (!kit) return;
    a.name = kit->nowAct();
    kit::KitAction* ka = kit->action(a.name);
    if (!ka) return;
    auto* vessel = dynamic_cast<kit::VesselLayers*>(kit);
    auto boundsOf = [](const DisplayObject* o) {
        return o && o->isOnStage() ? o->getBounds(nullptr) : Rect{};
    };
    Rect known = vessel ? boundsOf(vessel->dropTarget) : Rect{};
    a.vesselAll = unite(known, vessel ? boundsOf(vessel->vesselFront) : Rect{});
    // Marks the action as one that must change the picture. The area is the target's bounds, or
    // the fallback when the target is missing or off the stage; if that is empty too, the whole
    // stage is compared.
    auto adds = [&a](const DisplayObject* at, Rect fallback) {
        Rect r = at && at->isOnStage() ? at->getBounds(nullptr) : fallback;
        a.adds = r.width > 0 && r.height > 0 ? Action::Adds::InVessel : Action::Adds::InScene;
        a.vessel = r;
    };
    // The first branch that matches wins, so an action class that derives from one tested earlier
    // is handled as the earlier one. Keep the more specific types above the general ones.
    if (auto* d = dynamic_cast<kit::DragInAction*>(ka)) {
        // An item that vanishes on the hit is held as a tool, which must be gone at the end; one
        // that stays is held as `moved`, which may remain but must not cover the bar or the face.
        if (d->target) adds(d->target, known);
        if (d->hideOnHit)
            a.tool = d->item;
        else
            a.moved = d->item;
        // Keeps the cover check off an item that vanishes; what the action leaves in the scene is
        // compared before and after instead.
        a.itemOnly = true;
        a.places = true;
    } else if (auto* s = dynamic_cast<kit::StirAction*>(ka)) {
        if (s->contents || s->onTick) adds(s->area, known);
        a.tool = s->tool;
        a.place = s->place;
        // A tool that works anywhere has no fixed place to come to rest, so its position over the
        // vessel is not checked.
        a.stirTool = s->tool != nullptr && s->form != kit::StirAction::Form::Anywhere;
        if (s->area) a.vesselAll = unite(a.vesselAll, boundsOf(s->area));
    } else if (auto* p = dynamic_cast<kit::PaintAction*>(ka)) {
        adds(p->area, known);
        a.tool = p->tool;
    } else if (auto* t = dynamic_cast<kit::ToolAction*>(ka)) {
        if (dynamic_cast<kit::PourAction*>(ka) || dynamic_cast<kit::SprinkleAction*>(ka) ||
            dynamic_cast<kit::EggCrackAction*>(ka))
            adds(nullptr, known);
        // The action record holds its tool weakly: the checks lock it before use and skip it once
        // the scene has let go of it.
        if (t->tool()) a.tool = t->tool()->shared_from_this();
    } else if (auto* w = dynamic_cast<kit::SwipeAction*>(ka)) {
        a.tool = w->tool;
    } else if (auto* r = dynamic_cast<kit::PhysicsRoastAction*>(ka)) {
        a.tool = r->turner;
    } else if (auto* l = dynamic_cast<kit::LidAction*>(ka);
               l && l->form == kit::LidAction::Form::Swing) {
        a.moved = l->lid;
    }
    // Taken before the action has drawn anything, and just for actions whose end is compared with
    // it; for the others `before` stays empty.
    if (a.adds != Action::Adds::No || a.places) a.before = draw(scene);
}

// Judges the finished action and forgets it. The reset comes last because each check, and
// failure() itself, reads the step and name from `_now`.
void LookChecks::end() {
    if (onActionEnd) onActionEnd(_now->step, _now->name.empty() ? "-" : _now->name);
    if ((_now->adds != Action::Adds::No || _now->places) && _scene) {
        // One picture serves both comparisons, so they judge the same moment.
        const std::vector<uint8_t> after = draw(*_scene);
        if (_now->adds != Action::Adds::No) checkContents(after);
        if (_now->places && _cook) checkPlacedCover(keeps(*_cook), after);
    }
    checkToolGone();
    if (_scene && _cook) checkCover(*_cook, *_scene, false);
    _now.reset();
}

// Needs a running action, since the key is built from `_now`.
void LookChecks::failure(const std::string& check, const std::string& what) {
    // One line for each check of an action: the first time it failed.
    const std::string key =
        _now->step + " " + (_now->name.empty() ? "-" : _now->name) + ": " + check + ": ";
    // The key ends in ": ", so "cover" is not taken for the start of "cover while working" and the
    // two are kept apart.
    for (const auto& f : _failures)
        if (f.rfind(key, 0) == 0) return;
    _failures.push_back(key + what);
}

void LookChecks::checkContents(const std::vector<uint8_t>& after) {
    const Action& a = *_now;
    const Rect r = a.adds == Action::Adds::InVessel ? a.vessel : Rect{0, 0, W, H};
    const Box b(r);
    const int n = count(b, [&](size_t i) { return differs(a.before, after, i); });
    // The need grows with the area: a vessel of 100x80 has 8000 px and asks for 40 changed ones,
    // unless MIN_CHANGED is higher.
    const int need = std::max(MIN_CHANGED, b.area() / 200);
    if (n < need)
        failure("contents", "unchanged inside " + rectText(r) + " (" + std::to_string(n) +
                                " px changed, at least " + std::to_string(need) + " wanted)");
}

void LookChecks::checkToolGone() {
    auto tool = _now->tool.lock();
    if (tool) checkToolGone(*tool, "");
    // A board's knife, peeler, sponge or pliers is put away with its last food.
    if (auto* board = dynamic_cast<cut::CuttingBoardStep*>(_scene); board && board->stage()) {
        std::vector<DisplayObject*> tools;
        // This collects images by their frame names and nothing else, which is what makes the cast
        // to Image below valid. Two tools left on one board still give a single line, as both are
        // filed under the same check.
        boardToolsOf(*board->stage(), tools);
        for (auto* t : tools)
            checkToolGone(*t, static_cast<engine::display::Image*>(t)->frame().name);
    }
}

void LookChecks::checkToolGone(DisplayObject& tool, const std::string& what) {
    // Being visible is not yet a failure. A tool slid off the stage or faded below half of OPAQUE
    // leaves too few pixels to count, and passes.
    if (!shown(&tool)) return;
    // What of it is still drawn.
    const std::vector<uint8_t> px = drawAsShown(tool);
    const Rect r = tool.getBounds(nullptr);
    const int n = count(Box({0, 0, W, H}), [&](size_t i) { return px[i + 3] >= OPAQUE / 2; });
    if (n >= MIN_CHANGED)
        failure("tool left", (what.empty() ? "" : what + " ") + "still shown after its action at " +
                                 rectText(r) + " (" + std::to_string(n) + " px)");
}

// Lists what the scene must not hide: a rectangle, its name for the message, and a factor that
// tightens the allowance in checkCover. It is built anew for each check, so it follows the bar and
// the heroine as they move, appear or go.
std::vector<LookChecks::Keep> LookChecks::keeps(CookObj& cook) {
    std::vector<Keep> keep;
    if (auto bar = ProgressObj::current(); bar && shown(bar.get()))
        keep.push_back({"the progress bar", bar->getBounds(nullptr), 1});
    for (DisplayObject* o = cook.parent(); o; o = o->parent())
        if (auto* screen = dynamic_cast<screens::InCook*>(o)) {
            if (auto* her = screen->heroine(); her && shown(her) && her->zone(0))
                keep.push_back(
                    {"the heroine's face", her->zone(0)->getBounds(nullptr), FACE_SHARE_FACTOR});
            // The nearest cooking screen above the cook object is the one that matters, whether or
            // not its heroine is shown.
            break;
        }
    return keep;
}

void LookChecks::checkCover(CookObj& cook, RecipeStep& scene, bool working) {
    const std::vector<Keep> keep = keeps(cook);
    if (keep.empty()) return;
    // The scene is drawn by itself, so an opaque pixel inside a kept rectangle belongs to the
    // scene and not to what is being kept clear.
    const std::vector<uint8_t> px = draw(scene);
    for (const auto& [what, r, factor] : keep) {
        const Box b(r);
        const int n = count(b, [&](size_t i) { return px[i + 3] >= OPAQUE; });
        // A tool at work may cross the edge of the bar or of her face, not hide them.
        const int need = b.area() / ((working ? WORKING_COVER_SHARE : REST_COVER_SHARE) * factor);
        if (n >= need)
            failure(working ? "cover while working" : "cover",
                    "drawn over " + what + " " + rectText(r) + " (" + std::to_string(n) + " px, " +
                        std::to_string(need) + " allowed)");
    }
    checkToolCover(keep);
}

void LookChecks::checkToolCover(const std::vector<Keep>& keep) {
    // The shares above let a thin handle stand across the bar: the tool is judged alone.
    if (keep.empty()) return;
    if (auto tool = _now->tool.lock(); tool && !_now->itemOnly) checkCoverBy(*tool, keep);
    // An item that was moved and stays is judged even for drag-in actions, where the tool is
    // passed over.
    if (auto moved = _now->moved.lock()) checkCoverBy(*moved, keep);
}

void LookChecks::checkCoverBy(DisplayObject& o, const std::vector<Keep>& keep) {
    if (!shown(&o)) return;
    const std::vector<uint8_t> px = drawAsShown(o);
    for (const auto& [what, r, factor] : keep) {
        // The limit is a fixed number of pixels, whatever the size of the bar or the face, so a
        // narrow handle across a wide bar can still fail.
        const int n = count(Box(r), [&](size_t i) { return px[i + 3] >= OPAQUE; });
        if (n > TOOL_COVER_PX)
            failure("tool over", "its tool lies over " + what + " " + rectText(r) + " (" +
                                     std::to_string(n) + " px at " +
                                     rectText(o.getBounds(nullptr)) + ")");
    }
}

void LookChecks::checkPlacedCover(const std::vector<Keep>& keep,
                                  const std::vector<uint8_t>& after) {
    const std::vector<uint8_t>& before = _now->before;
    // `before` is empty when no picture was taken at the start; there is then nothing to compare,
    // and indexing it would run past its end.
    if (before.size() != after.size()) return;
    for (const auto& [what, r, factor] : keep) {
        // Counts just the pixels the action turned opaque, from below 128 to 128 or more, so that
        // something already lying there is not blamed on what was placed.
        const int n = count(
            Box(r), [&](size_t i) { return after[i + 3] >= OPAQUE && before[i + 3] < OPAQUE; });
        if (n > TOOL_COVER_PX)
            failure("tool over", "what it placed lies over " + what + " " + rectText(r) + " (" +
                                     std::to_string(n) + " px)");
    }
}

// ---- The cutting board ----------------------------------------------------------------------

namespace {

// Tests the start of the name, so numbered frames of one animation match together: "knife0001" and
// "knife0002" both fit "knife".
bool startsWithAny(const std::string& n, std::initializer_list<const char*> prefixes) {
    for (const char* t : prefixes)
        if (n.rfind(t, 0) == 0) return true;
    return false;
}

// A board's tools: what works the food (the blade of its cuts among them).
bool isBoardTool(const std::string& n) {
    return startsWithAny(n, {"knife", "peeler", "sponge", "pliers", "cutAni"});
}

// A board's tools and guides, which move on their own whatever the food shows.
bool isToolOrGuide(const std::string& n) {
    return isBoardTool(n) || startsWithAny(n, {"dirArrow", "shakeArrow", "rotArrow", "line0000",
                                               "lineB0000", "ppumpkinLine"});
}

void imagesOf(DisplayObject& o, bool (*which)(const std::string&),
              std::vector<DisplayObject*>& out) {
    if (auto* img = dynamic_cast<engine::display::Image*>(&o)) {
        // Tests the image's own flag and not its parents', so an image inside a hidden container
        // is collected too. Callers that care check with shown(); drawBoard relies on the flag
        // being true so that it can put it back.
        if (img->visible() && which(img->frame().name)) out.push_back(img);
        return;
    }
    if (auto* c = dynamic_cast<engine::display::DisplayObjectContainer*>(&o))
        for (int i = 0; i < c->numChildren(); ++i) imagesOf(*c->getChildAt(i), which, out);
}

void toolsOf(DisplayObject& o, std::vector<DisplayObject*>& out) {
    imagesOf(o, isToolOrGuide, out);
}

}  // namespace

// Leaves the guides out, unlike the list drawBoard hides: an arrow still showing at the end is not
// a tool left behind.
void LookChecks::boardToolsOf(DisplayObject& board, std::vector<DisplayObject*>& out) {
    imagesOf(board, isBoardTool, out);
}

// Draws the board with just the food's own state visible, so that two pictures differ by what a
// cut did and not by a moving knife or arrow. The scene is changed for the draw and put back
// before returning.
std::vector<uint8_t> LookChecks::drawBoard(cut::CutTemplete& board, DisplayObject& food) {
    if (!_target) _target = std::make_unique<engine::display::RenderTexture>(W, H, &_renderer);
    std::vector<DisplayObject*> hidden;
    toolsOf(board, hidden);
    // The board itself joins the table's picture once the step stands still.
    if (auto* wood = board.board(); wood && wood->visible()) hidden.push_back(wood);
    if (auto* hand = cut::CutTemplete::touchGuide; hand && hand->visible()) hidden.push_back(hand);
    for (auto* t : hidden) t->setVisible(false);
    // Without the squash a cut gives the food: that shows on any food, cut or not.
    const float sx = food.scaleX(), sy = food.scaleY();
    food.setScaleX(1);
    food.setScaleY(1);
    auto px = draw(board);
    food.setScaleX(sx);
    food.setScaleY(sy);
    // Setting all of them visible restores the old state exactly, because only objects that were
    // visible went into the list.
    for (auto* t : hidden) t->setVisible(true);
    return px;
}

// Follows the food on the board through its cuts, one call a frame: wait until it rests, take a
// picture, notice each move of the progress bar, let the picture settle for some frames, then
// judge it in settleCut().
void LookChecks::watchCuts(RecipeStep& scene) {
    auto* board = dynamic_cast<cut::CuttingBoardStep*>(&scene);
    auto* st = board ? board->stage() : nullptr;
    auto* food = st ? dynamic_cast<cut::CutIngredient*>(st->ingredient(st->nowType())) : nullptr;
    auto bar = ProgressObj::current();
    const bool on = food && bar && shown(food);
    if (!on || food != _cut.food) {
        // Put away: a food rests a second after its last cut, so nothing is left to look at.
        _cut = Cut{};
        if (!on) return;
        _cut.food = food;
        _cut.name = cut::CutFactory::info(st->nowType()).cls;
        // `_cutFood` and `_showings` outlive the reset of `_cut`, so the same food coming back
        // after it was put away is showing 2, while a different food starts again at 1.
        _cut.showing = food == _cutFood ? _showings + 1 : 1;
        _showings = _cut.showing;
        _cutFood = food;
    }
    const int units = bar->count(), total = bar->total();
    if (!_cut.armed) {
        // At rest and waiting for its first touch: the food as it came.
        const bool atRest = std::abs(food->y() - cut::CutFactory::info(st->nowType()).y) < 0.5f;
        // A picture taken while the food still slides in would make its arrival look like a cut.
        // The bar must also stand at 0, or work already done would be part of the starting
        // picture.
        if (!atRest || !food->listening() || food->done() || units != 0) return;
        _cut.armed = true;
        _cut.total = total;
        _cut.count = units;
        _cut.before = drawBoard(*st, *food);
        // `start` keeps the food as it came for the whole phase, while `before` moves on with each
        // judged cut.
        _cut.start = _cut.before;
        return;
    }
    // A bar begun again (peeled, then cut; cut, then chopped): the next working of the food.
    const bool nextPhase = total != _cut.total || units < _cut.count;
    // The next cut (or phase) has come: the last one is judged as it stood a frame ago.
    if (_cut.pending >= 0 && (units != _cut.count || nextPhase)) settleCut(scene.stepName());
    // A new total, or a count that falls, such as 5 of 5 becoming 0 of 5, starts a new phase with
    // new pictures. A cut still waiting has been settled above, while its old count, total and
    // baseline are in place.
    if (nextPhase) {
        _cut.total = total;
        _cut.count = units;
        _cut.before = drawBoard(*st, *food);
        _cut.start = _cut.before;
        return;
    }
    // With a bar of 40 that counts as many units, 9 to 10 is judged, as 36 / 40 is 0 and 40 / 40
    // is 1; 10 to 11 is not, as both give 1.
    if (units != _cut.count) {
        // Many small units (rubs, peeled cells) are looked at a quarter of the bar at a time.
        const bool judged = total <= MANY_UNITS || (units * 4) / total != (_cut.count * 4) / total;
        _cut.count = units;
        // The code below draws in this same frame, so `latest` holds a picture before any later
        // frame can settle the cut.
        if (judged) _cut.pending = 0;
    }
    if (_cut.pending < 0) return;
    _cut.latest = drawBoard(*st, *food);
    // The picture is renewed each frame because the next cut may come early, and this one is then
    // judged by the last picture taken. Counting the frame of the change itself, at most
    // CUT_SETTLE pictures are taken.
    if (++_cut.pending >= CUT_SETTLE) settleCut(scene.stepName());
}

void LookChecks::settleCut(const std::string& step) {
    // Marks that no cut is waiting, so it is not judged again on the next frame.
    _cut.pending = -1;
    const std::string what = _cut.name + " " + std::to_string(_cut.showing) + " cut " +
                             std::to_string(_cut.count) + "/" + std::to_string(_cut.total);
    if (onCut) onCut(step, what, _cut.latest);
    // A few cuts: each from the one before. Many units (a twist that turns back and forth, a
    // fading crust): each quarter from the food as it came.
    const bool many = _cut.total > MANY_UNITS;
    const std::vector<uint8_t>& from = many ? _cut.start : _cut.before;
    const Box all({0, 0, W, H});
    // Compares the whole stage and not the food's bounds, so pieces that land beside the food
    // count as change.
    const int n = count(all, [&](size_t i) { return differs(from, _cut.latest, i); });
    // A quarter of the rubs or strokes shows on a good part of the food, not a speck of it.
    const int area = count(all, [&](size_t i) { return from[i + 3] >= OPAQUE; });
    const int need = many ? std::max(CUT_CHANGED, area / MANY_SHARE) : CUT_CHANGED;
    if (n < need)
        failure("cut " + _cut.name,
                "showing " + std::to_string(_cut.showing) + ", cut " + std::to_string(_cut.count) +
                    " of " + std::to_string(_cut.total) + " leaves the food as it was (" +
                    std::to_string(n) + " px changed, at least " + std::to_string(need) +
                    " wanted)");
    // `from` may refer to `before`, so this replacement has to follow its last use. The picture
    // just judged becomes the baseline for the next cut.
    _cut.before = std::move(_cut.latest);
    _cut.latest.clear();
}

// Called each frame until the tool stands at its resting place, then judges once per action
// whether its picture fits the vessel and is drawn in front.
void LookChecks::checkStirTool(RecipeStep& scene) {
    Action& a = *_now;
    auto tool = a.tool.lock();
    if (!tool || !shown(tool.get()) || !tool->parent()) return;
    // Both sides are in the coordinates of the tool's parent. A tool still on its way is left for
    // a later frame, since its position over the vessel means nothing yet.
    if (std::abs(tool->x() - a.place.x) > 0.5f || std::abs(tool->y() - a.place.y) > 0.5f) return;
    a.toolChecked = true;
    if (onToolInPlace) onToolInPlace(a.step, a.name);
    const Rect t = tool->getBounds(nullptr);
    // The tool's own origin is taken as its tip. With the tip at y 400 and the picture ending at
    // 430 it reaches 30 px below, a failure if that is more than TIP_REACH.
    const engine::Point tip = tool->parent()->localToGlobal({tool->x(), tool->y()});
    if (t.y + t.height > tip.y + TIP_REACH)
        failure("tool tip", "its picture reaches " + std::to_string(int(t.y + t.height - tip.y)) +
                                " px below its tip " + rectText(t));
    else if (a.vesselAll.height > 0 && t.y + t.height > a.vesselAll.y + a.vesselAll.height)
        failure("tool tip", "its picture hangs below its vessel " + rectText(a.vesselAll));
    // Drawn over the vessel: where the tool alone is opaque, the scene shows it.
    const std::vector<uint8_t> with = draw(scene);
    // The scene is drawn with and without the tool, and it must be visible again before it is
    // drawn alone and before the cover check at the end, which skips a hidden object.
    tool->setVisible(false);
    const std::vector<uint8_t> without = draw(scene);
    tool->setVisible(true);
    const std::vector<uint8_t> alone = draw(*tool);
    const Box b(t);
    int opaque = 0, hidden = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            size_t i = static_cast<size_t>(y * W + x) * 4;
            // Leaves out soft edges and see-through parts, where the scene behind shows through
            // and would blur the comparison.
            if (alone[i + 3] < 250) continue;
            ++opaque;
            // If taking the tool away changes nothing at a pixel where it is solid, something
            // drawn over it covers that pixel.
            hidden += differs(with, without, i) ? 0 : 1;
        }
    // A tool with no solid pixel on the stage is not judged; the test on `opaque` keeps it out.
    if (opaque > 0 && static_cast<float>(hidden) > HIDDEN_SHARE * static_cast<float>(opaque))
        failure("tool under", "drawn under the scene: " + std::to_string(hidden) + " of its " +
                                  std::to_string(opaque) + " px hidden");
    // At rest at its place, before any stroke.
    if (_cook) checkToolCover(keeps(*_cook));
}

// ---- The guides ------------------------------------------------------------------------------

namespace {

// Pairs a guide with the test liesOn() uses for it. The pointer is borrowed and the list lives for
// a single check.
struct ShownGuide {
    const char* what;
    const DisplayObject* o;
    enum class Kind { Hand, Arrow, Circle } kind;
};

// Gives the object's origin on the stage, which is the point a hand or circle is judged by, not
// the middle of its picture.
engine::Point stagePoint(const DisplayObject& o) {
    return o.parent() ? o.parent()->localToGlobal({o.x(), o.y()}) : engine::Point{o.x(), o.y()};
}

Rect grown(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Things that take a touch now: shown, touchable all the way up, and listening to touches
// (or a button or card that answers a tap). The scene's own root and pictures as large as
// the stage are the background, not something to take.
void grips(const DisplayObject& o, const DisplayObject& root, std::vector<Rect>& out) {
    // Returning here drops the whole subtree, as a hidden or untouchable parent keeps its children
    // from being touched.
    if (!o.visible() || !o.touchable() || o.alpha() <= 0.02f) return;
    // Guides must not count as something to take, or a guide would lie on itself and pass.
    if (dynamic_cast<const GuideAni*>(&o)) return;
    bool takes = false;
    if (auto* b = dynamic_cast<const engine::display::Button*>(&o))
        takes = b->enabled();
    else if (auto* card = dynamic_cast<const MenuObj*>(&o))
        takes = card->answering();
    else
        takes = &o != &root && o.hasEventListener(engine::display::TouchEvent::TOUCH);
    if (takes) {
        Rect r = o.getBounds(nullptr);
        // The limit is 0.8 * 480 * 800 = 307200 px: a 480x700 picture (336000) is background, a
        // 300x400 one (120000) is kept.
        if (!r.empty() && r.width * r.height < 0.8f * W * H) out.push_back(r);
    }
    // Goes on below an object that takes touches itself, so a listening child adds its own smaller
    // rectangle.
    if (auto* c = dynamic_cast<const engine::display::DisplayObjectContainer*>(&o))
        for (int i = 0; i < c->numChildren(); ++i) grips(*c->getChildAt(i), root, out);
}

// Skips null, off-stage and empty objects, so callers can pass optional parts unchecked.
// Visibility is not tested: a hidden vessel on the stage still marks its place.
void add(std::vector<Rect>& out, const DisplayObject* o) {
    if (!o || !o->isOnStage()) return;
    Rect r = o->getBounds(nullptr);
    if (!r.empty()) out.push_back(r);
}

// The place the running kit action works on (its vessel, target, food or pieces).
std::vector<Rect> placeOf(kit::KitStep& step) {
    std::vector<Rect> out;
    // With no current action the casts below all fail and the vessel's drop target is used.
    // Otherwise the first matching type wins, and ToolAction is tested last, as the most general
    // case.
    kit::KitAction* a = step.action(step.nowAct());
    if (auto* d = dynamic_cast<kit::DragInAction*>(a)) {
        add(out, d->target);
        add(out, d->item.get());
    } else if (auto* o = dynamic_cast<kit::DragOutAction*>(a)) {
        add(out, o->vessel);
        add(out, o->item.get());
        add(out, o->piece);
    } else if (auto* s = dynamic_cast<kit::StirAction*>(a)) {
        add(out, s->area);
        add(out, s->contents);
    } else if (auto* p = dynamic_cast<kit::PaintAction*>(a)) {
        add(out, p->area);
    } else if (auto* r = dynamic_cast<kit::PhysicsRoastAction*>(a)) {
        for (auto* piece : r->pieces) add(out, piece);
    } else if (auto* w = dynamic_cast<kit::SwipeAction*>(a)) {
        add(out, w->target);
        add(out, w->line);
        add(out, w->tool.get());
    } else if (auto* l = dynamic_cast<kit::LidAction*>(a)) {
        add(out, l->lid.get());
        add(out, l->vessel);
    } else if (auto* t = dynamic_cast<kit::TapAction*>(a)) {
        add(out, t->target);
    } else if (auto* m = dynamic_cast<kit::MachineAction*>(a)) {
        add(out, m->button.get());
    } else if (auto* f = dynamic_cast<kit::FireButtonAction*>(a)) {
        add(out, f->button.get());
    } else if (auto* k = dynamic_cast<kit::ToolAction*>(a)) {
        add(out, k->tool());
    }
    // Also reached when the action was recognised but none of its parts are on the stage.
    if (auto* v = dynamic_cast<kit::VesselLayers*>(&step); v && out.empty())
        add(out, v->dropTarget);
    return out;
}

std::string rects(const std::vector<Rect>& rs) {
    std::string s;
    for (const auto& r : rs) s += (s.empty() ? "" : " ") + rectText(r);
    return s.empty() ? "none" : s;
}

// The overlap as a share of the smaller rectangle, so a small arrow inside a large pan scores 1. A
// 100x20 arrow with half its length over a 300x200 pan gives 1000 / 2000 = 0.5.
float share(const Rect& a, const Rect& b) {
    if (!a.intersects(b)) return 0;
    Rect i = a.intersection(b);
    float smaller = std::min(a.width * a.height, b.width * b.height);
    return smaller > 0 ? i.width * i.height / smaller : 0;
}

// The guide lies on one of `rs`: a hand's tip, a circle's middle inside (a hand a little
// around); an arrow over a good part of it.
bool liesOn(const ShownGuide& g, const std::vector<Rect>& rs) {
    const engine::Point p = stagePoint(*g.o);
    const Rect b = g.o->getBounds(nullptr);
    for (const auto& r : rs) {
        switch (g.kind) {
            case ShownGuide::Kind::Hand:
                if (grown(r, LookChecks::HAND_REACH).contains(p)) return true;
                break;
            case ShownGuide::Kind::Circle:
                if (r.contains(p)) return true;
                break;
            case ShownGuide::Kind::Arrow:
                if (share(b, r) >= LookChecks::ARROW_SHARE) return true;
                break;
        }
    }
    return false;
}

}  // namespace

// Returns the first fault found with the guides on screen, as "step action: text", or an empty
// string when they fit or cannot be judged yet. Each guide must lie on something the action takes
// or works on; and where a touch has to begin on an object, at least one hand or arrow must lie on
// such an object.
std::string LookChecks::guideFault(CookObj& cook) {
    RecipeStep* scene = cook.state() == CookObj::State::Running ? cook.nowScene() : nullptr;
    if (!scene) return "";
    std::vector<ShownGuide> onScreen;
    auto see = [&](const char* what, const DisplayObject* o, ShownGuide::Kind k) {
        if (shown(o)) onScreen.push_back({what, o, k});
    };
    using K = ShownGuide::Kind;
    see("the tap hand", cook.touchGuide(), K::Hand);
    see("the drag hand", cook.dragGuide(), K::Hand);
    see("the press hand", cook.pressGuide(), K::Hand);
    see("the straight arrow", cook.dirGuide(), K::Arrow);
    see("the double arrow", cook.shakeGuide(), K::Arrow);
    see("the circular arrow", cook.rotGuide(), K::Circle);
    std::vector<Rect> place;
    bool anywhere = false;
    std::string act = "-";
    if (auto* board = dynamic_cast<cut::CuttingBoardStep*>(scene); board && board->stage()) {
        see("the board's tap hand", cut::CutTemplete::touchGuide, K::Hand);
        see("the board's arrow", cut::CutTemplete::dirArrow, K::Arrow);
        see("the board's double arrow", cut::CutTemplete::shakeArrow, K::Arrow);
        auto* food = dynamic_cast<cut::CutIngredient*>(
            board->stage()->ingredient(board->stage()->nowType()));
        // Between cuts, or while the food moves in or out, it takes no touch, so the guides are
        // not held against it.
        if (!food || !food->listening() || food->done()) return "";
        anywhere = food->listensToStage();
        add(place, food);
        add(place, board->stage()->board());
        act = std::to_string(board->stage()->nowType());
    } else if (auto* kit = dynamic_cast<kit::KitStep*>(scene)) {
        place = placeOf(*kit);
        anywhere = kit::StageInput::listeningFor(*kit);
        act = kit->nowAct().empty() ? "-" : kit->nowAct();
    }
    if (onScreen.empty()) return "";
    std::vector<Rect> takes;
    grips(*scene, *scene, takes);
    // Nothing takes a touch yet (the action is still arming), or a touch anywhere works on a
    // place the action does not name: nothing to hold the guides against.
    if (takes.empty() && (!anywhere || place.empty())) return "";
    // A guide may point at the thing to grab or at the place worked on, such as an arrow over the
    // pan while the spoon is what takes the touch.
    std::vector<Rect> either = takes;
    either.insert(either.end(), place.begin(), place.end());
    const std::string where =
        ": what takes the touch " + rects(takes) + ", worked on " + rects(place);
    const std::string key = scene->stepName() + " " + act + ": ";
    for (const auto& g : onScreen) {
        if (!liesOn(g, either)) {
            auto p = stagePoint(*g.o);
            return key + std::string(g.what) + " at (" + std::to_string(int(p.x)) + "," +
                   std::to_string(int(p.y)) + ") lies on nothing the action moves or works on" +
                   where;
        }
    }
    // Where the touch must begin on something, a hand or an arrow shows it.
    if (anywhere || takes.empty()) return "";
    bool pointing = false, onGrip = false;
    for (const auto& g : onScreen) {
        // A circle shows the motion and not where to begin, so it neither satisfies nor triggers
        // this test: a circle alone passes.
        if (g.kind == K::Circle) continue;
        pointing = true;
        onGrip = onGrip || liesOn(g, takes);
    }
    if (pointing && !onGrip) {
        std::string guides;
        for (const auto& g : onScreen) {
            auto p = stagePoint(*g.o);
            guides += std::string(guides.empty() ? "" : ", ") + g.what + " at (" +
                      std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + ")";
        }
        return key + "no hand or arrow lies on what takes the touch (" + guides + ")" + where;
    }
    return "";
}

// Meant for the moment a gesture starts, while the guides that led to it are still shown. Without
// a running action there is nothing to file a fault under.
void LookChecks::checkGuides(CookObj& cook) {
    if (!_now) return;
    const std::string f = guideFault(cook);
    if (f.empty()) return;
    // "K_6 42: the straight arrow ..." is filed under the action the checks follow.
    const size_t colon = f.find(": ");
    // The text has a second ": " further on, before the list of rectangles, so the cut is made at
    // the first one. failure() then adds its own step and action in front.
    failure("guide", colon == std::string::npos ? f : f.substr(colon + 2));
}

}  // namespace game::cook
