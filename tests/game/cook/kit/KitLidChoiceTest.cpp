#include <cmath>
#include <map>

#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "game/cook/GuidePlayer.h"
#include "game/cook/YesOrNo.h"
#include "game/cook/kit/CardMenu.h"
#include "game/cook/kit/LidAction.h"
#include "game/cook/kit/PieceDropAction.h"
#include "tests/game/cook/CookRunFixture.h"
#include "tests/game/cook/kit/KitSteps.h"
#include "tests/game/shell/FakeVideo.h"

// The lid forms, the re-entrant card menu, the yes/no question as a choice, the piece drops,
// random delays on the step's timers and the plating's single finish, each on a small step.
namespace game::testing::kit {

using engine::Point;
using engine::display::TouchPhase;
using State = cook::CookObj::State;

namespace {
constexpr double PI = 3.14159265358979323846;

// A lid on a vessel; the test sets the lid actions' settings and the list before it starts.
class LidStep : public KitStep {
  public:
    static std::deque<std::string>& list() {
        static std::deque<std::string> l;
        return l;
    }
    static std::function<void(LidStep&)>& setup() {
        static std::function<void(LidStep&)> f;
        return f;
    }
    explicit LidStep(cook::CookObj& c) : KitStep(c, "A_1") {}
    std::shared_ptr<engine::display::Image> vessel, lidPic, knob;
    std::shared_ptr<engine::display::Sprite> hinge;
    std::shared_ptr<LidAction> lid;

  protected:
    void drawScene() override {
        auto r = Assets::getAtlasToolR();
        vessel = picture(r, "woodDough0000", 240, 500);
        hinge = addChild(std::make_shared<engine::display::Sprite>());
        hinge->setPosition(160, 440);
        hinge->setTouchable(false);
        lidPic = picture(r, "plate0000", 80, 0, hinge.get());
        knob = picture(r, "rangeFlame0000", 240, 380);
        knob->setVisible(false);
        lid = add<LidAction>("lid");
        lid->lid = hinge;
        lid->vessel = vessel.get();
        lid->onOpen = [] { KitLog::add("open"); };
        lid->onClose = [] { KitLog::add("close"); };
        if (setup()) setup()(*this);
        _actArr = list();
    }
};

// Six cards of the toast atlas; each pick calls up its own sub-action and then the menu again
// ("mix" after the sixth).
class PickStep : public KitStep {
  public:
    explicit PickStep(cook::CookObj& c) : KitStep(c, "A_2") {}
    std::shared_ptr<MenuPickAction> menu;
    int picks = 0;

  protected:
    void drawScene() override {
        picks = 0;
        cook::MatMenuObj::Options o;
        o.count = 6;
        o.appear = cook::MatMenuObj::SAMETIME;
        o.check = false;
        o.inactive = true;
        menu = add<MenuPickAction>("menu");
        menu->maker = CardMenu::maker(Assets::getAtlasCook(0)->getFrames("sPic"), o);
        menu->picks = 6;
        menu->reenter = true;
        menu->picksPerShow = 1;
        menu->onPick = [this](int i) {
            KitLog::add("pick " + std::to_string(i));
            _actArr = {"sub" + std::to_string(i), ++picks < 6 ? "menu" : "mix"};
        };
        setFirstActDelay(0.3);
        _actArr = {"menu"};
    }
    void startOwnAct(const std::string& name) override {
        KitLog::add(name);
        actionDone();
    }
};

// The yes/no question through the pick action: yes puts "laver" first.
class AskStep : public KitStep {
  public:
    explicit AskStep(cook::CookObj& c) : KitStep(c, "A_3") {}
    std::shared_ptr<MenuPickAction> ask;

