// A dish lets go of each step as it goes: once a step has ended and the next one shows, its
// objects are freed, and so are the atlases it drew from that no later step draws from, a piece
// a frame; what a later step draws from again stays, the same atlas. The reward's popups are
// made only once those are gone.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Assets.h"
#include "tests/game/cook/CookRunFixture.h"

namespace game::testing {

namespace {

using Draws = std::map<std::string, std::vector<std::string>>;

std::shared_ptr<engine::render::TextureAtlas> atlasNamed(const std::string& name) {
    if (name == "Cut") return Assets::getAtlasCut();
    if (name == "ToolR") return Assets::getAtlasToolR();
    if (name == "ToolS") return Assets::getAtlasToolS();
    return Assets::getAtlasCook(std::stoi(name.substr(4)));
}

// A scripted step that draws a picture of each atlas it is said to draw from and keeps them,
// as the game's steps keep theirs; a call it schedules far ahead must never reach it once
// it is gone.
class DrawingStep : public ScriptedStep {
  public:
    DrawingStep(cook::CookObj& c, const std::string& name, std::vector<std::string>& log,
                std::vector<std::string> atlases)
        : ScriptedStep(c, name, log), _log(log), _atlases(std::move(atlases)) {}
    void init() override {
        ScriptedStep::init();
        for (const auto& name : _atlases) {
            auto atlas = atlasNamed(name);
            _pictures.push_back(addChild(
                std::make_shared<engine::display::Image>(atlas->getFrame(atlas->names().front()))));
        }
        auto* log = &_log;
        const std::string me = stepName();
        schedule(60, [log, me] { log->push_back("late " + me); });
    }

  private:
    std::vector<std::string>& _log;
    std::vector<std::string> _atlases;
    std::vector<std::shared_ptr<engine::display::Image>> _pictures;
};

}  // namespace

class StepLifetimeTest : public CookRunFixture {
  protected:
    void SetUp() override {
        CookRunFixture::SetUp();
        cook::CookObj::sources().atlases = [this](const std::string& step) {
            auto it = draws.find(step);
            return it == draws.end() ? std::vector<std::string>{} : it->second;
        };
        cook::CookObj::sources().registry = [this](cook::CookObj& c, int) {
            std::map<int, cook::RecipeRegistry::Maker> makers;
            for (int i = 1; i <= 6; ++i) {
                makers[i] = [this](cook::CookObj& cc, const std::string& n) {
                    auto s = std::make_shared<DrawingStep>(cc, n, log, draws[n]);
                    steps[n] = s.get();
                    made[n] = s;
                    return s;
                };
            }
            return std::make_shared<cook::RecipeRegistry>(c, 'A', 6, std::move(makers));
        };
    }
    // Ends the step shown and runs until the next has shown for a while (its cover gone).
    void endAndShowNext(const std::string& next) {
        const std::string shown = cook().nowScene()->stepName();
        steps[shown]->finish();
        for (int i = 0; i < 600 && !(cook().nowScene() && cook().nowScene()->stepName() == next &&
                                     cook().state() == cook::CookObj::State::Running);
             ++i)
            frames(1);
        ASSERT_EQ(cook().nowScene()->stepName(), next);
        frames(30);
    }
    std::weak_ptr<engine::render::Texture> textureOf(const std::string& atlas) {
        return atlasNamed(atlas)->texture();
    }

