#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Sprite.h"

namespace game::cook {

class CookObj;

// One step scene of a dish, as the controller sees it. Built empty with its registry at the
// start of every dish; init() draws and starts it, destroy() tears it down and may be called
// twice (the controller's next step and its tear-down).
//
// The rules every step keeps:
//  - everything it schedules goes through later() (or is tied to its token()), so destroy()
//    cancels all of it: nothing of a step runs after it is torn down;
//  - it ends by calling end() after its last action: CookObj::clearScene 0.5 s later, or
//    CookObj::nextScene for the few steps that skip the clear effect;
//  - tools report through act(code, value); the step's current action decides what a code means.
class RecipeStep : public engine::display::Sprite {
  public:
    static constexpr double FIRST_ACT_DELAY = 0.5;
    static constexpr double NEXT_ACT_DELAY = 0.5;
    static constexpr double END_DELAY = 0.5;

    enum class Ending { ClearScene, NextScene };

    RecipeStep(CookObj& cookObj, std::string name);
    ~RecipeStep() override;

    const std::string& stepName() const { return _stepName; }
    // The controller calls these.
    virtual void init();
    virtual void destroy();
    bool running() const { return _running; }

    // The step's callback for its tools: a code (default 0) and a value (default 0).
    virtual void act(int code = 0, double value = 0) {
        (void)code;
        (void)value;
    }

    // What of the scene may join the table's picture while it keeps still: `fixed`, and in
    // `covered` pieces wholly hidden under another (the piece, the one over it), left out while
    // that one is in the picture, or, when that one is not of `fixed` (drawn live over it,
    // opaque), while the picture shows. Added to lists the caller empties and reuses.
    using PieceList = std::vector<engine::display::DisplayObject*>;
    using CoverList =
        std::vector<std::pair<engine::display::DisplayObject*, engine::display::DisplayObject*>>;
    virtual void stillPieces(PieceList& fixed, CoverList& covered) const {
        (void)fixed;
        (void)covered;
    }

    // How the step ends (most: clearScene).
    Ending ending() const { return _ending; }

  protected:
    // Runs the next action of _actArr, or ends the step when none is left.
    virtual void nextAct();
    // Arms one action (the step's own scene code).
    virtual void startAct(const std::string& action) { (void)action; }
    // Draws the scene; called by init() before the first action is scheduled.
    virtual void drawScene() {}
    // Ends the step: schedules clearScene (or nextScene) after `delay`.
    void end(double delay = END_DELAY);
    // A delayed call owned by this step: cancelled by destroy().
    uint64_t later(double delay, std::function<void()> fn, std::string key = {});
    void setEnding(Ending e) { _ending = e; }
    void setFirstActDelay(double d) { _firstActDelay = d; }

    CookObj& _cookObj;
    std::deque<std::string> _actArr;
    std::string _nowAct;

  private:
    std::string _stepName;
    Ending _ending = Ending::ClearScene;
    double _firstActDelay = FIRST_ACT_DELAY;
    bool _running = false;
    bool _ended = false;
};

}  // namespace game::cook
