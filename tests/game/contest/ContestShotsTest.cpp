/*
 * Draws the contest screens to PNG files for a person to look at, and is skipped unless the output
 * folder is named in the environment. It builds its own headless app, storage and fake transport
 * instead of using the fixture, then visits the board, the photo card, the king and the random
 * vote. Every server answer is written by hand. The managers are global and hold on to objects
 * made here, so the end of the test resets them.
 */
#include <cstdlib>

#include "engine/app/App.h"
#include "game/objects/board/BoardObj.h"
#include "game/screens/InBoard.h"
#include "game/screens/InDeco.h"
#include "game/ui/PopKing.h"
#include "game/ui/PopPhoto.h"
#include "game/ui/PopRandVote.h"
#include "tests/game/contest/ContestFixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// A dish-like picture: a plate with a round dish on it.
engine::media::Bitmap dishPicture(int w, int h, uint32_t dish) {
    engine::media::Bitmap b(w, h, 0xF4E8D8FF);
    // The plate's radius is 38% of the shorter side: for 400 by 354 that is about 134.5. The dish
    // fills the inner 80%, about 107.6, and the rest of the plate is a white rim.
    const float cx = w / 2.0f, cy = h / 2.0f, r = std::min(w, h) * 0.38f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = x - cx, dy = y - cy, d = std::sqrt(dx * dx + dy * dy);
            if (d < r) b.setPixel(x, y, d < r * 0.8f ? dish : 0xFFFFFFFF);
        }
    return b;
}

