#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "game/manager/FriendMgr.h"
#include "game/screens/InFriend.h"
#include "game/ui/PopHouseRank.h"
#include "tests/game/street/StreetFixture.h"

namespace game::testing {

// The street shown, the player's account number 7, the friend manager bound to the game.
class FriendsFixture : public StreetFixture {
  protected:
    void SetUp() override {
        StreetFixture::SetUp();
        manager::FriendMgr::resetInstance();
        manager::DataMgr::getInstance().custno = "7";
        makeGame();
        manager::FriendMgr::getInstance().init(_game.get());
    }
    void TearDown() override {
        StreetFixture::TearDown();
        manager::FriendMgr::resetInstance();
    }
    manager::FriendMgr& friends() { return manager::FriendMgr::getInstance(); }
    screens::InFriend& kitchen() {
        return *dynamic_cast<screens::InFriend*>(_game->screen("friend"));
    }
    ui::PopHouseRank& rankPopup() {
        for (const auto& c : _game->children())
            if (auto* p = dynamic_cast<ui::PopHouseRank*>(c.get())) return *p;
        throw std::logic_error("no ranking popup");
    }
    // A kitchen row as the server sends it.
    static nlohmann::json row(nlohmann::json custno, int idx = 1, int shopId = 3, int like = 41,
                              const std::string& nick = "cook") {
        return {{"idx", idx},
                {"custno", std::move(custno)},
                {"nick", nick},
                {"shopId", shopId},
                {"cdata", R"({"charItem":[2,3,-1,-1,-1,-1,-1]})"},
                {"hdata", R"({"houseItem":[[1,3,7,3,0,0,0,1],[2,3,-1,0,240,400,1,1]]})"},
                {"like_cnt", like}};
    }
    size_t count(const std::string& flag) const {
        size_t n = 0;
        for (const auto& r : transport.requests) n += FakeTransport::flagOf(r) == flag;
        return n;
    }
    // The street's friend button, then the batch answered and the visit's screen change.
    void visitFromStreet(std::vector<nlohmann::json> rows) {
        openStreet();
        press(street().friendButton());
        const size_t n = rows.size();
        transport.answer("get_rand_friend",
                         {{"list", nlohmann::json(std::move(rows))}, {"cnt", n}});
        // The change, then the loading cover's fade (it takes touches while shown).
        wait(1.5);
    }
    void pressButton(engine::display::Button* b) {
        ASSERT_NE(b, nullptr);
        press(*b);
    }
};

}  // namespace game::testing
