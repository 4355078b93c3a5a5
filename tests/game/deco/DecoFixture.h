#pragma once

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
    engine::Point centreOf(engine::display::DisplayObject& o) {
        const engine::Rect r = o.getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

}  // namespace game::testing