// Pictures to look at: set PELIO_CONTEST_SHOTS to a folder to write them (and
// PELIO_CONTEST_LANG to ko or ja for those languages).
TEST(ContestShots, BoardPhotoCardKingAndRandomVote) {
    const char* dir = std::getenv("PELIO_CONTEST_SHOTS");
    if (!dir) GTEST_SKIP() << "PELIO_CONTEST_SHOTS not set";
    const fs::path out = dir;
    const char* lang = std::getenv("PELIO_CONTEST_LANG");
    const std::string code = lang ? lang : "en";
    // Codes other than ko and ja fall back to English here.
    manager::LangSetting::set(code == "ko"   ? manager::Lang::KO
                              : code == "ja" ? manager::Lang::JA
                                             : manager::Lang::EN);
    Main::LANG = code;
    // Creates the output folder itself too, as it is a parent of this one.
    fs::create_directories(out / "images" / "contest");
    const uint32_t dishes[] = {0xD06020FF, 0x60A040FF, 0x4070C0FF};
    for (int i = 0; i < 3; ++i)
        engine::media::PictureCodec::writePng(
            dishPicture(400, 354, dishes[i]),
            (out / "images" / "contest" / (std::to_string(i) + ".png")).string());
    // The closing slash is needed, because file names such as "contest/0.png" are appended to it.
    custom::InGameConst::setImgUrl((out / "images").string() + "/");
    auto opts = engine::app::App::headlessOptions();
    opts.screenshots.push_back({1000000, (out / "unused.png").string()});
    std::string err;
    auto app = engine::app::App::create(opts, &err);
    ASSERT_TRUE(app) << err;
    engine::app::Harness h(std::move(app));
    // The assets borrow the app's renderer, so it is taken away from them again before the app
    // goes.
    Assets::setRenderer(&h.app().renderer());
    auto storage = std::make_shared<engine::storage::Storage>((out / "data").string());
    storage->setPhotoDir(out / "data" / "TAVO_LUMI");
    manager::SaveMgr::getInstance().setStorage(storage);
    // A local whose address goes to the connection manager; that manager is reset below before
    // this goes out of scope.
    FakeTransport transport;
    net::ConnectMgr::getInstance().setTransport(&transport);
    auto game = std::make_shared<Game>();
    h.stage().addChild(game);
    game->setMain(nullptr);
    manager::DataMgr::getInstance().init();
    manager::DataMgr::getInstance().custno = "100";
    game->makeScreen();
    game->showCustomPopup("topInter");
    // Wraps a result as a successful server answer to the latest request with this flag, so the
    // request must have been sent already.
    auto reply = [&](const std::string& flag, nlohmann::json result) {
        nlohmann::json r = {{"info", {{"errcode", "TRUE"}, {"flag", flag}}}, {"result", result}};
        transport.answerRaw(transport.last(flag), r.dump());
    };

    auto* board = dynamic_cast<screens::InBoard*>(game->screen("board"));
    board->initialize();
    nlohmann::json rows = nlohmann::json::array();
    const char* nicks[] = {"Mina", "<b>Joon</b>", "Cook 100"};
    // Gives likes of 3, 15 and 27. The third row belongs to the player, so the board shows cards
    // of others and an own one side by side.
    for (int i = 0; i < 3; ++i)
        rows.push_back({{"idx", i + 1},
                        {"custno", i == 2 ? "100" : std::to_string(7 + i)},
                        {"nick", nicks[i]},
                        {"filename", "contest/" + std::to_string(i) + ".png"},
                        {"vote", 12 * i + 3},
                        {"regdt", "2026-12-2" + std::to_string(i) + " 10:00:00"}});
    reply("contestList", {{"rank", rows}, {"cnt", 23}});
    // Row 2 is another player's photo, so its like button is live.
    board->cards()[1]->pressLike();
    reply("vote", {{"idx", 2}});
    h.wait(0.5);
    // Closes the message the accepted like brings up, which would otherwise cover the picture.
    ui::PopMsg::getInstance().tapOk();
    board->toggleMenu();
    h.wait(0.3);
    h.app().writeScreenshot((out / "board.png").string());
    // Time is already the current order, so this closes the menu without asking for a new list.
    board->pressOrder(manager::BoardMgr::ORDER_TIME);
    board->cardList()->content().setY(-330);
    h.wait(0.2);
    h.app().writeScreenshot((out / "board_scrolled.png").string());
    board->disposeTemporarily();

    auto* deco = dynamic_cast<screens::InDeco*>(game->screen("deco"));
    deco->initialize();
    h.wait(0.2);
    deco->pressPhoto();
    h.wait(0.1);
    deco->photoCard()->takePic(dishPicture(400, 354, 0xE0A030FF));
    h.wait(2.0);
    h.app().writeScreenshot((out / "photo_card.png").string());
    deco->disposeTemporarily();

    game->showCustomPopup(
        "king", manager::BoardData(9, "7", "King Mina", "contest/0.png", 40, "2026-12-25"));
    h.wait(0.6);
    h.app().writeScreenshot((out / "king.png").string());
    dynamic_cast<ui::PopKing*>(game->getPopupObj("king"))->destroy();

    // Likes of 9 and 998 give bubbles of different sizes, and the like below takes 9 to 10, so the
    // second picture shows the next size.
    game->showCustomPopup(
        "randvote",
        nlohmann::json::array(
            {{{"idx", 1}, {"vote", 9}, {"nick", "Mina"}, {"filename", "contest/1.png"}},
             {{"idx", 2}, {"vote", 998}, {"nick", "Joon"}, {"filename", "contest/2.png"}}}));
    h.wait(0.5);
    h.app().writeScreenshot((out / "randvote.png").string());
    auto* vote = dynamic_cast<ui::PopRandVote*>(game->getPopupObj("randvote"));
    vote->pressLike(0);
    reply("rand_vote", {{"idx", 1}});
    h.wait(0.4);
    h.app().writeScreenshot((out / "randvote_liked.png").string());

    // The game leaves the stage before the managers it uses are reset, and the storage finishes
    // its pending work before it is let go.
    game->removeFromParent(true);
    storage->waitIdle();
    net::ConnectMgr::resetInstance();
    manager::BoardMgr::resetInstance();
    manager::AniMgr::resetInstance();
    manager::DataMgr::resetInstance();
    manager::SaveMgr::resetInstance();
    manager::SoundMgr::resetInstance();
    ui::PopMsg::reset();
    engine::core::Juggler::main().purge();
    Assets::reset();
    // No renderer may stay set once the harness is destroyed at the end of the scope.
    Assets::setRenderer(nullptr);
    custom::InGameConst::setImgUrl("http://127.0.0.1:8080/fileupload/game/tavo/");
    manager::LangSetting::set(manager::Lang::EN);
    Main::LANG = "en";
}

}  // namespace
}  // namespace game::testing
