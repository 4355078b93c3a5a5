// The dress-up screen against the real local server: a wall and an outfit bought, the outfit
// worn, the wall placed, the screen left; the deco file, the stored picture and the stored
// snapshots agree.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "E2eDb.h"
#include "E2eProcess.h"
#include "engine/app/Harness.h"
#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/media/AudioNullBackend.h"
#include "engine/media/PictureCodec.h"
#include "engine/media/SoundSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Storage.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/AniMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/DecoMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/net/HttpTransport.h"
#include "game/objects/lumi/DecoBoard.h"
#include "game/screens/InLumi.h"
#include "game/ui/PopMsg.h"

namespace {

namespace fs = std::filesystem;
using game::manager::DecoMgr;

using e2e::query;

// The server is a process of its own, while the game's singletons run inside this one, so the test
// can call the managers directly. It compares four states of the same room: the one in memory at
// the end of play, the one reloaded from the data folder, the server's two text columns and the
// picture file.
TEST(LumiE2E, BoughtWornPlacedAndUploadedRoomAgreesWithTheServer) {
    std::string tmpl = (fs::temp_directory_path() / "pelio-lumi-e2e-XXXXXX").string();
    // mkdtemp replaces the six X in place, so the template has to be a writable string, and dir
    // may only be taken from it afterwards.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const fs::path dir = tmpl;
    // Port 0 lets the system choose a free port; the address to use is then in server.url, which
    // is empty if the start failed.
    e2e::Service server({(e2e::buildDir() / "pelio_server").string(), "--port", "0", "--data-dir",
                         (dir / "server").string()});
    ASSERT_FALSE(server.url.empty()) << "the server did not start";
    {
        engine::core::Random::game().seed(5);
        engine::app::Harness h;
        game::Assets::setRenderer(&h.app().renderer());
        auto storage = std::make_shared<engine::storage::Storage>((dir / "data").string());
        game::manager::SaveMgr::getInstance().setStorage(storage);
        // SoundMgr gets only the address of this local, as ConnectMgr gets the transport's and
        // Assets the renderer's. All three must be detached before the enclosing block ends.
        engine::media::SoundSystem sound(std::make_unique<engine::media::AudioNullBackend>());
        game::manager::SoundMgr::getInstance().setSystem(&sound);
        engine::net::HttpClient client({.connectTimeoutMs = 2000, .totalTimeoutMs = 5000});
        game::net::HttpTransport transport(client);
        auto& conn = game::net::ConnectMgr::getInstance();
        conn.setTransport(&transport);
        conn.setBaseUrls(server.url, server.url);
        // One frame at a time, each waiting for the replies in flight (bounded).
        auto pump = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                // The wait comes before the poll, so a reply that finishes within 2000 ms is ready
                // to be picked up in the same round, ahead of the frame that may depend on it.
                client.waitForInFlight(2000);
                client.poll();
                h.frames(1);
            }
        };
        game::Main::AD_ID = "lumi-e2e-device";
        conn.chkNewUser();
        // Stops at the first round that finds the device registered; 200 rounds bound the loop if
        // the server never answers.
        for (int i = 0; i < 200 && !conn.registered(); ++i) pump(1);
        ASSERT_TRUE(conn.registered());
        auto& data = game::manager::DataMgr::getInstance();
        data.init();
        // Gives 3000 gold, which the two purchases must use up: the balance is expected to be 0
        // after them, so an item handed over without its price being taken would show there.
        data.incGold(1200 + 1800);

