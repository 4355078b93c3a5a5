/*
 * Checks the ways a player chooses during a running step: a menu of cards and a yes-or-no
 * question. Both hang below step A_1 and answer through an Act, whose codes the fixture gathers in
 * picks. Time matters throughout, as cards and buttons ignore taps until they have been up for a
 * while, so the tests wait on the harness before they tap.
 */
#include "engine/display/TouchEvent.h"
#include "game/cook/BubbleObj.h"
#include "game/cook/YesOrNo.h"
#include "game/cook/menu/MatMenuObj.h"
#include "tests/game/cook/CookRunFixture.h"

namespace game::testing {

using cook::MatMenuObj;

class ChoiceTest : public CookRunFixture {
  protected:
    // The run has to be started and given time before steps["A_1"] is read, because the menu is
    // added as a child of that step.
    void SetUp() override {
        CookRunFixture::SetUp();
        start({"A_1", "A_2"});
        wait(0.5);
        step = steps["A_1"];
        menu = step->addChild(std::make_shared<MatMenuObj>(cook()));
    }
    std::vector<engine::render::Frame> pictures() {
        auto atlas = Assets::getAtlasToolS();
        std::vector<engine::render::Frame> f;
        for (const char* n : {"salt0000", "pepper0000", "sugar0000", "sesame0000", "parsley0000",
                              "cinnamon0000", "milk0000", "soy0000", "oil0000"})
            f.push_back(atlas->getFrame(n));
        return f;
    }
    // Keeps the code alone and drops the second argument. The Act carries the step's token, tying
    // it to the step and not to the test.
    cook::Act recorder() {
        return cook::Act([this](int code, double) { picks.push_back(code); }, step->token());
    }
    // Taps the middle of the card's current bounds, so the tests hold wherever the layout puts the
    // cards.
    void tapCard(int i) {
        auto p = menu->cards().at(static_cast<size_t>(i))->localToGlobal({0, 0});
        auto r = menu->cards()[static_cast<size_t>(i)]->getBounds(nullptr);
        (void)p;
        harness().tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    ScriptedStep* step = nullptr;
    std::shared_ptr<MatMenuObj> menu;
    std::vector<int> picks;
};

TEST_F(ChoiceTest, CardsStandWhereTheirModeAndCountPutThem) {
    struct Row {
        int mode, count, i;
        float x, y;
    };
    // A place depends on the count as well as the index: in SAMETIME mode card 5 stands at y 580
    // among 8 cards but at 640 among 6.
    const Row rows[] = {
        {MatMenuObj::SEQUENCE, 2, 1, 335, 520}, {MatMenuObj::SEQUENCE, 3, 2, 400, 520},
        {MatMenuObj::SEQUENCE, 4, 3, 330, 620}, {MatMenuObj::SEQUENCE, 6, 4, 240, 600},
        {MatMenuObj::SEQUENCE, 9, 8, 390, 655}, {MatMenuObj::SAMETIME, 8, 5, 420, 580},
        {MatMenuObj::SAMETIME, 6, 5, 420, 640}, {MatMenuObj::SAMETIME, 3, 2, 60, 520},
    };
    for (const auto& r : rows) {
        auto p = MatMenuObj::position(r.mode, r.count, r.i);
        EXPECT_EQ(p.x, r.x) << r.mode << " " << r.count << " " << r.i;
        EXPECT_EQ(p.y, r.y) << r.mode << " " << r.count << " " << r.i;
    }
    // With NO_ANIMATE the place comes from the list passed in, so index 1 gives its second point,
    // x 30.
    EXPECT_EQ(MatMenuObj::position(MatMenuObj::NO_ANIMATE, 2, 1, {{1, 2}, {30, 40}}).x, 30);
}

TEST_F(ChoiceTest, NoPickBeforeEightTenthsThenAnInactivePickIsGreyForGood) {
    MatMenuObj::Options o;
    o.count = 3;
    o.check = false;
    o.inactive = true;
    menu->init(recorder(), pictures(), o);
    wait(0.6);
    tapCard(0);
    EXPECT_TRUE(picks.empty());
    // 0.6 s and 0.3 s make 0.9 s since init, just past the 0.8 s during which cards take no pick.
    wait(0.3);
    tapCard(1);
    EXPECT_EQ(picks, std::vector<int>{1});
    EXPECT_EQ(menu->cards()[1]->color(), MatMenuObj::INACTIVE_COLOR);
    tapCard(1);
    // Hiding and showing must not bring card 1 back to life: of the two taps that follow, only the
    // one on card 2 adds a pick.
    menu->hideMenu();
    menu->showMenu();
    wait(0.5);
    tapCard(1);
    tapCard(2);
    EXPECT_EQ(picks, (std::vector<int>{1, 2}));
}

TEST_F(ChoiceTest, ASecondInitReplacesTheEarlierCardsAndFramesDoNotChangeIndices) {
    MatMenuObj::Options o;
    o.count = 6;
    o.appear = MatMenuObj::SAMETIME;
    menu->init(recorder(), pictures(), o);
    wait(1);
    // Card 0 now shows picture 4, yet a tap on it must still report 0, since a pick is the card's
    // place and not its picture.
    o.frames = {4, 0, 2, 1, 3, 5};
    menu->init(recorder(), pictures(), o);
    EXPECT_EQ(menu->cards().size(), 6u);
    EXPECT_EQ(menu->numChildren(), 6);
    EXPECT_EQ(menu->cards()[0]->frm(), 4);
    wait(1);
    tapCard(0);
    EXPECT_EQ(picks, std::vector<int>{0});
    EXPECT_TRUE(menu->cards()[0]->checked());
    // With check left at its default a second tap takes the mark off again, where the inactive
    // card of the test above stays picked.
    tapCard(0);
    EXPECT_FALSE(menu->cards()[0]->checked());
}

TEST_F(ChoiceTest, CaptionsFollowTheLanguage) {
    // The language picks the column and the caption adds 3 for each step: English is 1, so its
    // caption 1 is frame 4.
    for (auto [lang, f0, f1] : {std::tuple{"ko", 0, 3}, {"en", 1, 4}, {"ja", 2, 5}}) {
        Main::LANG = lang;
        EXPECT_EQ(cook::MenuObj::captionFrame(0), f0) << lang;
        EXPECT_EQ(cook::MenuObj::captionFrame(1), f1) << lang;
    }
    Main::LANG = "en";
}

TEST_F(ChoiceTest, YesOrNoAnswersOnceAndWithoutACallbackGoesOn) {
    auto ask = step->addChild(std::make_shared<cook::YesOrNo>(cook()));
    ask->init("Wrap it?", recorder());
    EXPECT_EQ(cook().bubbleObj()->text(), "Wrap it?");
    harness().tap(cook::YesOrNo::NO_X, cook::YesOrNo::BTN_Y);
    EXPECT_TRUE(picks.empty());  // not within 0.3 s
    wait(0.3);
    harness().tap(cook::YesOrNo::NO_X, cook::YesOrNo::BTN_Y);
    // NO has already answered with code 1, so this YES, which would add a 0, must be ignored.
    harness().tap(cook::YesOrNo::YES_X, cook::YesOrNo::BTN_Y);
    EXPECT_EQ(picks, std::vector<int>{1});
    wait(1.1);
    EXPECT_FALSE(ask->visible());

    auto alone = step->addChild(std::make_shared<cook::YesOrNo>(cook()));
    alone->init("Again?");
    wait(0.3);
    harness().tap(cook::YesOrNo::YES_X, cook::YesOrNo::BTN_Y);
    // With no callback the answer ends the step itself, which the log shows as its destruction.
    // The raw step pointer should not be used after this.
    wait(0.5);
    EXPECT_EQ(log.back(), "destroy A_1");
}

// The question is read before it is answered: by the time YES and NO take a tap the bubble has
// popped in whole, and it stays, whole, for as long as the player thinks.
TEST_F(ChoiceTest, TheQuestionStandsWholeFromTheFirstTapTakenUntilTheAnswer) {
    auto ask = step->addChild(std::make_shared<cook::YesOrNo>(cook()));
    ask->init("Wrap it?", recorder());
    auto bubble = cook().bubbleObj();
    wait(0.3);
    EXPECT_TRUE(bubble->visible());
    EXPECT_FLOAT_EQ(bubble->scaleX(), 1);
    wait(20);
    EXPECT_TRUE(bubble->visible());
    EXPECT_FLOAT_EQ(bubble->scaleX(), 1);
    EXPECT_EQ(bubble->text(), "Wrap it?");
    harness().tap(cook::YesOrNo::YES_X, cook::YesOrNo::BTN_Y);
    EXPECT_EQ(picks, std::vector<int>{0});
    wait(0.4);
    EXPECT_FALSE(bubble->visible());
}

}  // namespace game::testing