  protected:
    void drawScene() override {
        ask = add<MenuPickAction>("ask");
        ask->maker = cook::YesOrNo::maker("Wrap it?");
        ask->onPick = [this](int code) {
            KitLog::add("answer " + std::to_string(code));
            if (code == 0) _actArr.push_front("laver");
        };
        _actArr = {"ask", "after"};
    }
    void startOwnAct(const std::string& name) override {
        KitLog::add(name);
        actionDone();
    }
};

// A pad whose every touch-down drops the next of the test's picks; and a run of start pieces.
class DropStep : public KitStep {
  public:
    static std::vector<std::vector<PieceDropAction::Piece>>& picks() {
        static std::vector<std::vector<PieceDropAction::Piece>> p;
        return p;
    }
    static std::function<void(PieceDropAction&)>& setup() {
        static std::function<void(PieceDropAction&)> f;
        return f;
    }
    static std::deque<std::string>& list() {
        static std::deque<std::string> l;
        return l;
    }
    explicit DropStep(cook::CookObj& c) : KitStep(c, "A_4") {}
    std::shared_ptr<engine::display::Sprite> layer;
    std::shared_ptr<engine::display::Image> pad;
    std::shared_ptr<PieceDropAction> drop;
    std::vector<std::string> frames;

  protected:
    void drawScene() override {
        frames.clear();
        _next = 0;
        layer = addChild(std::make_shared<engine::display::Sprite>());
        pad = picture(Assets::getAtlasToolR(), "woodDough0000", 240, 250);
        pad->setTouchable(true);
        listen(*pad, [this](const engine::display::Touch& t) {
            if (t.phase() != TouchPhase::Began || _next >= picks().size()) return;
            drop->drop(*this, picks()[_next++]);
        });
        drop = add<PieceDropAction>("drop");
        drop->atlas = Assets::getAtlasCook(0);
        drop->parent = layer.get();
        drop->frameName = [](int id) { return "mat000" + std::to_string(id); };
        drop->onDrop = [this](engine::display::Image&, const PieceDropAction::Piece& p) {
            frames.push_back("mat000" + std::to_string(p.id));
        };
        if (setup()) setup()(*drop);
        _actArr = list().empty() ? std::deque<std::string>{"wait"} : list();
    }
    void startOwnAct(const std::string& name) override {
        KitLog::add(name);
        if (name != "wait") actionDone();
    }

  private:
    size_t _next = 0;
};

// Five shells opening after random delays drawn when their action arms.
class DelayStep : public KitStep {
  public:
    explicit DelayStep(cook::CookObj& c) : KitStep(c, "A_5") {}
    // Kept outside the step, which the tear-down disposes.
    static std::vector<double>& opened() {
        static std::vector<double> o;
        return o;
    }
    bool armed = false;

