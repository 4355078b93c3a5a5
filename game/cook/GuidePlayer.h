#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geom.h"
#include "engine/display/Touch.h"

namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace engine::display

namespace engine::render {
class Renderer;
}

namespace game {
class Game;
}

namespace game::cook {

class CookObj;
class LookChecks;
namespace cut {
struct CutGuides;
}

// A player that cooks by following the guides. Each frame it looks only at what the cooking
// screen shows (the visible hands, arrows and touchable buttons) and performs the gesture they
// ask for: a tap on the tap hand, a drag along the drag hand's stroke, a swipe along the
// straight arrow, a shake along the double arrow, circles around the circular arrow, a long
// press on the press hand, or a tap on a button; where a kit action publishes a hint (a hold, a
// stroke along a line) it performs that. It knows no step by name.
//
// A step it cannot finish within STEP_LIMIT seconds of game time fails the run, naming it.
class GuidePlayer {
  public:
    static constexpr double STEP_LIMIT = 120;
    using Inject = std::function<void(engine::display::TouchPhase, float x, float y)>;
    // Called once when the run fails (why) or, with --cook, when the dish is done and the shop
    // interior is shown again (empty text).
    using Done = std::function<void(bool ok, const std::string& why)>;

    // `game` answers the root once it exists (null before).
    GuidePlayer(std::function<Game*()> game, Inject inject, Done done, bool quitAfterDish);

    // Where to tap to close an ad that covers the game now (nothing: none covers it). A
    // player closes an interstitial before going on.
    using AdCover = std::function<std::optional<engine::Point>()>;
    void setAdCover(AdCover cover) { _adCover = std::move(cover); }

    // Off: only what is drawn leads it, not the gestures actions publish beside their guides
    // (tests of the guides themselves).
    void setHints(bool on) { _hints = on; }

    // Once per frame, after the frame's logic.
    void update();

    // Looks at what each action did to the picture as it plays (LookChecks; on a GL renderer).
    LookChecks& watchLooks(engine::render::Renderer& renderer);
    const std::shared_ptr<LookChecks>& looks() const { return _looks; }

    // What it did, for tests ("tap 240 560", "drag ...").
    const std::vector<std::string>& log() const { return _log; }
    bool finished() const { return _finished; }

  private:
    struct Touch {
        engine::display::TouchPhase phase;
        float x, y;
    };
    CookObj* cookObj() const;
    // Plans a gesture from what is shown; false when nothing asks for one.
    bool plan(CookObj& cook);
    // What the progress bar shows now (its counts), to see whether a gesture did anything.
    std::vector<int> progress() const;
    // The cutting board's own guides (its cut lines, blade arrows, tap hand and hints).
    bool planCut(CookObj& cook);
    bool planCutGuides(const cut::CutGuides& g);
    // A lid swung by a move anywhere on the stage (its straight arrow over nothing to touch).
    bool planLidSwing(CookObj& cook);
    // The gesture the running kit action publishes where its guide cannot say enough (hold a
    // machine button, stroke along a line, keep a stroke going).
    bool planHint(CookObj& cook);
    void planTap(engine::Point p);
    void planDrag(engine::Point from, engine::Point to, int frames);
    void planPath(const std::vector<engine::Point>& points);
    // A player touches only what nothing lies over: true when a popup, a cover or an ad over
    // the cooking screen would take a touch-down at `p`.
    bool covered(CookObj& cook, engine::Point p) const;
    // Drops the gesture under way when what it would touch is covered (the game lets go of a
    // finger that a cover cuts off); true when it did.
    bool dropCovered();
    void fail(const std::string& why);
    void finish();

    std::function<Game*()> _game;
    Inject _inject;
    Done _done;
    AdCover _adCover;
    bool _quitAfterDish;
    std::deque<Touch> _queue;
    bool _onCook = false;  // the queued gesture is one on the cooking screen
    bool _hints = true;
    int _cooldown = 0;
    int64_t _frame = 0;
    std::string _step;
    int64_t _stepStart = 0;
    int64_t _waitStart = 0;
    bool _sawCooking = false;
    bool _sawReward = false;
    bool _finished = false;
    int _circlePhase = 0;
    // The last gesture a guide asked for, done again while it keeps moving the bar after its
    // guide went away (a stir, a roll, a rub go on after the first move hides the arrow).
    std::function<void()> _again;
    std::vector<int> _progressAtGesture;
    int _repeats = 0;
    int _idleRepeats = 0;
    engine::Point _cutDir{-1, 0};  // the last stroke direction of a lying cut line
    std::vector<Touch> _lastCut;   // the last gesture on the cutting board
    std::vector<std::string> _log;
    std::shared_ptr<LookChecks> _looks;
};

}  // namespace game::cook
