#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Easing.h"
#include "engine/core/Geom.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Touch.h"
#include "engine/render/TextureAtlas.h"
#include "game/cook/Act.h"
#include "game/cook/RecipeStep.h"

namespace game::cook {
class ProgressObj;
}

namespace game::cook::kit {

class KitAction;

// A picture of a kind's scenery: its frame, where its centre stands, the atlas it comes from
// (the tools atlases or the shop's cooking atlas). No frame: the kind leaves it out.
struct Pic {
    enum class Atlas { ToolR, ToolS, Shop };
    std::string frame;
    engine::Point at{};
    Atlas atlas = Atlas::ToolR;
};

// A step scene built from the kit: named actions of the action kinds (or the step's own),
// tool reports routed to the running action, and the helpers the kinds share. A step scene
// states its data in its constructor or drawScene(), registers its actions with addAction()
// and fills _actArr; names without a kit action go to startOwnAct() and their reports to
// ownAct().
//
// Everything an action schedules goes through the step (after(), everyFrame(), listen()), so
// destroy() cancels all of it; tweens are owned by the pictures they move, which the step
// disposes.
class KitStep : public RecipeStep {
  public:
    using TouchFn = std::function<void(const engine::display::Touch&)>;

    KitStep(CookObj& cookObj, std::string name);
    ~KitStep() override;

    void act(int code = 0, double value = 0) override;
    void destroy() override;

    // For the actions.
    CookObj& cook() { return _cookObj; }
    ProgressObj* bar() const;
    // The step's callback as tools hold it: dropped once the step is torn down.
    Act stepAct();
    // The next action, `delay` seconds from now.
    void actionDone(double delay = NEXT_ACT_DELAY);
    uint64_t after(double delay, std::function<void()> fn, std::string key = {});
    // `fn` after a delay in [lo, hi) drawn now from the game's random source (an action draws
    // it when it arms); a step timer like after()'s.
    uint64_t afterRandom(double lo, double hi, std::function<void()> fn);
    // `fn` every `interval` seconds until cancelled, keeping the phase across frames.
    uint64_t every(double interval, std::function<void()> fn);
    // Cancels a call of after() or every() (and zeroes the id).
    static void cancel(uint64_t& id);
    std::deque<std::string>& actions() { return _actArr; }
    const std::string& nowAct() const { return _nowAct; }
    KitAction* action(const std::string& name) const;
    // What the tools the actions bring in are drawn under (null: they come in on top).
    engine::display::DisplayObject* overTools = nullptr;

    // A centred picture of `frame`, untouchable, added to `parent` (default: the step).
    std::shared_ptr<engine::display::Image> picture(
        const std::shared_ptr<engine::render::TextureAtlas>& atlas, const std::string& frame,
        float x, float y, engine::display::DisplayObjectContainer* parent = nullptr);
    // The picture of `p` (null when it has no frame).
    std::shared_ptr<engine::display::Image> picture(
        const Pic& p, engine::display::DisplayObjectContainer* parent = nullptr);
    std::shared_ptr<engine::render::TextureAtlas> atlasOf(Pic::Atlas a);
    // A centred clip of every frame of `prefix`, hidden and untouchable, added to the step (an
    // item the actions offer and carry).
    std::shared_ptr<engine::display::MovieClip> clip(
        const std::shared_ptr<engine::render::TextureAtlas>& atlas, const std::string& prefix);
    // The shop's cooking atlas (tests put the tools atlas in its place).
    virtual std::shared_ptr<engine::render::TextureAtlas> shopAtlas();
    // Places `o` at (x, y) and moves it in from `from` px to the right (negative: the left).
    static void slideIn(engine::display::DisplayObject& o, float x, float y, double seconds = 0.3,
                        engine::core::Ease ease = engine::core::DEFAULT_EASE, float from = 300);
    // Shows `o` and drops it into its place from `height` px above (back-out ease unless told).
    static void dropIn(engine::display::DisplayObject& o, float height = 50, double seconds = 0.2,
                       engine::core::Ease ease = engine::core::Ease::OutBack);
    static void fadeOut(engine::display::DisplayObject& o, double seconds = 0.5, double delay = 0);
    static void sfx(const std::string& soundClass);
    // Touches that began on `o` (every phase), for as long as the step runs.
    void listen(engine::display::DisplayObject& o, TouchFn fn);
    void unlisten(engine::display::DisplayObject& o);
    // A call on every rendered frame while the step runs.
    uint64_t everyFrame(std::function<void()> fn);
    void stopFrame(uint64_t& id);
    // `p` (stage units) lies in the rectangle of `target` on the stage.
    static bool within(const engine::display::DisplayObject& target, engine::Point p);
    // The stage position of an object's own origin.
    static engine::Point stagePos(const engine::display::DisplayObject& o);

    // Makes an action of kind A and registers it under `name`.
    template <class A>
    std::shared_ptr<A> add(const std::string& name) {
        auto a = std::make_shared<A>();
        addAction(name, a);
        return a;
    }
    void addAction(const std::string& name, std::shared_ptr<KitAction> a);

  protected:
    void startAct(const std::string& name) override;
    // A name of _actArr without a kit action: the step's own (default: nothing to do).
    virtual void startOwnAct(const std::string& name);
    virtual void ownAct(int code, double value) {
        (void)code;
        (void)value;
    }

  private:
    std::map<std::string, std::shared_ptr<KitAction>> _kitActions;
    KitAction* _running = nullptr;
};

}  // namespace game::cook::kit