        auto g = std::make_shared<game::Game>();
        h.stage().addChild(g);
        g->setMain(nullptr);
        game::manager::ShopMgr::getInstance().nowShopId = 0;
        // The move to the dress-up screen starts from an event on this screen, so it is
        // initialized by hand instead of being reached through the game's own start.
        auto* shopScreen = g->screen("game");
        shopScreen->initialize();
        game::events::NavigationEvent ev({.id = "gameToLumi", .ani = true});
        shopScreen->dispatchEvent(ev);
        pump(60);
        auto* lumi = dynamic_cast<game::screens::InLumi*>(g->screen("lumi"));
        ASSERT_TRUE(lumi && lumi->initialized());
        auto* board = lumi->board();
        board->setCate(DecoMgr::CATE_CAP);
        // Each item is selected twice, and the cell is asked for anew each time, so the test does
        // not rely on the first pointer outliving the selection. The checks below describe the
        // state after both calls.
        board->selectItem(board->cell(DecoMgr::CATE_CAP, 0));
        board->selectItem(board->cell(DecoMgr::CATE_CAP, 0));
        board->pressTab(DecoMgr::HOUSE);
        board->selectItem(board->cell(DecoMgr::CATE_WALL, 0));
        board->selectItem(board->cell(DecoMgr::CATE_WALL, 0));
        EXPECT_EQ(data.getGold(), 0);
        lumi->goBack();
        // Leaving the screen starts requests. The loop runs until none is in flight, at most 200
        // rounds, and the 60 frames after it let the screen finish closing before its state is
        // checked.
        for (int i = 0; i < 200 && conn.inFlight() > 0; ++i) pump(1);
        pump(60);
        EXPECT_FALSE(game::ui::PopMsg::loadingShown());
        EXPECT_FALSE(lumi->initialized());
        const std::string custno = data.custno;

        // The deco file holds what the game held.
        const auto expectedCdata = DecoMgr::getInstance().getCharObj(0).dump();
        const auto expectedHdata = DecoMgr::getInstance().getDecoObj(0).dump();
        // A literal pins the outfit: the first three slots hold item 0 and the other four -1.
        // Without it the file and the server could agree with the game on a wrong outfit.
        EXPECT_EQ(expectedCdata, R"({"charItem":[0,0,0,-1,-1,-1,-1]})");
        g->removeFromParent(true);
        // Saves are written in the background, so the file may be read only once the storage is
        // idle. DecoMgr is then reset, as otherwise the comparison could pass on what was still in
        // memory.
        storage->waitIdle();
        DecoMgr::resetInstance();
        data.loadDecoLocal();
        EXPECT_EQ(DecoMgr::getInstance().getCharObj(0).dump(), expectedCdata);
        // A load numbers the records again; everything else stays.
        auto withoutIdx = [](nlohmann::json h) {
            // h is a copy, so the caller's JSON keeps its numbers. With IDX set to 0 on both
            // sides, two records that differ in nothing else compare equal.
            for (auto& r : h["houseItem"]) r[DecoMgr::IDX] = 0;
            return h;
        };
        EXPECT_EQ(withoutIdx(DecoMgr::getInstance().getDecoObj(0)),
                  withoutIdx(nlohmann::json::parse(expectedHdata)));
        EXPECT_EQ((*DecoMgr::getInstance().getMyUsedWall(0))[DecoMgr::FRM], 0);
        EXPECT_EQ(DecoMgr::getInstance().getMyHouseUnUsedItemNum(DecoMgr::CATE_WALL, 0), 1);

        // The server stored the same snapshots and a 98 x 95 picture.
        const fs::path db = dir / "server" / "pelio.sqlite";
        EXPECT_EQ(query(db.c_str(), "SELECT cdata FROM houses WHERE shop_id = 0"),
                  std::vector<std::string>{expectedCdata});
        // Here the record numbers count as well: the server's text must match, character for
        // character, the dump taken before the reload.
        EXPECT_EQ(query(db.c_str(), "SELECT hdata FROM houses WHERE shop_id = 0"),
                  std::vector<std::string>{expectedHdata});
        auto png = engine::media::PictureCodec::decodeFile(
            (dir / "server" / "images" / "thumb" / "0" / (custno + ".img")).string());
        ASSERT_TRUE(png);
        EXPECT_EQ(png->width(), 98);
        EXPECT_EQ(png->height(), 95);

        // The managers outlive this test, but the transport, the sound system and the renderer end
        // with the block. Clearing the pointers and instances here keeps a later test in the same
        // process from meeting dangling addresses or leftover state.
        conn.setTransport(nullptr);
        game::net::ConnectMgr::resetInstance();
        game::manager::AniMgr::resetInstance();
        game::manager::SoundMgr::resetInstance();
        game::manager::DataMgr::resetInstance();
        game::manager::SaveMgr::resetInstance();
        DecoMgr::resetInstance();
        game::ui::PopMsg::reset();
        engine::core::Juggler::main().purge();
        game::Assets::reset();
        game::Assets::setRenderer(nullptr);
    }
    // Follows the block, so the local storage that worked under this folder has been released by
    // then.
    fs::remove_all(dir);
}

}  // namespace