  protected:
    void drawScene() override {
        opened().clear();
        armed = false;
        _actArr = {"boil"};
    }
    void startOwnAct(const std::string&) override {
        armed = true;
        double armed = engine::core::Juggler::main().elapsedTime();
        for (int i = 0; i < 5; ++i)
            afterRandom(0.5, 2.5, [armed] {
                opened().push_back(engine::core::Juggler::main().elapsedTime() - armed);
            });
    }
};
}  // namespace

class KitLidChoiceTest : public CookRunFixture {
  protected:
    void SetUp() override {
        CookRunFixture::SetUp();
        KitLog::events().clear();
        LidStep::list().clear();
        LidStep::setup() = nullptr;
        DropStep::picks().clear();
        DropStep::setup() = nullptr;
        DropStep::list().clear();
        manager::AdMgr::setNetworks(nullptr, &video);
        manager::AdMgr::getInstance().preLoad();
        ui::PopMsg::hooks().showVideoAd = [](const std::string& type, const ui::MsgData& d) {
            manager::AdMgr::getInstance().showVideoAd(type, d);
        };
        cook::CookObj::sources().registry = [this](cook::CookObj& c, int) {
            using M = cook::RecipeRegistry::Maker;
            std::map<int, M> makers;
            auto add = [&](int i, auto make) {
                makers[i] = [this, make](cook::CookObj& cc, const std::string&) {
                    std::shared_ptr<cook::RecipeStep> s = make(cc);
                    kitSteps[s->stepName()] = s.get();
                    return s;
                };
            };
            add(1, [](cook::CookObj& cc) { return std::make_shared<LidStep>(cc); });
            add(2, [](cook::CookObj& cc) { return std::make_shared<PickStep>(cc); });
            add(3, [](cook::CookObj& cc) { return std::make_shared<AskStep>(cc); });
            add(4, [](cook::CookObj& cc) { return std::make_shared<DropStep>(cc); });
            add(5, [](cook::CookObj& cc) { return std::make_shared<DelayStep>(cc); });
            add(10, [](cook::CookObj& cc) { return std::make_shared<TestPlate>(cc); });
            return std::make_shared<cook::RecipeRegistry>(c, 'A', 12, std::move(makers));
        };
    }
    void TearDown() override {
        manager::AdMgr::setNetworks(nullptr, nullptr);
        LidStep::setup() = nullptr;
        DropStep::setup() = nullptr;
        CookRunFixture::TearDown();
    }
    template <class T>
    T& step(const std::string& name) {
        return *dynamic_cast<T*>(kitSteps.at(name));
    }
    void run(const std::string& name) {
        start({name});
        wait(0.5);
    }
    const std::vector<std::string>& events() { return KitLog::events(); }
    bool logged(const std::string& e) {
        return std::find(events().begin(), events().end(), e) != events().end();
    }
    Point centre(const engine::display::DisplayObject& o) {
        auto r = o.getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    std::map<std::string, cook::RecipeStep*> kitSteps;
    FakeVideo video;
};

// ---- Lids -----------------------------------------------------------------------------------

// A hinged lid swings on one move anywhere on the stage in its direction; touches begun
// before the action (unless stated) or on the back button never count.
struct SwingCase {
    const char* what;
    LidAction::Direction dir;
    bool earlier;       // the action counts touches begun before it
    bool downBefore;    // the finger went down before the action armed
    bool onBackButton;  // the touch begins on the cooking screen's back button
    std::vector<Point> moves;
    bool swings;
};

class LidSwingTest : public KitLidChoiceTest, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(LidSwingTest, SwingsOnOneMoveInItsDirection) {
    const SwingCase& c = GetParam();
    LidStep::list() = {"lid"};
    LidStep::setup() = [&c](LidStep& s) {
        s.lid->form = LidAction::Form::Swing;
        s.lid->swing = c.dir;
        s.lid->earlierTouches = c.earlier;
        s.lid->guide = {240, 370};
        s.lid->guideDeg = 180;
        s.lid->angle = -90;
        s.lid->sound = manager::SOUND_COVER_OPEN;
    };
    start({"A_1"});
    auto& s = step<LidStep>("A_1");
    wait(0.8);
    Point p{300, 650};
    if (c.onBackButton) p = centre(*cook().backBtn());
    if (c.downBefore) harness().down(p.x, p.y);
    wait(0.3);  // the first action armed 0.5 s after the step
    ASSERT_TRUE(s.lid->listening());
    EXPECT_TRUE(cook().dirGuide()->visible());
    EXPECT_FLOAT_EQ(cook().dirGuide()->x(), 240);
    EXPECT_FLOAT_EQ(cook().dirGuide()->y(), 370);
    EXPECT_NEAR(cook().dirGuide()->rotation(), PI, 1e-5);
    if (!c.downBefore) harness().down(p.x, p.y);
    for (auto d : c.moves) {
        p = {p.x + d.x, p.y + d.y};
        harness().move(p.x, p.y);
    }
    harness().up(p.x, p.y);
    wait(0.4);
    EXPECT_EQ(logged("open"), c.swings) << c.what;
    EXPECT_EQ(s.lid->listening(), !c.swings) << c.what;
    EXPECT_NEAR(s.hinge->rotation(), c.swings ? -PI / 2 : 0, 1e-5) << c.what;
    wait(1.0);
    EXPECT_EQ(cook().state(), c.swings ? State::Rewarding : State::Running) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LidSwingTest,
    ::testing::Values(
        SwingCase{"up past 5", {0, -1, 5}, false, false, false, {{0, -6}}, true},
        SwingCase{"up by 5 only", {0, -1, 5}, false, false, false, {{0, -5}, {0, -5}}, false},
        SwingCase{"down", {0, -1, 5}, false, false, false, {{0, 20}}, false},
        SwingCase{"any upward move", {0, -1, 0}, false, false, false, {{0, -1}}, true},
        SwingCase{"down and right at once", {1, 1, 5}, false, false, false, {{6, 6}}, true},
        SwingCase{"right but not down enough", {1, 1, 5}, false, false, false, {{6, 4}}, false},
        SwingCase{"any rightward move", {1, 0, 0}, false, false, false, {{1, -3}}, true},
        SwingCase{"begun before the action", {0, -1, 5}, false, true, false, {{0, -20}}, false},
        SwingCase{"begun before, counted", {0, -1, 5}, true, true, false, {{0, -20}}, true},
        SwingCase{"begun on the back button", {0, -1, 5}, false, false, true, {{0, -20}}, false}));

TEST_F(KitLidChoiceTest, ASwingTornDownMidwayCallsNothingAndLeavesNoListener) {
    LidStep::list() = {"lid"};
    LidStep::setup() = [](LidStep& s) {
        s.lid->form = LidAction::Form::Swing;
        s.lid->guide = {240, 370};
    };
    start({"A_1"});
    wait(1.2);
    auto& s = step<LidStep>("A_1");
    auto lid = s.lid;
    auto hinge = s.hinge;
    ASSERT_TRUE(lid->listening());
    harness().down(300, 600);
    cook().disposeTemporarily();
    EXPECT_FALSE(lid->listening());
    harness().move(300, 500);
    harness().up(300, 500);
    wait(2.0);
    EXPECT_FALSE(logged("open"));
    EXPECT_NEAR(hinge->rotation(), 0, 1e-6);
}

// Without a touch: the dropped lid (and what comes with it) lands from its height with the
// step's ease and sound; the lid that opens by itself rises and fades; each goes on 0.5 s on.
TEST_F(KitLidChoiceTest, LidsThatCloseAndOpenByThemselves) {
    LidStep::list() = {"lid", "auto"};
    LidStep::setup() = [](LidStep& s) {
        s.lid->lid = s.hinge;
        s.lid->rest = {160, 440};
        s.lid->with = {s.knob};
        s.lid->height = 50;
        s.lid->ease = engine::core::Ease::Linear;
        s.lid->sound = manager::SOUND_COVER_CLOSE;
        auto up = s.add<LidAction>("auto");
        up->form = LidAction::Form::OpenAuto;
        up->lid = s.hinge;
        up->with = {s.knob};
        up->onOpen = [] { KitLog::add("auto open"); };
    };
    run("A_1");
    auto& s = step<LidStep>("A_1");
    for (int i = 0; i < 60 && !logged("close"); ++i) frames(1);
    EXPECT_TRUE(logged("close"));
    EXPECT_TRUE(s.knob->visible());
    EXPECT_FLOAT_EQ(s.knob->alpha(), 1);
    EXPECT_LT(s.hinge->y(), 440);
    EXPECT_GE(s.hinge->y(), 390);
    wait(0.35);
    EXPECT_FLOAT_EQ(s.hinge->y(), 440);
    EXPECT_FLOAT_EQ(s.knob->y(), 380);
    EXPECT_FALSE(logged("auto open"));
    wait(0.2);  // 0.5 s after the drop: the lid that opens by itself
    EXPECT_TRUE(logged("auto open"));
    wait(0.35);
    EXPECT_FLOAT_EQ(s.hinge->y(), 340);
    EXPECT_FLOAT_EQ(s.hinge->alpha(), 0);
    EXPECT_FLOAT_EQ(s.knob->alpha(), 0);
    wait(1.0);
    EXPECT_EQ(cook().state(), State::Rewarding);
}

// The guide-following player swings hinged lids open and shut from their arrows alone.
TEST_F(KitLidChoiceTest, TheGuidePlayerSwingsLidsFromTheArrow) {
    LidStep::list() = {"lid", "shut"};
    LidStep::setup() = [](LidStep& s) {
        s.lid->form = LidAction::Form::Swing;
        s.lid->guide = {240, 370};
        s.lid->guideDeg = 180;
        auto shut = s.add<LidAction>("shut");
        shut->form = LidAction::Form::Swing;
        shut->lid = s.hinge;
        shut->swing = {1, 1, 5};
        shut->guide = {140, 320};
        shut->guideDeg = -30;
        shut->angle = 0;
        shut->sound = manager::SOUND_COVER_CLOSE;
        shut->onOpen = [] { KitLog::add("shut"); };
    };
    std::string result;
    cook::GuidePlayer player(
        [this] { return _game.get(); },
        [this](TouchPhase p, float x, float y) { harness().app().touch(p, x, y); },
        [&](bool ok, const std::string& why) { result = (ok ? "ok " : "fail ") + why; }, true);
    auto hook = harness().app().addFrameEndHook([&](bool) { player.update(); });
    start({"A_1"});
    for (int i = 0; i < 30 * 60 && !cook().rewardPaid() && result.empty(); ++i) frames(1);
    harness().app().removeFrameEndHook(hook);
    EXPECT_TRUE(cook().rewardPaid()) << result << ::testing::PrintToString(player.log());
    EXPECT_TRUE(logged("open"));
    EXPECT_TRUE(logged("shut"));
    int swings = 0;
    for (const auto& l : player.log()) swings += l.rfind("swing", 0) == 0;
    EXPECT_EQ(swings, 2) << ::testing::PrintToString(player.log());
}

// ---- Choices --------------------------------------------------------------------------------

// Each pick calls up its sub-action; the menu then comes back with the cards picked before
// still grey and dead, and the others answering.
TEST_F(KitLidChoiceTest, AReenteredMenuKeepsItsPickedCardsGrey) {
    run("A_2");
    auto& s = step<PickStep>("A_2");
    wait(1.2);
    auto* cards = dynamic_cast<CardMenu*>(s.menu->menu());
    ASSERT_NE(cards, nullptr);
    auto& list = cards->menu()->cards();
    ASSERT_EQ(list.size(), 6u);
    const int order[6] = {2, 5, 0, 3, 1, 4};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(list[static_cast<size_t>(order[k])]->answering());
        for (int j = 0; j < k; ++j) {
            auto& old = *list[static_cast<size_t>(order[j])];
            EXPECT_TRUE(old.visible());
            EXPECT_FLOAT_EQ(old.alpha(), 1);
            EXPECT_EQ(old.color(), cook::MatMenuObj::INACTIVE_COLOR);
            EXPECT_FALSE(old.answering());
            Point p = centre(old);
            harness().tap(p.x, p.y);  // a grey card does nothing
        }
        Point p = centre(*list[static_cast<size_t>(order[k])]);
        harness().tap(p.x, p.y);
        EXPECT_EQ(events().back(), "pick " + std::to_string(order[k]));
        EXPECT_EQ(s.menu->picked(), k + 1);
        wait(0.7);  // hidden; the sub-action runs
        EXPECT_EQ(events().back(), "sub" + std::to_string(order[k]));
        for (auto& c : list) EXPECT_FALSE(c->answering());
        wait(0.6);  // the menu is back
        EXPECT_EQ(list.size(), 6u);
    }
    EXPECT_EQ(events().back(), "mix");
    std::vector<std::string> picks;
    for (const auto& e : events())
        if (e.rfind("pick", 0) == 0) picks.push_back(e);
    EXPECT_EQ(picks.size(), 6u);
    wait(1.0);
    EXPECT_EQ(cook().state(), State::Rewarding);
}

// The yes/no question is a choice of the pick action: yes is 0, no is 1; the first answer
// counts; taps in its first 0.3 s do nothing.
struct AskCase {
    float x;
    std::vector<std::string> after;
};
class AskTest : public KitLidChoiceTest, public ::testing::WithParamInterface<AskCase> {};

TEST_P(AskTest, AnswersThroughThePickAction) {
    run("A_3");
    auto& s = step<AskStep>("A_3");
    for (int i = 0; i < 60 && !s.ask->menu(); ++i) frames(1);
    auto* q = dynamic_cast<cook::YesOrNo*>(s.ask->menu());
    ASSERT_NE(q, nullptr);
    ASSERT_NE(q->yesBtn(), nullptr);
    EXPECT_FLOAT_EQ(q->yesBtn()->x(), cook::YesOrNo::YES_X);
    harness().tap(GetParam().x, cook::YesOrNo::BTN_Y);  // too early
    EXPECT_FALSE(q->answered());
    wait(0.35);
    harness().tap(GetParam().x, cook::YesOrNo::BTN_Y);
    harness().tap(cook::YesOrNo::YES_X + cook::YesOrNo::NO_X - GetParam().x,
                  cook::YesOrNo::BTN_Y);  // the other: too late
    EXPECT_TRUE(q->answered());
    wait(2.0);
    std::vector<std::string> want = GetParam().after;
    EXPECT_EQ(events(), want);
    EXPECT_EQ(cook().state(), State::Rewarding);
}

INSTANTIATE_TEST_SUITE_P(Answers, AskTest,
                         ::testing::Values(AskCase{cook::YesOrNo::YES_X,
                                                   {"answer 0", "laver", "after"}},
                                           AskCase{cook::YesOrNo::NO_X, {"answer 1", "after"}}));

// ---- Piece drops ----------------------------------------------------------------------------

// A pick drops its first piece at once and the rest one every interval; a pick made while
// pieces still wait queues behind them and drops the next at once. Frames count from the
// first pick's own frame.
struct DropCase {
    const char* what;
    double every;
    std::vector<std::pair<int, int>> picks;  // (frame, pieces)
    std::map<int, int> dropped;              // frame -> pieces dropped by its end
    std::map<int, int> waiting;              // frame -> pieces waiting at its end
};
class PieceDropTableTest : public KitLidChoiceTest,
                           public ::testing::WithParamInterface<DropCase> {};

TEST_P(PieceDropTableTest, DropsOneEveryIntervalAndQueuesLaterPicks) {
    const DropCase& c = GetParam();
    int total = 0;
    for (auto [f, n] : c.picks) {
        std::vector<PieceDropAction::Piece> rows;
        for (int i = 0; i < n; ++i)
            rows.push_back({total++ % 8, 200.f + 10 * static_cast<float>(i), 500, 1, 1, 0});
        DropStep::picks().push_back(rows);
    }
    DropStep::setup() = [&c](PieceDropAction& d) { d.every = c.every; };
    run("A_4");
    auto& s = step<DropStep>("A_4");
    wait(0.6);
    int last = c.dropped.rbegin()->first;
    size_t next = 0;
    for (int f = 0; f <= last; ++f) {
        if (next < c.picks.size() && c.picks[next].first == f) {
            harness().app().touch(TouchPhase::Began, 240, 250);
            frames(1);
            harness().app().touch(TouchPhase::Ended, 240, 250);
            ++next;
        } else {
            frames(1);
        }
        if (auto it = c.dropped.find(f); it != c.dropped.end()) {
            EXPECT_EQ(s.layer->numChildren(), it->second) << c.what << " frame " << f;
        }
        if (auto it = c.waiting.find(f); it != c.waiting.end()) {
            EXPECT_EQ(s.drop->waiting(), static_cast<size_t>(it->second))
                << c.what << " frame " << f;
        }
    }
    wait(3.0);
    EXPECT_EQ(s.layer->numChildren(), total) << c.what;
    EXPECT_EQ(s.drop->waiting(), 0u);
    EXPECT_EQ(static_cast<int>(s.frames.size()), total);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PieceDropTableTest,
    ::testing::Values(
        // The toast: nine pieces, and six more 0.35 s later.
        DropCase{"toast",
                 0.1,
                 {{0, 9}, {21, 6}},
                 {{0, 1}, {4, 1}, {5, 2}, {11, 3}, {20, 4}, {21, 5}, {25, 5}, {26, 6}},
                 {{0, 8}, {21, 10}}},
        // The burger: five leaves, then a patty at the eighth frame, behind three leaves.
        DropCase{"burger",
                 0.1,
                 {{0, 5}, {7, 1}},
                 {{0, 1}, {6, 2}, {7, 3}, {11, 3}, {12, 4}, {18, 5}, {23, 5}, {24, 6}},
                 {{0, 4}, {6, 3}, {7, 3}, {24, 0}}},
        // The cupcake's arrangement: five pieces 0.05 s apart, the last 0.2 s after the pick.
        DropCase{"cupcake",
                 0.05,
                 {{0, 5}},
                 {{0, 1}, {1, 1}, {2, 2}, {4, 2}, {5, 3}, {8, 4}, {10, 4}, {11, 5}},
                 {{11, 0}}}));

// A piece lands on its place less the layer's origin, with its scales and turn, from 100 px
// above over 0.2 s.
TEST_F(KitLidChoiceTest, APieceLandsOnItsPlaceInTheLayer) {
    DropStep::picks() = {{{3, 300, 560, 0.8f, 0.8f, -29}, {4, 279, 475, -1, 1, 0}}};
    DropStep::setup() = [](PieceDropAction& d) { d.origin = {240, 500}; };
    run("A_4");
    auto& s = step<DropStep>("A_4");
    s.layer->setPosition(240, 500);
    wait(0.6);
    harness().tap(240, 250);
    ASSERT_EQ(s.layer->numChildren(), 1);
    auto* first = s.layer->getChildAt(0);
    EXPECT_LT(first->y(), 60);
    wait(0.5);
    ASSERT_EQ(s.layer->numChildren(), 2);
    EXPECT_FLOAT_EQ(first->x(), 60);
    EXPECT_FLOAT_EQ(first->y(), 60);
    EXPECT_FLOAT_EQ(first->scaleX(), 0.8f);
    EXPECT_NEAR(first->rotation(), -29 * PI / 180, 1e-5);
    auto* second = s.layer->getChildAt(1);
    EXPECT_FLOAT_EQ(second->x(), 39);
    EXPECT_FLOAT_EQ(second->y(), -25);
    EXPECT_FLOAT_EQ(second->scaleX(), -1);
    EXPECT_EQ(s.frames, (std::vector<std::string>{"mat0003", "mat0004"}));
    EXPECT_FALSE(second->touchable());
}

// Run as an action, the drop goes on 0.5 s after its last piece; torn down while pieces
// wait, it drops none of them.
TEST_F(KitLidChoiceTest, StartPiecesLeadOnAfterTheLastAndDieWithTheStep) {
    DropStep::list() = {"drop", "after"};
    DropStep::setup() = [](PieceDropAction& d) {
        for (int i = 0; i < 4; ++i) d.startPieces.push_back({i, 240, 500});
    };
    run("A_4");
    auto& s = step<DropStep>("A_4");
    for (int i = 0; i < 60 && s.layer->numChildren() == 0; ++i) frames(1);
    ASSERT_EQ(s.layer->numChildren(), 1);
    wait(0.3);
    EXPECT_EQ(s.layer->numChildren(), 4);
    EXPECT_FALSE(logged("after"));
    wait(0.6);
    EXPECT_TRUE(logged("after"));

    KitLog::events().clear();
    cook().disposeTemporarily();
    frames(1);
    DropStep::list() = {"drop", "after"};
    run("A_4");
    auto& again = step<DropStep>("A_4");
    for (int i = 0; i < 60 && again.layer->numChildren() == 0; ++i) frames(1);
    frames(6);
    EXPECT_EQ(again.layer->numChildren(), 2);
    EXPECT_EQ(again.drop->waiting(), 2u);
    auto layer = again.layer;
    auto drop = again.drop;
    cook().disposeTemporarily();
    int left = layer->numChildren();
    wait(2.0);
    EXPECT_EQ(layer->numChildren(), left);  // nothing dropped since
    EXPECT_EQ(drop->waiting(), 0u);
    EXPECT_FALSE(logged("after"));
}

// ---- Random delays --------------------------------------------------------------------------

// Delays drawn when the action arms, each from the game's random source, run on the step's
// timers: the tear-down cancels them.
TEST_F(KitLidChoiceTest, RandomDelaysAreDrawnAtArmingAndDieWithTheStep) {
    for (bool tearDown : {false, true}) {
        SCOPED_TRACE(tearDown);
        run("A_5");
        auto& s = step<DelayStep>("A_5");
        engine::core::Random::game().seed(99);
        engine::core::Random copy(99);
        std::vector<double> want;
        for (int i = 0; i < 5; ++i) want.push_back(0.5 + 2 * copy.random());
        for (int i = 0; i < 60 && !s.armed; ++i) frames(1);
        ASSERT_TRUE(s.armed);
        if (tearDown) {
            wait(0.3);
            cook().disposeTemporarily();
        }
        wait(3.0);
        const auto& opened = DelayStep::opened();
        if (tearDown) {
            EXPECT_TRUE(opened.empty());
            continue;
        }
        ASSERT_EQ(opened.size(), 5u);
        std::sort(want.begin(), want.end());
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_GE(opened[i], 0.5 - 1e-9);
            EXPECT_LT(opened[i], 2.5 + 1.0 / 60);
            EXPECT_NEAR(opened[i], want[i], 1.0 / 60 + 1e-6) << i;
        }
        cook().disposeTemporarily();
        frames(1);
    }
}

