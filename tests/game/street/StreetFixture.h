#pragma once

#include "engine/display/Stage.h"
#include "game/manager/AdMgr.h"
#include "game/objects/HeartBtn.h"
#include "game/objects/ani/FountainAni.h"
#include "game/objects/ani/GuestAni.h"
#include "game/objects/ani/HouseAni.h"
#include "game/objects/street/BubbleObj.h"
#include "game/objects/street/ShopInfo.h"
#include "game/screens/InStreet.h"
#include "game/ui/PopBase.h"
#include "game/ui/TopInter.h"
#include "tests/game/shell/FakeVideo.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {

// The root on the stage and the street shown, on the null renderer and the virtual clock.
class StreetFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        manager::DataMgr::getInstance().setSvrTime(1'700'000'000);
        manager::ShopMgr::getInstance().setRandom([] { return 0.5; });
        manager::AdMgr::setNetworks(nullptr, &video);
        // As at start-up: the ads listen to the video network from here on.
        manager::AdMgr::getInstance().preLoad();
    }
    void TearDown() override {
        manager::AdMgr::setNetworks(nullptr, nullptr);
        ShellFixture::TearDown();
    }
    FakeVideo video;
    // The top bar's heart button, which takes every reward.
    objects::HeartBtn& heart() { return *_game->topInter().heartBtn(); }
    // The first arrival asks for the attendance; answered (already attended) unless told.
    screens::InStreet& openStreet(int shopId = -1, bool answerAttend = true) {
        if (!_game) makeGame();
        auto* s = dynamic_cast<screens::InStreet*>(_game->screen("street"));
        EXPECT_NE(s, nullptr);
        s->initialize(shopId);
        auto* attend = transport.last("attend");
        if (answerAttend && attend && !attend->done)
            transport.answer("attend", {{"attend_cnt", 0}, {"ruby", 0}, {"upgold", 0}}, "E2002");
        return *s;
    }
    screens::InStreet& street() {
        return *dynamic_cast<screens::InStreet*>(_game->screen("street"));
    }
    objects::street::ShopInfo& panel() { return street().shopInfo(); }
    // The stage point of a house's foot (where a tap lands on it).
    engine::Point houseAt(int shop) {
        auto& h = street().house(shop);
        return street().town()->localToGlobal({h.x(), h.y() - 40});
    }
    void tapAt(engine::Point p, float dx = 0, float dy = 0) {
        harness().down(p.x, p.y);
        if (dx != 0 || dy != 0) harness().move(p.x + dx, p.y + dy);
        harness().up(p.x + dx, p.y + dy);
    }
    void press(engine::display::Button& b) {
        auto p = b.localToGlobal({b.width() / 2 / b.scaleX(), b.height() / 2 / b.scaleY()});
        harness().tap(p.x, p.y);
    }
    // Quests cleared on the way open their popup over everything; close what is open.
    void closePopups() {
        for (const auto& child : _game->children())
            if (auto* p = dynamic_cast<ui::PopBase*>(child.get());
                p && p->isOpen() && !p->closing())
                p->close();
        frames(30);
    }
    int soundCount(const std::string& name) {
        int n = 0;
        for (const auto& l : sound().log()) n += l == "sound " + name ? 1 : 0;
        return n;
    }
};

}  // namespace game::testing
