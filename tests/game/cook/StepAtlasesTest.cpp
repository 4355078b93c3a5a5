// Every dish, cooked by the player that follows the guides: each step draws only from the
// dish atlases its dish keeps for it, and by its last step the atlases only earlier steps drew
// from are freed for real (nothing else holds their textures).
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/Assets.h"
#include "game/cook/StepAtlases.h"
#include "game/screens/InCook.h"
#include "tests/game/cook/CookRunFixture.h"
#include "tests/game/cook/EveryDish.h"

namespace game::testing {

namespace {
// Drawn from by the cooking screen and every step: the table, the chrome, the effects, the
// popups and the reward's, the room.
const std::set<std::string> SHARED{"Table", "CookUI", "Png", "Popup", "Quest", "Game", "Lumi2"};

std::vector<std::string> dishAtlasNames() {
    std::vector<std::string> names{"ToolR", "ToolS", "Cut"};
    for (int n = 0; n <= 12; ++n) names.push_back("Cook" + std::to_string(n));
    return names;
}

std::shared_ptr<engine::render::TextureAtlas> atlasNamed(const std::string& name) {
    if (name == "Cut") return Assets::getAtlasCut();
    if (name == "ToolR") return Assets::getAtlasToolR();
    if (name == "ToolS") return Assets::getAtlasToolS();
    return Assets::getAtlasCook(std::stoi(name.substr(4)));
}
}  // namespace

class StepAtlasesTest : public ShellFixture, public ::testing::WithParamInterface<Dish> {};

TEST_P(StepAtlasesTest, EachStepDrawsFromItsOwnAndTheEndedOnesAreFreed) {
    const Dish d = GetParam();
    Game& game = makeGame();
    game.topInter().drawGame();
    auto* screen = dynamic_cast<screens::InCook*>(game.screen("cook"));
    ASSERT_TRUE(screen);
    const auto steps = manager::ShopMgr::getInstance().getRecipeByMenu(d.shop, d.menu);
    ASSERT_FALSE(steps.empty());
    const std::string last = steps.back();

    // What each step asks for while it is the one shown.
    std::map<std::string, std::set<std::string>> asked;
    bool looking = false;  // the test's own look at the textures is no step's
    auto oldHook = Assets::setAskHook([&](const std::string& atlas) {
        auto* c = screen->cookObj();
        if (looking || !c || !c->nowScene()) return;
        asked[c->nowScene()->stepName()].insert(atlas);
    });
    // Every texture a dish atlas had while the dish ran.
    std::map<std::string, std::vector<std::weak_ptr<engine::render::Texture>>> textures;
    int lastFrames = 0;
    std::vector<std::string> heldAtTheEnd;
    auto watch = [&] {
        looking = true;
        for (const auto& name : dishAtlasNames()) {
            if (!Assets::isResident(name)) continue;
            auto& seen = textures[name];
            auto tex = atlasNamed(name)->texture();
            if (seen.empty() || seen.back().lock() != tex) seen.push_back(tex);
        }
        looking = false;
        auto* c = screen->cookObj();
        if (c && c->nowScene() && c->nowScene()->stepName() == last &&
            c->state() == cook::CookObj::State::Running && ++lastFrames == 60) {
            const auto keep = cook::StepAtlases::of(last);
            for (auto& [name, seen] : textures) {
                if (std::find(keep.begin(), keep.end(), name) != keep.end()) continue;
                for (auto& t : seen)
                    if (!t.expired()) heldAtTheEnd.push_back(name);
            }
        }
        return true;
    };
    EXPECT_EQ(cookByGuides(harness(), game, d, {}, watch), "ok");
    Assets::setAskHook(oldHook);

    for (const auto& [step, atlases] : asked) {
        const auto own = cook::StepAtlases::of(step);
        for (const auto& atlas : atlases)
            EXPECT_TRUE(SHARED.count(atlas) ||
                        std::find(own.begin(), own.end(), atlas) != own.end())
                << step << " draws from " << atlas << ", which its dish may have freed";
    }
    EXPECT_GE(lastFrames, 60) << "the last step ran";
    EXPECT_EQ(heldAtTheEnd, std::vector<std::string>{})
        << "still held in " << last << ", which does not draw from them";
}

INSTANTIATE_TEST_SUITE_P(AllMenus, StepAtlasesTest, ::testing::ValuesIn(everyDish()), dishName);

}  // namespace game::testing
