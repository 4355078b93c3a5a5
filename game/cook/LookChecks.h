#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geom.h"

namespace engine::display {
class DisplayObject;
class RenderTexture;
}  // namespace engine::display

namespace engine::render {
class Renderer;
}

namespace game::cook {

class CookObj;
class RecipeStep;
namespace cut {
class CutTemplete;
}

// What each action of a step did to the picture, seen as the guide-following player cooks
// (on a GL renderer: the step scene alone is drawn into a picture of its own, so neither the
// heroine's idle moves nor the bubble count). At the end of each action:
//  - contents: an action that adds to or changes a vessel's contents (a drag-in onto it, a
//    pour, a sprinkle, an egg, a stir, a paint) changed pixels inside the vessel's bounds
//    (the whole scene where the step names no vessel);
//  - tool gone: nothing of the action's tool is still shown (on a cutting board, nothing of
//    its knife, peeler, sponge, pliers or blade once its last food is done);
//  - cover: nothing of the step is drawn over the progress bar or the heroine's face; while
//    the action runs (looked at now and then) a tool at work may cross their edges, but not
//    hide a quarter of the bar (a sixteenth of her face); at its end not a tenth (a fortieth);
//  - tool over: the action's tool itself (a stirring tool at rest at its place, a held tool
//    at work, a carried tool at work where it lands, a hinged lid and its lever) lies over
//    neither, beyond a few px of an edge; nor, at a drag-in's end, what it placed.
// While a stirring tool stands at its place it is checked too: drawn over its vessel, and its
// picture's tip at its pivot (nothing of it hangs below).
// On a cutting board, each counted cut is looked at once it has settled (its pieces fallen),
// or just before the next cut: what the board's stage draws of the food and its pieces (the
// board, tools, guides and the squash left out) differs from before that cut. A food counted
// in many small units (rubs, peeled cells, a twist) is judged a quarter of its bar at a time,
// each quarter against the food as it came, and shows on a tenth of the food at least.
//
// At each gesture's start (the guide-following player's touch-down) the guides shown are
// checked too: every hand and arrow lies on what the running action moves (a held tool, an
// item, a button: what takes the touch) or on the place it works on (the vessel, the food, the
// pieces being pushed); where the touch must begin on something, a hand or straight or double
// arrow lies on it. The circular arrow lies over what is stirred, its tool beside it.
//
// A failure names the step and the action: "I_5 milk: contents ...".
class LookChecks {
  public:
    // What is wrong with the guides shown now ("K_6 -: the straight arrow ..."; empty:
    // nothing). Needs no renderer: it reads the bounds of what is shown.
    static std::string guideFault(CookObj& cook);
    // px around a target a hand's fingertip may stand (the drag-in hand stands below and left
    // of the item it takes, toward the vessel)
    static constexpr float HAND_REACH = 32;
    static constexpr float ARROW_SHARE = 0.15f;  // of the smaller that an arrow must overlap

    static constexpr int COVER_EVERY = 30;   // frames between cover checks in an action
    static constexpr int MIN_CHANGED = 150;  // px a change of contents shows at least
    // Of the bar or the face, the share that may be covered at an action's end (an edge
    // crossed), and while a tool is at work.
    static constexpr int REST_COVER_SHARE = 10;
    static constexpr int WORKING_COVER_SHARE = 4;
    // Her face (the zone of her head) counts for more: a fortieth, and a sixteenth at work.
    static constexpr int FACE_SHARE_FACTOR = 4;
    // px of the action's tool itself that may lie over the bar or her face, at rest or at work
    // (the end of a handle touching the bar's edge)
    static constexpr int TOOL_COVER_PX = 64;
    static constexpr float TIP_REACH = 30;       // px a tool's picture may reach below its pivot
    static constexpr float HIDDEN_SHARE = 0.3f;  // of a stirring tool that may lie under others
    static constexpr int CUT_SETTLE = 30;        // frames a counted cut is given to show
    static constexpr int MANY_UNITS = 20;        // a bar of more units is judged by quarters
    static constexpr int CUT_CHANGED = 64;       // px a cut shows at least: a knife mark's worth
    static constexpr int MANY_SHARE = 10;        // of the food a quarter of many units changes

    explicit LookChecks(engine::render::Renderer& renderer);
    ~LookChecks();
    LookChecks(const LookChecks&) = delete;
    LookChecks& operator=(const LookChecks&) = delete;

