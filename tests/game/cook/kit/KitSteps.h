/*
 * Supplies concrete subclasses of the cooking step kinds, whose draw overrides fill in pictures,
 * tools and the list of actions to play, so a test can drive a step by touches alone. The bowl and
 * the pot copy a static list into _actArr when they draw, so a test writes that list first. Hooks
 * append strings to one shared log, and most steps are built from a shared look object. The lists,
 * the log and the looks are static and outlive a step, so each must be set again or cleared before
 * a test that relies on it. Raw tool pointers kept for tests own nothing.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/Assets.h"
#include "game/cook/kit/DeepFryStep.h"
#include "game/cook/kit/FinalPlatingStep.h"
#include "game/cook/kit/MenuPickAction.h"
#include "game/cook/kit/MixingBowlStep.h"
#include "game/cook/kit/OvenTimerStep.h"
#include "game/cook/kit/PaintAction.h"
#include "game/cook/kit/PanRoastStep.h"
#include "game/cook/kit/PotBoilStep.h"
#include "game/cook/kit/PropToolAction.h"
#include "game/cook/kit/RollDoughStep.h"
#include "game/cook/kit/SteamerStep.h"
#include "game/cook/kit/StoveStep.h"
#include "game/cook/kit/TapAction.h"
#include "game/cook/material/ChangeObj.h"
#include "game/objects/cook/PhisicsWhisk.h"
#include "tests/game/cook/kit/KitDoubles.h"

// One small test step of each kind, with stand-in tools and the kind's own data; the test sets
// the action list and reads what the hooks did from `events`.
namespace game::testing::kit {

using namespace cook::kit;

// The vector lives inside the function, so this header needs no definition elsewhere and the log
// is created on first use. Entries keep call order and pile up until cleared. A test that compares
// the whole log, as the oven's does with {"bake"}, needs it empty at the start.
struct KitLog {
    static std::vector<std::string>& events() {
        static std::vector<std::string> e;
        return e;
    }
    static void add(std::string s) { events().push_back(std::move(s)); }
};

// The look a test step of a kind is built with; the fixture puts back the kind's own.
template <class L>
L& lookOf() {
    // One object for each type L, returned by reference, so an edit stays for the next step built
    // from it. Steps whose Look names the same type share that one object.
    static L look;
    return look;
}

// Returns a maker that builds a T and, when `made` is given, notes its raw pointer there. The
// vector is captured by address, so it must outlive the maker, and an entry dangles once the last
// owner of its tool lets go. A tool built twice leaves two entries, the newest at the back.
template <class T>
KitTool::Maker toolMaker(std::vector<T*>* made = nullptr) {
    return [made](cook::CookObj& c, cook::Act a) {
        auto t = std::make_shared<T>(c, a);
        if (made) made->push_back(t.get());
        return t;
    };
}

// A food item of the size a 200 x 170 picture has (the drag hand at (340,430) lies on it when
// it starts at (400,354)).
inline std::shared_ptr<engine::display::Image> item(KitStep& s, float x = 0, float y = 0,
                                                    float scale = 1) {
    auto i = s.picture(Assets::getAtlasToolR(), "woodDough0000", x, y);
    i->setScale(scale);
    // Hidden at first, so the food does not show before an action brings it out.
    i->setVisible(false);
    return i;
}

// Every action below is built whatever the list says; the list only picks which ones play and in
// what order. A name in it has to match one given to an action here.
class TestBowl : public MixingBowlStep {
  public:
    static std::deque<std::string>& list() {
        static std::deque<std::string> l;
        return l;
    }
    explicit TestBowl(cook::CookObj& c) : MixingBowlStep(c, "A_1", lookOf<Look>()) {}
    std::shared_ptr<engine::display::Image> base, oilL, saltL, egg0, egg1, butterL, mixed, tapped;
    std::shared_ptr<DragInAction> drag;
    std::shared_ptr<StirAction> mix, plainMix;
    std::shared_ptr<TapAction> tap;
    std::shared_ptr<PaintAction> paint;
    std::shared_ptr<MenuPickAction> pick;
    std::vector<FakePourer*> pourers;
    std::vector<FakeShaker*> shakers;
    std::vector<FakeEgg*> eggs;
    // Null until the maker of the paint or pick action has run; afterwards it points into an
    // object owned through the shared pointer that maker returned.
    FakeSurface* surface = nullptr;
    FakeMenu* menu = nullptr;

  protected:
    // Has to run before drawTools, which passes these layers on as raw pointers and would pass
    // null otherwise.
    void drawLayers() override {
        auto r = Assets::getAtlasToolR();
        base = layer(r, "boilWater0000");
        oilL = layer(r, "frypanOil0000");
        saltL = layer(r, "splash0000", 0, -30);
        egg0 = layer(r, "rangeFlame0000", -40, 0);
        egg1 = layer(r, "rangeFlame0000", 40, 0);
        butterL = layer(r, "panOil0000");
        mixed = layer(r, "boilOil0000");
    }
    void drawTools() override {
        // A copy, so changing list() later does not affect a bowl that is already drawn.
        _actArr = list();
        drag = dragIn("addMat", item(*this, 0, 0, 0.6f), {380, 400}, base.get());
        drag->onMiss = [] { KitLog::add("miss"); };
        // The maker is called when the action needs its tool, not here. That lets
        // KitToolsTest::arm swap in a real tool after the step has started but before its first
        // action.
        pour("oil", toolMaker(&pourers), {360, 330}, oilL.get(), Growth::Alpha);
        sprinkle("salt", toolMaker(&shakers), {350, 400}, saltL.get());
        egg("egg", toolMaker(&eggs), 2, {egg0.get(), egg1.get()});
        auto prop = add<PropToolAction>("butter");
        prop->maker = toolMaker<FakeProp>();
        prop->place = {358, 467};
        // Runs on the first report only: a tool that reports 200 shares still triggers it once.
        prop->onFirst = [this] { butterL->setVisible(true); };
        mix = stir("mix", "paddle0000", {40, 160}, {350, 450}, 40, StirAction::Form::Directional,
                   {240, 520}, mixed.get(), base.get());
        plainMix = stir("plainMix", "whisk0000", {40, 60}, {350, 450}, 10, StirAction::Form::Plain,
                        {240, 520});
        tapped = item(*this, 240, 480, 0.6f);
        // item() returns a hidden picture; this one is the target itself, so it must be on show
        // before the first tap.
        tapped->setVisible(true);
        tap = add<TapAction>("tap");
        tap->target = tapped.get();
        tap->taps = 3;
        tap->guide = {240, 480};
        tap->guideEachTap = true;
        tap->onTap = [](int k) { KitLog::add("tap " + std::to_string(k)); };
        paint = add<PaintAction>("paint");
        paint->maker = [this](cook::CookObj&, cook::Act a) {
            auto s = std::make_shared<FakeSurface>(a, 240, 120);
            surface = s.get();
            return s;
        };
        paint->surfacePlace = {240, 500};
        auto brush = picture(Assets::getAtlasToolS(), "whisk0000", 0, 0);
        brush->setVisible(false);
        paint->tool = brush;
        paint->place = {360, 420};
        paint->area = bowlB.get();
        paint->guide = {240, 500};
        paint->onDone = [] { KitLog::add("painted"); };
        pick = add<MenuPickAction>("pick");
        pick->maker = [this](cook::CookObj&) {
            auto m = std::make_shared<FakeMenu>();
            menu = m.get();
            return m;
        };
        pick->onPick = [this](int i) {
            // The choice goes into the cook object's tmpObj as well as the log, so it is not tied
            // to this step's own lifetime.
            cook().tmpObj().setInt("deco", i);
            KitLog::add("pick " + std::to_string(i));
        };
    }
};

class TestStove : public StoveStep {
  public:
    explicit TestStove(cook::CookObj& c) : StoveStep(c, "A_2", lookOf<Look>()) {}

  protected:
    void drawContents() override {
        _actArr = {"fire", "boil"};
        auto a = add<AutoCookAction>("boil");
        // Maps the progress share to an alpha between 0.5 and 1: a share of 0.5 gives 0.75, and
        // the full bar gives 1, which the stove test checks after tick 100.
        a->onTick = [this](double v) { vessel->setAlpha(static_cast<float>(0.5 + v / 2)); };
    }
};

class TestPot : public PotBoilStep {
  public:
    // Empty: the whole list.
    static std::deque<std::string>& list() {
        static std::deque<std::string> l;
        return l;
    }
    explicit TestPot(cook::CookObj& c) : PotBoilStep(c, "A_3", lookOf<Look>()) {}
    std::shared_ptr<engine::display::Image> noodles;
    std::shared_ptr<DragOutAction> out;

  protected:
    void drawContents() override {
        // With {"removeMat"} the pot opens directly at the take-out. Nothing has been dropped in
        // by then, so the test has to show the noodles itself.
        _actArr = list().empty()
                      ? std::deque<std::string>{"water", "fire", "addMat", "roast", "removeMat"}
                      : list();
        // The same picture serves both ends: addMat is given it as the food that lands, and
        // removeMat hides it on the grab and shows it again after a miss.
        noodles = picture(Assets::getAtlasToolR(), "rangeFlame0000", 0, 0, contents.get());
        noodles->setVisible(false);
        pour("water", toolMaker<FakePourer>(), {360, 330}, nullptr);
        dropIn("addMat", item(*this), {400, 354}, noodles.get());
        boilAuto("roast");
        out = takeOut("removeMat", item(*this), noodles.get());
    }
};

class TestFry : public DeepFryStep {
  public:
    explicit TestFry(cook::CookObj& c) : DeepFryStep(c, "A_4", lookOf<Look>()) {}

  protected:
    std::shared_ptr<engine::render::TextureAtlas> shopAtlas() override {
        return Assets::getAtlasToolR();
    }
    void drawContents() override {
        _actArr = {"oil", "fire", "addMat", "fryMat", "removeMat"};
        // Without an oil pourer there is no oil action to play, so its name must go. pop_front
        // removes the right one only while "oil" stands first.
        if (!oilPour) _actArr.pop_front();
        picture(Assets::getAtlasToolR(), "rangeFlame0000", 0, 0, piece.get());
        if (oilPour) oilPour->maker = toolMaker<FakePourer>();
        addMat->item = item(*this);
        removeMat->item = item(*this);
    }
};

// Sets no action list, so the order played is the one the base class provides. The take-out is
// optional and checked for null; addMat is used unchecked and must exist.
class TestSteamer : public SteamerStep {
  public:
    explicit TestSteamer(cook::CookObj& c) : SteamerStep(c, "A_5", lookOf<Look>()) {}

  protected:
    void drawContents() override {
        picture(Assets::getAtlasToolR(), "rangeFlame0000", 0, 0, food.get());
        addMat->item = item(*this);
        if (removeMat) removeMat->item = item(*this);
    }
};

class TestPan : public PanRoastStep {
  public:
    explicit TestPan(cook::CookObj& c) : PanRoastStep(c, "A_6", lookOf<Look>()) {}
    FakePaddle* paddle = nullptr;

  protected:
    std::shared_ptr<engine::render::TextureAtlas> shopAtlas() override {
        return Assets::getAtlasToolR();
    }
    void drawContents() override {
        _actArr = {"fire", "oil", "addMat", "salt", "roastMat", "removeMat"};
        // Null when the physics object is not a FakePaddle, so a test should check it before use.
        paddle = dynamic_cast<FakePaddle*>(physics.get());
        for (auto p : {engine::Point{200, 470}, engine::Point{280, 480}, engine::Point{240, 530}}) {
            auto i = picture(Assets::getAtlasToolR(), "boilOil0000", p.x, p.y);
            i->setVisible(false);
            // The local shared pointer ends with each pass, so this raw pointer stays good only
            // while the image is held elsewhere, through what picture() set up.
            pieces.push_back(i.get());
        }
        onPiecesIn = [] { KitLog::add("pieces in"); };
        onPanEmptied = [] { KitLog::add("pan emptied"); };
    }
    void drawScene() override {
        // The base call comes first because it has to have created oilPour, addMat and removeMat,
        // which are used below without a null check.
        PanRoastStep::drawScene();
        oilPour->maker = toolMaker<FakePourer>();
        addMat->item = item(*this);
        sprinkle("salt", toolMaker<FakeShaker>());
        removeMat->item = item(*this);
    }
};

// A wok on the range (a stove step): oil poured as a growing layer, six loose pieces dropped
// into the wok's physics pan and pushed by a ladle while the roast ticks, then a sprinkle.
class TestWok : public StoveStep {
  public:
    // Static because the constructor calls it before the object exists. It builds a new Look each
    // time, so edits made through lookOf do not reach the wok.
    static Look wok() {
        Look l;
        l.vessel = {"panB0000", {240, 460}};
        l.front = {"panF0000", {240, 559}};
        l.handle = {"panH0000", {240, 690}};
        l.boilKind = "boilPotY";
        l.boilAt = {240, 470};
        l.boilOver = true;
        l.contentsAt = {240, 505};
        l.boiling = false;
        l.physics = objects::cook::PhisicsWhisk::TOOL_PAN;
        return l;
    }
    explicit TestWok(cook::CookObj& c) : StoveStep(c, "A_11", wok()) {}
    std::shared_ptr<engine::display::Image> oilL, saltL;
    std::vector<std::shared_ptr<cook::ChangeObj>> group;
    std::shared_ptr<PhysicsRoastAction> ladle;

  protected:
    std::shared_ptr<engine::render::TextureAtlas> shopAtlas() override {
        return Assets::getAtlasToolR();
    }
    void drawContents() override {
        _actArr = {"fire", "oil", "addMat", "roastMat", "salt"};
        oilL = layer(Assets::getAtlasToolR(), "panOil0000");
        // Cleared so that drawing again leaves six pieces, not twelve.
        group.clear();
        for (int i = 0; i < 6; ++i) {
            group.push_back(roastPiece("woodDough"));
            group.back()->setScale(0.25f);
        }
        saltL = layer(Assets::getAtlasToolR(), "splash0000", 0, -20);
    }
    void drawTools() override {
        pour("oil", toolMaker<FakePourer>(), {360, 330}, oilL.get(), Growth::Scale);
        auto in = dragIn("addMat", item(*this), {400, 354}, nullptr);
        // No layer is given to reveal, so the hit itself puts the loose pieces into the pan. The
        // lambda captures the step and not `in`: an action holding a shared pointer to itself
        // would never be freed.
        in->onHit = [this] {
            addRoast(group, 2, 20, 20, 16);
            KitLog::add("pieces in");
        };
        ladle = roast("roastMat", "paddle0000", {40, 160}, {270, 490});
        ladle->onDone = [] { KitLog::add("roasted"); };
        sprinkle("salt", toolMaker<FakeShaker>(), {380, 450}, saltL.get());
    }
};

// Name and form come from the caller, so one class can stand for more than one oven step. The log
// gets "bake" when the timer is started and "steam" when the door is pulled down afterwards.
class TestOven : public OvenTimerStep {
  public:
    TestOven(cook::CookObj& c, Form f, const std::string& name) : OvenTimerStep(c, name, f) {
        onBake = [] { KitLog::add("bake"); };
        onOpen = [] { KitLog::add("steam"); };
    }
};

// Only the atlas is replaced; the actions and the count of moves are the base class's own.
class TestRoll : public RollDoughStep {
  public:
    explicit TestRoll(cook::CookObj& c) : RollDoughStep(c, "A_9") {}

  protected:
    std::shared_ptr<engine::render::TextureAtlas> doughAtlas() override {
        return Assets::getAtlasToolR();
    }
};

class TestPlate : public FinalPlatingStep {
  public:
    explicit TestPlate(cook::CookObj& c) : FinalPlatingStep(c, "A_10") {}

  protected:
    void drawPlate() override {
        picture(Assets::getAtlasToolR(), "plate0000", 240, 530);
        dish = picture(Assets::getAtlasToolR(), "woodDough0000", 250, 500);
        // Stays hidden until showDish, which has to come before showBtn in the list so that the
        // buttons appear after the dish.
        dish->setVisible(false);
        showBarFull();
        // With no delay the dish is already visible one frame after the start, as the plating test
        // expects.
        setFirstActDelay(0);
        _actArr = {"showDish", "showBtn"};
    }
};

}  // namespace game::testing::kit