    Draws draws;
    std::map<std::string, std::weak_ptr<cook::RecipeStep>> made;
};

TEST_F(StepLifetimeTest, AnEndedStepGoesWithTheAtlasesNoLaterStepDrawsFrom) {
    draws = {{"A_1", {"Cook0", "Cut"}},
             {"A_2", {"Cook0", "ToolR"}},
             {"A_3", {"Cook0", "Cut", "ToolS"}},
             {"A_4", {"Cook0"}}};
    start({"A_1", "A_2", "A_3", "A_4"});
    frames(60);
    ASSERT_EQ(log, std::vector<std::string>{"init A_1"});
    const auto cut = textureOf("Cut");
    const auto cook0 = textureOf("Cook0");

    endAndShowNext("A_2");
    EXPECT_TRUE(made["A_1"].expired()) << "the ended step's objects are freed";
    EXPECT_FALSE(cut.expired()) << "A_3 draws from the cutting board again";
    const auto toolR = textureOf("ToolR");

    endAndShowNext("A_3");
    EXPECT_TRUE(made["A_2"].expired());
    EXPECT_TRUE(toolR.expired()) << "no step left draws from it";
    EXPECT_FALSE(Assets::isResident("ToolR"));
    EXPECT_EQ(textureOf("Cut").lock(), cut.lock()) << "the same atlas, not made anew";
    const auto toolS = textureOf("ToolS");

    endAndShowNext("A_4");
    EXPECT_TRUE(made["A_3"].expired());
    EXPECT_TRUE(cut.expired());
    EXPECT_TRUE(toolS.expired());
    EXPECT_FALSE(Assets::isResident("Cut"));
    EXPECT_FALSE(cook0.expired()) << "the shop's atlas is every step's";
    EXPECT_FALSE(made["A_4"].expired()) << "the step shown stays";

    // The freed steps' far calls never come.
    frames(60 * 70);
    for (const char* gone : {"late A_1", "late A_2", "late A_3"})
        EXPECT_EQ(std::count(log.begin(), log.end(), gone), 0) << gone;
}

TEST_F(StepLifetimeTest, AStepRunAgainLaterIsKept) {
    draws = {{"A_1", {"Cook0", "Cut"}}, {"A_2", {"Cook0", "ToolR"}}};
    start({"A_1", "A_2", "A_1", "A_2"});
    frames(60);
    const auto cut = textureOf("Cut");
    endAndShowNext("A_2");
    EXPECT_FALSE(made["A_1"].expired());
    EXPECT_FALSE(cut.expired());
    const auto toolR = textureOf("ToolR");
    endAndShowNext("A_1");
    EXPECT_FALSE(made["A_2"].expired());
    EXPECT_FALSE(toolR.expired());
    endAndShowNext("A_2");
    EXPECT_TRUE(made["A_1"].expired()) << "not run again: freed now";
    EXPECT_TRUE(cut.expired());
    EXPECT_EQ(textureOf("ToolR").lock(), toolR.lock());
    const std::vector<std::string> inits{"init A_1", "init A_2", "init A_1", "init A_2"};
    std::vector<std::string> got;
    for (const auto& l : log)
        if (l.rfind("init ", 0) == 0) got.push_back(l);
    EXPECT_EQ(got, inits);
}

// The last step's reward popup decodes only once the step before and what only it drew from
// are gone, so its pictures never sit on top of those.
TEST_F(StepLifetimeTest, TheRewardsPopupsComeOnceTheStepsBeforeAreFreed) {
    draws = {{"A_1", {"Cook0", "ToolR"}}, {"A_2", {"Cook0"}}};
    ASSERT_FALSE(Assets::isResident("Quest"));
    start({"A_1", "A_2"});
    frames(60);
    const auto toolR = textureOf("ToolR");
    steps["A_1"]->finish();
    bool asked = false;
    for (int i = 0; i < 60 * 5; ++i) {
        frames(1);
        const bool popups = cook().prefetch() && cook().prefetch()->has("Quest");
        if (popups && !asked) {
            asked = true;
            EXPECT_TRUE(made["A_1"].expired());
            EXPECT_TRUE(toolR.expired());
        }
    }
    EXPECT_TRUE(asked) << "the popup comes during the last step";
    // The dish still ends with its reward and leaves.
    steps["A_2"]->finish();
    frames(60 * 6);
    EXPECT_EQ(dishLines(), 1);
}

}  // namespace game::testing