// ---- The plating's one finish ---------------------------------------------------------------

// The finish button, the video offer (yes or no), the video's report (granted or failed) and a
// late continuation, in every order the player can make them: the dish is paid once; the
// bonus only when its report was granted.
enum class Do { Finish, Video, Yes, No, Grant, Fail, Again, Leave, ForceFinish };
struct PayCase {
    const char* what;
    std::vector<Do> steps;
    int dishes;  // ordinary rewards
    int made;    // dishes counted: 1 ordinary, +2 with the bonus
};
class PlatingPaysOnceTest : public KitLidChoiceTest,
                            public ::testing::WithParamInterface<PayCase> {};

TEST_P(PlatingPaysOnceTest, PaysOnce) {
    const PayCase& c = GetParam();
    video.ready = true;
    run("A_10");
    auto& plate = step<TestPlate>("A_10");
    wait(1.3);
    ASSERT_TRUE(plate.videoBtn->visible());
    ui::MsgData offered;
    for (Do d : c.steps) {
        switch (d) {
            case Do::Finish:
                harness().tap(420, 700);
                break;
            case Do::ForceFinish: {
                // A tap that reaches the button whatever covers it.
                engine::core::Event e(engine::core::Event::TRIGGERED);
                plate.comBtn->dispatchEvent(e);
                break;
            }
            case Do::Video:
                harness().tap(60, 700);
                offered = msg().data();
                break;
            case Do::Yes:
                msg().tapYes();
                break;
            case Do::No:
                msg().tapNo();
                break;
            case Do::Grant:
                frames(1);
                transport.answer("video_reward", nlohmann::json::object());
                break;
            case Do::Fail:
                frames(1);
                transport.failWith("video_reward");
                break;
            case Do::Again:
                offered.call();
                break;
            case Do::Leave:
                cook().disposeTemporarily();
                break;
        }
        frames(1);
    }
    wait(4.5);
    EXPECT_EQ(dishLines(), c.dishes) << c.what << " " << ::testing::PrintToString(trace);
    EXPECT_EQ(manager::ShopMgr::getInstance().getMadeMenuNum(0, 0), c.made) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, PlatingPaysOnceTest,
    ::testing::Values(
        PayCase{"finish, finish", {Do::Finish, Do::Finish}, 1, 1},
        PayCase{"finish, then a stale continuation", {Do::Finish, Do::Again}, 1, 1},
        PayCase{"video granted", {Do::Video, Do::Yes, Do::Grant}, 1, 3},
        PayCase{"video granted, continuation again, finish",
                {Do::Video, Do::Yes, Do::Grant, Do::Again, Do::Finish},
                1,
                3},
        PayCase{"finish while the offer is open, then granted",
                {Do::Video, Do::ForceFinish, Do::Yes, Do::ForceFinish, Do::Grant},
                1,
                3},
        PayCase{"report failed: the dish is still paid",
                {Do::Video, Do::Yes, Do::ForceFinish, Do::Fail},
                1,
                1},
        PayCase{"offer refused, then finish", {Do::Video, Do::No, Do::Finish, Do::Again}, 1, 1},
        PayCase{"left before the report: paid when the video was watched",
                {Do::Video, Do::Yes, Do::Leave, Do::Grant},
                1,
                3},
        PayCase{"left with the offer open", {Do::Video, Do::Leave, Do::Again}, 0, 0}));

}  // namespace game::testing::kit