    // Once per frame, after the frame's logic (the player's update), with the cooking screen's
    // controller (null when it is not shown).
    void update(CookObj* cook);
    // Ends the action under way (the run is over).
    void finish();
    // A gesture starts on the cooking screen: the guides shown are checked (guideFault).
    void checkGuides(CookObj& cook);

    const std::vector<std::string>& failures() const { return _failures; }
    // `o` drawn alone as the stage places it: straight RGBA of the stage, top row first.
    std::vector<uint8_t> picture(engine::display::DisplayObject& o) { return draw(o); }
    // Each action's end, before its checks: (step, action), the frame after the action's last
    // (the next one has only just been armed).
    std::function<void(const std::string& step, const std::string& action)> onActionEnd;
    // A stirring tool has come to its place (before its strokes): (step, action).
    std::function<void(const std::string& step, const std::string& action)> onToolInPlace;
    // A counted cut of a cutting board's food has settled, before its check: (step, what, the
    // food and its pieces as judged), what naming the food and the cut ("CherryObj 1 cut 1/1").
    std::function<void(const std::string& step, const std::string& cut,
                       const std::vector<uint8_t>& food)>
        onCut;

  private:
    struct Action {
        std::string step, name;
        enum class Adds { No, InVessel, InScene } adds = Adds::No;
        engine::Rect vessel{};
        std::weak_ptr<engine::display::DisplayObject> tool;
        // What else the action moves that must keep off the bar and her face but stays shown
        // after it: a carried tool that works where it lands (a ladle), a hinged lid.
        std::weak_ptr<engine::display::DisplayObject> moved;
        bool places = false;  // a drag-in: what it leaves on the target is judged too
        bool stirTool = false;
        bool itemOnly = false;  // what is dragged in is food, not a tool
        bool toolChecked = false;
        engine::Point place{};
        engine::Rect vesselAll{};  // the vessel with its front (how low a tool may reach)
        std::vector<uint8_t> before;
        int frames = 0;
    };
    // One showing of a cutting board's food, cut by cut.
    struct Cut {
        const void* food = nullptr;  // compared, never followed
        std::string name;
        int showing = 0;
        bool armed = false;
        int total = 0, count = 0;
        int pending = -1;  // frames since a cut not yet looked at
        std::vector<uint8_t> start, before, latest;
    };
    void watchCuts(RecipeStep& scene);
    void settleCut(const std::string& step);
    // The cutting board's food and the pieces it gave off, without the board, tools or guides.
    std::vector<uint8_t> drawBoard(cut::CutTemplete& board, engine::display::DisplayObject& food);
    void begin(RecipeStep& scene);
    void end();
    // What must stay in sight: the bar and her face, each with its weight.
    struct Keep {
        std::string what;
        engine::Rect r;
        int factor;
    };
    std::vector<Keep> keeps(CookObj& cook);
    void checkCover(CookObj& cook, RecipeStep& scene, bool working);
    void checkToolCover(const std::vector<Keep>& keep);
    void checkCoverBy(engine::display::DisplayObject& o, const std::vector<Keep>& keep);
    // What a drag-in left over the bar or her face: drawn there now, clear before it.
    void checkPlacedCover(const std::vector<Keep>& keep, const std::vector<uint8_t>& after);
    void checkStirTool(RecipeStep& scene);
    void checkContents(const std::vector<uint8_t>& after);
    void checkToolGone();
    void checkToolGone(engine::display::DisplayObject& tool, const std::string& what);
    static void boardToolsOf(engine::display::DisplayObject& board,
                             std::vector<engine::display::DisplayObject*>& out);
    // The step scene alone, in stage pixels (straight RGBA, top row first).
    std::vector<uint8_t> draw(engine::display::DisplayObject& o, float alpha = 1);
    std::vector<uint8_t> drawAsShown(engine::display::DisplayObject& o);
    void failure(const std::string& check, const std::string& what);

    engine::render::Renderer& _renderer;
    std::unique_ptr<engine::display::RenderTexture> _target;
    std::unique_ptr<Action> _now;
    Cut _cut;
    const void* _cutFood = nullptr;
    int _showings = 0;
    RecipeStep* _scene = nullptr;
    CookObj* _cook = nullptr;
    std::vector<std::string> _failures;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game::cook
