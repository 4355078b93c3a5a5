#include "game/cook/GuidePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Button.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "game/Game.h"
#include "game/cook/CookObj.h"
#include "game/cook/LookChecks.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/RecipeStep.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/cut/CuttingBoardStep.h"
#include "game/cook/kit/GestureHint.h"
#include "game/cook/kit/KitAction.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/StageInput.h"
#include "game/cook/menu/MenuObj.h"
#include "game/screens/InCook.h"

namespace game::cook {

using engine::Point;
using engine::display::DisplayObject;
using engine::display::TouchPhase;

namespace {
constexpr int FPS = 60;
constexpr int COOLDOWN = 12;           // frames to let the scene answer a gesture
constexpr float DRAG_LENGTH = 160;     // the drag hand's stroke
constexpr float SWIPE_LENGTH = 120;    // across the straight arrow
constexpr float SHAKE_AMPLITUDE = 60;  // each side of the double arrow
constexpr float CIRCLE_RADIUS = 80;
constexpr int PRESS_FRAMES = 90;
constexpr int MAX_REPEATS = 600;
constexpr int MAX_IDLE_REPEATS = 3;
constexpr double SCREEN_LIMIT = 300;  // seconds for the cooking screen to open (--cook)

// Shown on the stage: it and every parent visible and not transparent.
bool shown(const DisplayObject* o) {
    if (!o || !o->isOnStage()) return false;
    for (; o; o = o->parent()) {
        if (!o->visible() || o->alpha() <= 0) return false;
    }
    return true;
}

Point global(const DisplayObject& o) {
    return o.parent() ? o.parent()->localToGlobal({o.x(), o.y()}) : Point{o.x(), o.y()};
}

// The rotation of an object on the stage, in radians.
double globalRotation(const DisplayObject& o) {
    double r = 0;
    for (const DisplayObject* p = &o; p; p = p->parent()) r += p->rotation();
    return r;
}

// Buttons and choice cards that take a tap now, in display order.
void findButtons(DisplayObject& o, std::vector<DisplayObject*>& out) {
    if (!o.visible() || !o.touchable() || o.alpha() <= 0) return;
    if (auto* b = dynamic_cast<engine::display::Button*>(&o)) {
        if (b->enabled()) out.push_back(b);
        return;
    }
    if (auto* card = dynamic_cast<MenuObj*>(&o)) {
        if (card->answering()) out.push_back(card);
        return;
    }
    if (auto* c = dynamic_cast<engine::display::DisplayObjectContainer*>(&o)) {
        for (int i = 0; i < c->numChildren(); ++i) findButtons(*c->getChildAt(i), out);
    }
}

std::string at(Point p) {
    return std::to_string(static_cast<int>(std::lround(p.x))) + " " +
           std::to_string(static_cast<int>(std::lround(p.y)));
}
}  // namespace

GuidePlayer::GuidePlayer(std::function<Game*()> game, Inject inject, Done done, bool quitAfterDish)
    : _game(game),
      _inject(std::move(inject)),
      _done(std::move(done)),
      _quitAfterDish(quitAfterDish) {}

CookObj* GuidePlayer::cookObj() const {
    Game* game = _game ? _game() : nullptr;
    if (!game) return nullptr;
    auto* screen = dynamic_cast<screens::InCook*>(game->screen("cook"));
    if (!screen || !screen->visible()) return nullptr;
    return screen->cookObj();
}

void GuidePlayer::update() {
    if (_finished) return;
    ++_frame;
    if (_looks) _looks->update(cookObj());
    // A gesture under way goes on to its release, one touch a frame.
    if (dropCovered()) return;
    if (!_queue.empty()) {
        Touch t = _queue.front();
        _queue.pop_front();
        // What the player reads as it starts a gesture must lie on what the gesture works.
        if (_looks && _onCook && t.phase == TouchPhase::Began)
            if (CookObj* cook = cookObj()) _looks->checkGuides(*cook);
        _inject(t.phase, t.x, t.y);
        if (_queue.empty()) _cooldown = COOLDOWN;
        return;
    }
    if (_cooldown > 0) {
        --_cooldown;
        return;
    }
    if (_adCover) {
        if (auto close = _adCover()) {
            _log.push_back("close ad " + at(*close));
            planTap(*close);
            _onCook = false;
            return;
        }
    }
    CookObj* cook = cookObj();
    if (!cook) {
        Game* game = _game ? _game() : nullptr;
        if (_sawReward && _quitAfterDish && game && game->nowScreen() == "Game")
            finish();
        else if (_quitAfterDish && !_sawCooking && _frame > SCREEN_LIMIT * FPS)
            fail("the cooking screen never opened");
        return;
    }
    _sawCooking = true;
    if (cook->rewardPaid()) _sawReward = true;
    if (cook->state() != CookObj::State::Running || !cook->nowScene()) {
        _step.clear();
        return;
    }
    const std::string& name = cook->nowScene()->stepName();
    if (name != _step) {
        _step = name;
        _stepStart = _frame;
        _circlePhase = 0;
        _again = nullptr;
        _repeats = 0;
    }
    if (_frame - _stepStart > STEP_LIMIT * FPS) {
        fail("step " + _step + " was not finished within " +
             std::to_string(static_cast<int>(STEP_LIMIT)) + " s");
        return;
    }
    if (plan(*cook)) {
        _onCook = true;
        _progressAtGesture = progress();
        _repeats = 0;
        _idleRepeats = 0;
        return;
    }
    // Nothing shown: go on with the last gesture while it still moves the bar (a few tries
    // without progress are allowed: circles change their size between tries).
    if (progress() != _progressAtGesture) _idleRepeats = 0;
    if (_again && _idleRepeats < MAX_IDLE_REPEATS && _repeats < MAX_REPEATS) {
        ++_repeats;
        ++_idleRepeats;
        _progressAtGesture = progress();
        _log.push_back("again");
        _again();
        _onCook = true;
    } else {
        _again = nullptr;
    }
}

std::vector<int> GuidePlayer::progress() const {
    auto bar = ProgressObj::current();
    if (!bar) return {};
    return {bar->total(), bar->count(), bar->drawn(), bar->scoreTotal(), bar->done()};
}

bool GuidePlayer::plan(CookObj& cook) {
    if (planCut(cook)) return true;
    if (planHint(cook)) return true;
    if (auto* h = cook.pressGuide(); shown(h)) {
        Point p = global(*h);
        _log.push_back("press " + at(p));
        _again = [this, p] {
            _queue.push_back({TouchPhase::Began, p.x, p.y});
            for (int i = 0; i < PRESS_FRAMES; ++i) _queue.push_back({TouchPhase::Moved, p.x, p.y});
            _queue.push_back({TouchPhase::Ended, p.x, p.y});
        };
        _again();
        return true;
    }
    if (auto* h = cook.dragGuide(); shown(h)) {
        Point p = global(*h);
        double a = globalRotation(*h);
        Point to{static_cast<float>(p.x + DRAG_LENGTH * std::cos(a)),
                 static_cast<float>(p.y + DRAG_LENGTH * std::sin(a))};
        _log.push_back("drag " + at(p) + " " + at(to));
        _again = [this, p, to] { planDrag(p, to, 24); };
        _again();
        return true;
    }
    if (auto* h = cook.touchGuide(); shown(h)) {
        Point p = global(*h);
        _log.push_back("tap " + at(p));
        _again = [this, p] { planTap(p); };
        _again();
        return true;
    }
    if (planLidSwing(cook)) return true;
    if (auto* a = cook.dirGuide(); shown(a)) {
        // The straight arrow points down at 0 degrees and turns clockwise.
        Point c = global(*a);
        double r = globalRotation(*a);
        float dx = static_cast<float>(-std::sin(r)), dy = static_cast<float>(std::cos(r));
        Point from{c.x - dx * SWIPE_LENGTH / 2, c.y - dy * SWIPE_LENGTH / 2};
        Point to{c.x + dx * SWIPE_LENGTH / 2, c.y + dy * SWIPE_LENGTH / 2};
        _log.push_back("swipe " + at(from) + " " + at(to));
        _again = [this, from, to] { planDrag(from, to, 10); };
        _again();
        return true;
    }
    if (auto* a = cook.shakeGuide(); shown(a)) {
        // The double arrow shakes side to side at 0 degrees, up and down at 90.
        Point c = global(*a);
        double r = globalRotation(*a);
        float dx = static_cast<float>(std::cos(r)), dy = static_cast<float>(std::sin(r));
        std::vector<Point> path{c};
        float from = 0;
        for (int i = 0; i < 8; ++i) {
            float to = (i % 2 == 0 ? 1.f : -1.f) * SHAKE_AMPLITUDE;
            for (int k = 1; k <= 4; ++k) {
                float f = from + (to - from) * static_cast<float>(k) / 4.f;
                path.push_back({c.x + dx * f, c.y + dy * f});
            }
            from = to;
        }
        _log.push_back("shake " + at(c));
        _again = [this, path] { planPath(path); };
        _again();
        return true;
    }
    if (auto* a = cook.rotGuide(); shown(a)) {
        Point c = global(*a);
        _log.push_back("circle " + at(c));
        // Circles of growing size: a stir stays in the bowl, a rub covers the area.
        _again = [this, c] {
            static constexpr double RADII[] = {CIRCLE_RADIUS, CIRCLE_RADIUS - 30,
                                               CIRCLE_RADIUS + 30};
            const double radius = RADII[(_circlePhase / 32) % 3];
            std::vector<Point> path;
            for (int i = 0; i <= 32; ++i) {
                double t = 2 * 3.14159265358979323846 * (i + _circlePhase) / 32.0;
                path.push_back({static_cast<float>(c.x + radius * std::cos(t)),
                                static_cast<float>(c.y + radius * std::sin(t))});
            }
            _circlePhase += 32;
            planPath(path);
        };
        _again();
        return true;
    }
    // No guide: a touchable button or card of the scene (the back button is never the way on).
    std::vector<DisplayObject*> buttons;
    findButtons(cook, buttons);
    for (auto* b : buttons) {
        if (b == cook.backBtn()) continue;
        auto r = b->getBounds(nullptr);
        Point p{r.x + r.width / 2, r.y + r.height / 2};
        _log.push_back("button " + at(p));
        planTap(p);
        return true;
    }
    return false;
}

// A hinged lid swings by a move anywhere on the stage: the straight arrow with nothing of the
// cooking screen to touch where its stroke would begin, nor under the arrow. The stroke goes
// across the arrow its way, in moves each past a swing's threshold on every axis the arrow
// leans along (a steep diagonal needs fewer, longer moves), and starts at the arrow itself
// when the back button lies at its tail.
bool GuidePlayer::planLidSwing(CookObj& cook) {
    static constexpr float LEAN = 0.2f;      // a smaller share of an axis is no lean
    static constexpr float PAST_EDGE = 7.f;  // px each move goes along a leaning axis
    auto* a = cook.dirGuide();
    auto* stage = cook.stage();
    if (!shown(a) || !stage) return false;
    Point c = global(*a);
    double r = globalRotation(*a);
    float dx = static_cast<float>(-std::sin(r)), dy = static_cast<float>(std::cos(r));
    Point from{c.x - dx * SWIPE_LENGTH / 2, c.y - dy * SWIPE_LENGTH / 2};
    Point to{c.x + dx * SWIPE_LENGTH / 2, c.y + dy * SWIPE_LENGTH / 2};
    for (Point p : {from, c}) {
        for (DisplayObject* o = stage->hitTest(p); o; o = o->parent())
            if (o == &cook) return false;
    }
    if (auto* back = cook.backBtn();
        back && back->visible() && back->getBounds(nullptr).contains(from.x, from.y))
        from = c;
    float lean = 1;
    for (float v : {std::abs(dx), std::abs(dy)})
        if (v > LEAN) lean = std::min(lean, v);
    float length = std::hypot(to.x - from.x, to.y - from.y);
    int moves = std::clamp(static_cast<int>(length * lean / PAST_EDGE), 2, 10);
    _log.push_back("swing " + at(from) + " " + at(to));
    _again = [this, from, to, moves] { planDrag(from, to, moves); };
    _again();
    return true;
}

bool GuidePlayer::planHint(CookObj& cook) {
    if (!_hints) return false;
    auto* step = dynamic_cast<kit::KitStep*>(cook.nowScene());
    if (!step) return false;
    auto* hinted = dynamic_cast<const kit::Hinted*>(step->action(step->nowAct()));
    auto hint = hinted ? hinted->hint() : std::nullopt;
    if (!hint || hint->path.empty()) return false;
    _log.push_back("hint " + at(hint->path.front()) + " " + at(hint->path.back()) + " hold " +
                   std::to_string(hint->holdFrames));
    _again = nullptr;
    planPath(hint->path);
    Touch up = _queue.back();
    _queue.pop_back();
    for (int i = 0; i < hint->holdFrames; ++i) _queue.push_back({TouchPhase::Moved, up.x, up.y});
    _queue.push_back(up);
    return true;
}

void GuidePlayer::planTap(Point p) {
    _queue.push_back({TouchPhase::Began, p.x, p.y});
    _queue.push_back({TouchPhase::Ended, p.x, p.y});
}

void GuidePlayer::planDrag(Point from, Point to, int frames) {
    _queue.push_back({TouchPhase::Began, from.x, from.y});
    for (int i = 1; i <= frames; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(frames);
        _queue.push_back(
            {TouchPhase::Moved, from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
    _queue.push_back({TouchPhase::Ended, to.x, to.y});
}

void GuidePlayer::planPath(const std::vector<Point>& points) {
    if (points.empty()) return;
    _queue.push_back({TouchPhase::Began, points.front().x, points.front().y});
    for (size_t i = 1; i < points.size(); ++i)
        _queue.push_back({TouchPhase::Moved, points[i].x, points[i].y});
    _queue.push_back({TouchPhase::Ended, points.back().x, points.back().y});
}

LookChecks& GuidePlayer::watchLooks(engine::render::Renderer& renderer) {
    if (!_looks) _looks = std::make_shared<LookChecks>(renderer);
    return *_looks;
}

bool GuidePlayer::covered(CookObj& cook, Point p) const {
    auto* stage = cook.stage();
    if (!stage) return true;
    DisplayObject* hit = stage->hitTest(stage->globalToLocal(p));
    return hit && !kit::StageInput::counts(hit, cook);
}

bool GuidePlayer::dropCovered() {
    if (_queue.empty() || !_onCook) return false;
    CookObj* cook = cookObj();
    bool drop = !cook || (_adCover && _adCover());
    if (!drop && _queue.front().phase == TouchPhase::Began)
        drop = covered(*cook, {_queue.front().x, _queue.front().y});
    if (!drop) return false;
    _log.push_back("covered");
    _queue.clear();
    _cooldown = COOLDOWN;
    return true;
}

void GuidePlayer::fail(const std::string& why) {
    if (_finished) return;
    _finished = true;
    if (_looks) _looks->finish();
    _queue.clear();
    if (_done) _done(false, why);
}

void GuidePlayer::finish() {
    if (_finished) return;
    _finished = true;
    if (_looks) _looks->finish();
    if (_done) _done(true, "");
}

// ---- The cutting board ----------------------------------------------------------------------
// A cutting-board step draws its own guides: the cut lines, the blade arrows and a tap hand of
// its own, and a hint where a guide cannot say enough (a tool to grab, an area to cover). The
// stroke along a cut line goes along the line's axis, through its middle, in the arrow's
// direction (down for an upright line without an arrow).

namespace {
constexpr float CUT_REACH = 90;    // each side of a cut line's middle
constexpr float CUT_STEP = 10;     // per move: above the 5 px a cut needs
constexpr float PEEL_COLUMN = 28;  // between two peel strokes
constexpr double DEG = 3.14159265358979323846 / 180;

Point arrowDir(const cut::CutGuides::Mark& m) {
    return {static_cast<float>(-std::sin(m.deg * DEG)), static_cast<float>(std::cos(m.deg * DEG))};
}
std::vector<float> numbers(const std::string& s) {
    std::vector<float> out;
    size_t i = s.find(' ');
    while (i != std::string::npos) {
        size_t j = s.find(' ', i + 1);
        out.push_back(std::stof(s.substr(i + 1, j == std::string::npos ? j : j - i - 1)));
        i = j;
    }
    return out;
}
}  // namespace

bool GuidePlayer::planCut(CookObj& cook) {
    auto* step = dynamic_cast<cut::CuttingBoardStep*>(cook.nowScene());
    if (!step || !step->stage()) return false;
    cut::CutGuides g = step->stage()->guides();
    if (planCutGuides(g)) {
        _lastCut.assign(_queue.begin(), _queue.end());
    } else if (g.working && !_lastCut.empty()) {
        // A food that hides its guide after the first of several like actions (taps, swipes,
        // twists) asks for the same again.
        _log.push_back("again");
        _queue.assign(_lastCut.begin(), _lastCut.end());
    }
    return true;
}

bool GuidePlayer::planCutGuides(const cut::CutGuides& g) {
    if (!g.hint.empty()) {
        std::string verb = g.hint.substr(0, g.hint.find(' '));
        std::vector<float> n = numbers(g.hint);
        if (verb == "tap" && n.size() >= 2) {
            _log.push_back("tap " + at({n[0], n[1]}));
            planTap({n[0], n[1]});
            return true;
        }
        if (verb == "saw" && n.size() >= 2) {
            // Up and down on the knife, 60 counted moves in one touch.
            std::vector<Point> path{{n[0], n[1]}};
            for (int i = 1; i <= 60; ++i) path.push_back({n[0], n[1] + (i % 2 ? 8.f : -8.f)});
            _log.push_back("saw " + at({n[0], n[1]}));
            planPath(path);
            return true;
        }
        if ((verb == "peel" || verb == "rub") && n.size() >= 6) {
            // From the tool over the area, column by column: up without pressing, then down.
            Point tool{n[0], n[1]};
            float x0 = n[2], y0 = n[3], w = n[4], h = n[5];
            std::vector<Point> path{tool};
            for (float x = x0 + 10; x <= x0 + w - 10 + 0.5f; x += PEEL_COLUMN) {
                path.push_back({x, y0 - 10});
                for (float y = y0; y <= y0 + h + 10; y += CUT_STEP) path.push_back({x, y});
            }
            _log.push_back(verb + " " + at(tool));
            planPath(path);
            return true;
        }
    }
    if (g.tapHand) {
        Point p{g.tapHand->x, g.tapHand->y};
        _log.push_back("tap " + at(p));
        planTap(p);
        return true;
    }
    if (g.rotArrow) {
        Point c{g.rotArrow->x, g.rotArrow->y};
        std::vector<Point> path;
        for (int i = 0; i <= 24; ++i) {
            double t = 2 * 3.14159265358979323846 * i / 24.0;
            path.push_back({static_cast<float>(c.x + 40 * std::cos(t) + 3),
                            static_cast<float>(c.y + 40 * std::sin(t) + 3)});
        }
        _log.push_back("turn " + at(c));
        planPath(path);
        return true;
    }
    if (g.line || g.lineB) {
        // The upright line's axis is its rotation's "down"; the second line lies along x.
        struct Axis {
            Point c, a;
        };
        std::vector<Axis> lines;
        if (g.line) lines.push_back({{g.line->x, g.line->y}, arrowDir(*g.line)});
        if (g.lineB) {
            double r = g.lineB->deg * DEG;
            lines.push_back({{g.lineB->x, g.lineB->y},
                             {static_cast<float>(std::cos(r)), static_cast<float>(std::sin(r))}});
        }
        Axis pick = lines.front();
        Point d{0, 1};
        if (g.dirArrow) {
            d = arrowDir(*g.dirArrow);
            float best = -1;
            for (const auto& l : lines) {
                float dot = std::fabs(l.a.x * d.x + l.a.y * d.y);
                if (dot > best) best = dot, pick = l;
            }
            if (std::fabs(pick.a.x) > 0.7f) _cutDir = d;
        } else if (std::fabs(pick.a.x) > 0.7f) {
            d = _cutDir;
        }
        float s = pick.a.x * d.x + pick.a.y * d.y < 0 ? -1.f : 1.f;
        Point dir{pick.a.x * s, pick.a.y * s};
        Point from{pick.c.x - dir.x * CUT_REACH, pick.c.y - dir.y * CUT_REACH};
        Point to{pick.c.x + dir.x * CUT_REACH, pick.c.y + dir.y * CUT_REACH};
        _log.push_back("cut " + at(from) + " " + at(to));
        planDrag(from, to, static_cast<int>(2 * CUT_REACH / CUT_STEP));
        return true;
    }
    if (g.shakeArrow) {
        Point c{g.shakeArrow->x, g.shakeArrow->y};
        double r = g.shakeArrow->deg * DEG;
        float dx = static_cast<float>(std::cos(r)), dy = static_cast<float>(std::sin(r));
        std::vector<Point> path{c};
        float from = 0;
        for (int i = 0; i < 8; ++i) {
            float to = (i % 2 == 0 ? 1.f : -1.f) * 60;
            for (int k = 1; k <= 4; ++k) {
                float f = from + (to - from) * static_cast<float>(k) / 4.f;
                path.push_back({c.x + dx * f, c.y + dy * f});
            }
            from = to;
        }
        _log.push_back("shake " + at(c));
        planPath(path);
        return true;
    }
    if (g.dirArrow) {
        Point c{g.dirArrow->x, g.dirArrow->y};
        Point d = arrowDir(*g.dirArrow);
        Point from{c.x - d.x * 60, c.y - d.y * 60}, to{c.x + d.x * 60, c.y + d.y * 60};
        _log.push_back("swipe " + at(from) + " " + at(to));
        planDrag(from, to, 10);
        return true;
    }
    return false;
}

}  // namespace game::cook
