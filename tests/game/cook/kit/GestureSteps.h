/*
 * Supplies the step and the screen fixture that the gesture tests share. A test passes action
 * names to run(), which stores them in a static list and starts A_1; the registry's maker then
 * builds a GestureStep, whose drawScene sets up the props and actions and copies the list into
 * _actArr. The actions' hooks write to a static log, which the test compares after sending
 * touches. Two props run on frame counters that hooks switch on and off, and they end their action
 * through act(). The list must be filled before the step starts, because drawScene takes its copy
 * then.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/Assets.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/MachineAction.h"
#include "game/cook/kit/StirAction.h"
#include "game/cook/kit/SwipeAction.h"
#include "game/cook/kit/TapAction.h"
#include "tests/game/cook/CookRunFixture.h"

// A test step with one action of each gesture kind, in the settings the shops' steps give
// them; the test sets the action list and reads what the hooks did from `log`.
namespace game::testing::kit {

using namespace cook::kit;

class GestureStep : public KitStep {
  public:
    // The prop that a drive stroke runs, and the pressed strand, end after this many frames.
    static constexpr int CUTTER_FRAMES = 60;
    static constexpr int STRAND_FRAMES = 40;

    // Static because the names must be set before the step exists: the registry builds it during
    // the start.
    static std::deque<std::string>& list() {
        static std::deque<std::string> l;
        return l;
    }
    // Static so that it outlives the step; the tear-down test still reads it after destroying the
    // step.
    static std::vector<std::string>& log() {
        static std::vector<std::string> l;
        return l;
    }
    explicit GestureStep(cook::CookObj& c) : KitStep(c, "A_1") {}

    std::shared_ptr<engine::display::Image> sheet, line, fork, dough, wheel;
    std::shared_ptr<engine::display::MovieClip> button;
    std::shared_ptr<SwipeAction> thread, cut, prick, cutter;
    std::vector<std::shared_ptr<SwipeAction>> wheels;
    std::shared_ptr<MachineAction> tapRun, hold, press;
    std::shared_ptr<TapAction> tapAny;
    std::shared_ptr<StirAction> blend;
    // Neither counter is reset when its flag goes off, so a paused prop resumes from the frame it
    // had reached.
    int cutterFrames = 0, strandFrames = 0;
    bool cutterOn = false, strandOn = false;

  protected:
    void drawScene() override {
        auto r = Assets::getAtlasToolR();
        auto s = Assets::getAtlasToolS();
        // This local name hides the member template add, which is why the actions below are
        // created with the qualified KitStep::add. It captures nothing, so hooks can keep copies
        // of it.
        auto add = [](const std::string& what) { log().push_back(what); };
        dough = picture(r, "splash0000", 240, 520);  // 200 x 90
        line = picture(r, "rangeFlame0000", 240, 615);
        line->setVisible(false);
        sheet = picture(r, "woodDough0000", 240, 300);
        sheet->setVisible(false);
        fork = picture(s, "whisk0000", 360, 460);
        fork->setVisible(false);
        wheel = picture(s, "turner0000", 240, 450);
        wheel->setPivot(40, 210);
        wheel->setVisible(false);
        button =
            addChild(std::make_shared<engine::display::MovieClip>(r->getFrames("ovenTimerStart")));
        button->alignPivotCenter();
        button->setPosition(350, 460);
        button->setTouchable(false);
        // Frame 0 is the button at rest; the tests expect frame 1 while a machine is pressed.
        button->gotoAndStop(0);

        // One downward swipe threads the sheet (it slides in and does not follow).
        thread = KitStep::add<SwipeAction>("thread");
        // Direction, threshold and stroke count keep their defaults, which the threading test pins
        // down: a move of 5 down does nothing, a move of 6 finishes the action.
        thread->tool = sheet;
        thread->place = {240, 300};
        thread->follow = false;
        thread->guide = {Guide::Kind::Dir, {240, 300}};
        thread->guideDelay = 0.3;
        thread->fade = -1;
        thread->onDone = [this, add] {
            sheet->setVisible(false);
            add("threaded");
        };

        // A stroke to the right anywhere on the stage, its point on the line.
        cut = KitStep::add<SwipeAction>("cut");
        cut->dir = SwipeAction::Dir::Right;
        cut->line = line.get();
        // A finger that went down before the action started can still make the stroke, but its
        // touch-down is not reported, so the log then holds "cut" without "touch".
        cut->earlier = StageInput::Earlier::Counted;
        cut->rearm = SwipeAction::Rearm::EveryMove;
        cut->guide = {Guide::Kind::Dir, {240, 640}, -90};
        cut->onStart = [this] { line->setVisible(true); };
        cut->onTouch = [add] { add("touch"); };
        cut->onDone = [this, add] {
            line->setVisible(false);
            add("cut");
        };

        // Pricks: down over the dough, armed again by a move up.
        prick = KitStep::add<SwipeAction>("prick");
        prick->tool = fork;
        prick->place = {360, 460};
        prick->ease = engine::core::Ease::OutBack;
        // The threshold applies in both directions. After a prick at y 500, moving to 510 and back
        // to 507 is only 3 up and leaves the fork disarmed; a later move from 517 to 510 is 7 up
        // and arms it, so the next 10 down is a prick.
        prick->threshold = 3;
        prick->line = dough.get();
        prick->at = SwipeAction::At::Tool;
        prick->rearm = SwipeAction::Rearm::OnReverse;
        prick->strokes = 5;
        prick->useBar = true;
        prick->endEffect = SwipeAction::EndEffect::Sparkle;
        prick->touchSound.clear();
        prick->guide = {Guide::Kind::Shake, {240, 480}, 90};
        prick->onStroke = [add](int k) { add("prick " + std::to_string(k)); };

        // The wheel's axis strokes, one action per axis.
        const double axes[] = {0, 90, -45, 45};
        for (int i = 0; i < 4; ++i) {
            auto w = KitStep::add<SwipeAction>("wheel" + std::to_string(i));
            // The four actions share one image, so they must run one after another; each keeps its
            // own stroke count.
            w->tool = wheel;
            w->place = {240, 450};
            w->axisDeg = axes[i];
            // Movement is measured along the axis and must exceed 2. On the -45 axis a move of (3,
            // -50) counts and shifts the wheel 3 units along the cut, about (2.12, -2.12), while
            // (2, 9) neither counts nor shifts it.
            w->threshold = 2;
            w->rearm = SwipeAction::Rearm::EveryMove;
            w->strokes = 10;
            w->useBar = true;
            w->endEffect = SwipeAction::EndEffect::Score;
            w->hideGuideOnTouch = true;
            w->guide = {Guide::Kind::Shake, {240, 560}, axes[i]};
            wheels.push_back(w);
        }

        // Vertical strokes anywhere run the cutter while the finger stays down.
        cutter = KitStep::add<SwipeAction>("cutter");
        cutter->drive = true;
        cutter->dir = SwipeAction::Dir::Vertical;
        cutter->threshold = 1;
        cutter->hideGuideOnTouch = true;
        cutter->touchSound.clear();
        cutter->guide = {Guide::Kind::Shake, {320, 570}, 90};
        // The argument is true for the first run and false when a later touch resumes after a
        // pause.
        cutter->onRun = [this, add](bool first) {
            cutterOn = true;
            add(first ? "run first" : "run");
        };
        cutter->onPause = [this, add] {
            cutterOn = false;
            add("pause");
        };
        // The animation can end with the finger still down and no pause before it, so the flag has
        // to be cleared here as well.
        cutter->onDone = [this, add] {
            cutterOn = false;
            add("cutter done");
        };

        tapRun = KitStep::add<MachineAction>("tapRun");
        tapRun->button = button;
        tapRun->guide = {Guide::Kind::Touch, {350, 460}};
        tapRun->counterFrom = 5;
        // The hook gets 5 at the press, then 5 x (1 - t / 3) without its fraction whenever that
        // number changes, so 2 comes just after t = 1.2 s and 0 ends the count.
        tapRun->runTime = 3;
        tapRun->onPress = [add] { add("on"); };
        tapRun->onCounter = [add](int n) { add("counter " + std::to_string(n)); };

        hold = KitStep::add<MachineAction>("hold");
        hold->form = MachineAction::Form::Hold;
        hold->button = button;
        hold->guide = {Guide::Kind::Touch, {350, 460}};
        hold->onPress = [this, add] {
            strandOn = true;
            add("press");
        };
        // Release only halts the strand; the action stays open until the frame hook reports the
        // strand's end.
        hold->onRelease = [this, add] {
            strandOn = false;
            add("release");
        };
        hold->onDone = [this, add] {
            strandOn = false;
            add("pressed out");
        };

        press = KitStep::add<MachineAction>("press");
        press->form = MachineAction::Form::Grant;
        press->total = 100;
        // A grant sets the remaining frames to 20 instead of adding to them. At one unit a frame,
        // a total of 100 therefore takes at least five grants.
        press->grant = 20;
        press->guide = {Guide::Kind::Dir, {240, 400}};
        press->onGrant = [add] { add("grant"); };
        press->onRelease = [add] { add("release"); };
        press->onDone = [add] { add("press done"); };

        tapAny = KitStep::add<TapAction>("tapAny");
        tapAny->anywhere = true;
        tapAny->taps = 2;
        tapAny->guide = {240, 400};
        tapAny->onTap = [add](int k) { add("tap " + std::to_string(k)); };

        // Every third move anywhere is a tick of the blender.
        blend = KitStep::add<StirAction>("blend");
        blend->form = StirAction::Form::Anywhere;
        // Ten ticks at three moves each make 30 moves; 8 moves give just two ticks.
        blend->total = 10;
        blend->guide = {240, 350};
        blend->onTick = [add](int k, int) { add("blend " + std::to_string(k)); };

        // The props: the cutter's animation and the strand end by themselves.
        everyFrame([this] {
            // The flag is tested first, so frames count only while the prop runs, and the equality
            // lets act() fire on the 60th counted frame and not again on later ones.
            if (cutterOn && ++cutterFrames == CUTTER_FRAMES) act(0);
            if (strandOn && ++strandFrames == STRAND_FRAMES) act(2);
        });
        // A copy, so list() keeps its names. Each name must match one given to KitStep::add above.
        _actArr = list();
    }
};

// The cooking screen whose registry holds the gesture step as A_1.
class GestureFixture : public CookRunFixture {
  protected:
    void SetUp() override {
        CookRunFixture::SetUp();
        // Both are static and would otherwise carry entries over from the preceding test in the
        // same process.
        GestureStep::log().clear();
        GestureStep::list().clear();
        cook::CookObj::sources().registry = [this](cook::CookObj& c, int) {
            std::map<int, cook::RecipeRegistry::Maker> makers;
            makers[1] = [this](cook::CookObj& cc, const std::string&) {
                auto s = std::make_shared<GestureStep>(cc);
                // A non-owning pointer to the step built last; it is null until the step has been
                // made, so g() may be used only after the start.
                gesture = s.get();
                return s;
            };
            return std::make_shared<cook::RecipeRegistry>(c, 'A', 12, std::move(makers));
        };
    }
    // Starts the step with these actions and waits until the first one has started.
    void run(std::deque<std::string> actions) {
        GestureStep::list() = std::move(actions);
        start({"A_1"});
        // Written as two halves because the stroke test does this start by hand and puts a finger
        // down between them.
        wait(0.5 + 0.5);
    }
    GestureStep& g() { return *gesture; }
    std::vector<std::string>& log() { return GestureStep::log(); }
    cook::ProgressObj& bar() { return *cook::ProgressObj::current(); }
    // Both states count as finished, so a test that waits beyond the clearing still passes.
    bool cleared() {
        return cook().state() == cook::CookObj::State::Clearing ||
               cook().state() == cook::CookObj::State::Rewarding;
    }
    GestureStep* gesture = nullptr;
};

}  // namespace game::testing::kit
