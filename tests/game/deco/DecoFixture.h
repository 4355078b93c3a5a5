#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "BuildPaths.h"
#include "engine/app/App.h"
#include "engine/display/Stage.h"
#include "game/events/NavigationEvent.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/deco/DecoBoard.h"
#include "game/objects/deco/DrawTest.h"
#include "game/screens/InDeco.h"
#include "game/screens/InGame.h"
#include "game/ui/PopPhoto.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {

// The game root on the stage, entered into the dish decoration from the shop interior's
// decoration button.
class DecoFixture : public ShellFixture {
  protected:
    screens::InDeco& enter(int shop = 1, int menu = 3) {
        if (!_game) makeGame();
        manager::DataMgr::getInstance().init();
        auto& shops = manager::ShopMgr::getInstance();
        shops.nowShopId = shop;
        shops.nowMenuId = menu;
        auto* interior = dynamic_cast<screens::InGame*>(_game->screen("game"));
        EXPECT_NE(interior, nullptr);
        if (!interior->initialized()) interior->initialize();
        press(interior->button("deco"));
        wait(1.5);  // past the loading cover, which takes every touch
        auto* deco = dynamic_cast<screens::InDeco*>(_game->screen("deco"));
        EXPECT_TRUE(deco && deco->initialized());
        return *deco;
    }
    void leave(screens::InDeco& deco, const std::string& id = "decoToGame") {
        events::NavigationEvent ev({.id = id, .ani = true});
        deco.dispatchEvent(ev);
        wait(0.5);
    }
    // A screen change may ask for the random vote, under the network cover: none today.
    void answerRandomVote() {
        if (auto* r = transport.last("selectRand"); r && !r->done)
            transport.answer("selectRand", {{"cnt", 0}, {"select", nlohmann::json::array()}});
    }
    void press(engine::display::DisplayObject& b) {
        const engine::Rect r = b.getBounds(nullptr);
        harness().tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Moves the fixture onto the offscreen software GL renderer, its shots going to
    // <build>/shots/<folder>; the reason when no GL context can be made, else empty.
    std::string useGl(const std::string& folder) {
        shotDir = std::filesystem::path(PELIO_ASSET_DIR).parent_path() / "shots" / folder;
        std::filesystem::create_directories(shotDir);
        // The null app goes first: an app going away clears the current renderer.
        _harness.reset();
        engine::app::Options o = engine::app::App::headlessOptions();
        o.screenshots.push_back({100000, (shotDir / "unused.png").string()});
        std::string error;
        auto app = engine::app::App::create(o, &error);
        if (!app || !app->glRenderer()) return "no offscreen GL: " + error;
        Assets::reset();
        _harness = std::make_unique<engine::app::Harness>(std::move(app));
        Assets::setRenderer(&_harness->app().renderer());
        return {};
    }
    std::filesystem::path shotDir;
    engine::Point centreOf(engine::display::DisplayObject& o) {
        const engine::Rect r = o.getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

}  // namespace game::testing
