// The contest against the real local server with two players (two data directories): the
// first photographs a dish, saves it and enters it; the second sees it on the board, likes it
// once (a later like is refused and shows nothing) and is offered the random vote.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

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
#include "game/custom/InGameConst.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/AniMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/net/HttpTransport.h"
#include "game/objects/board/BoardObj.h"
#include "game/screens/InBoard.h"
#include "game/screens/InDeco.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopPhoto.h"
#include "game/ui/PopRandVote.h"
#include "game/ui/UploadBtn.h"
#include "game/util/ImageFetch.h"

namespace {

namespace fs = std::filesystem;
using e2e::query;
using game::manager::BoardMgr;

// One player's run of the game in this process: its own data directory and device id.
class Session {
  public:
    // Builds one player's game from the bottom up: storage, renderer, sound and network go into
    // the process-wide managers first, then the device registers, and only then is Game created
    // and put on the harness stage. The managers keep pointers to members of this object, so two
    // sessions must not be alive at once; the test gives each its own block.
    Session(const fs::path& dataDir, const std::string& adId, const std::string& serverUrl)
        : _storage(std::make_shared<engine::storage::Storage>(dataDir.string())),
          _sound(std::make_unique<engine::media::AudioNullBackend>()),
          _client({.connectTimeoutMs = 2000, .totalTimeoutMs = 5000}),
          _transport(_client) {
        // A fixed seed makes the game's random draws the same on each run of the test.
        engine::core::Random::game().seed(5);
        game::Assets::setRenderer(&_h.app().renderer());
        _storage->setPhotoDir(dataDir / "TAVO_LUMI");
        game::manager::SaveMgr::getInstance().setStorage(_storage);
        game::manager::SoundMgr::getInstance().setSystem(&_sound);
        game::util::ImageFetch::setHttp(&_client);
        game::custom::InGameConst::setImgUrl(serverUrl + "/fileupload/game/tavo/");
        auto& conn = game::net::ConnectMgr::getInstance();
        conn.setTransport(&_transport);
        conn.setBaseUrls(serverUrl, serverUrl);
        game::Main::AD_ID = adId;
        conn.chkNewUser();
        // Registration is answered by the server, so frames are pumped until it arrives, 200 at
        // most. Running out of frames is not reported here; the test's check on custno shows it
        // for player one.
        for (int i = 0; i < 200 && !conn.registered(); ++i) pump(1);
        game::manager::DataMgr::getInstance().init();
        // The nick is the last five characters of the device id: "contest-e2e-00001" gives
        // "00001". An id shorter than five characters would make substr throw.
        game::manager::DataMgr::getInstance().setNick(adId.substr(adId.size() - 5));
        game = std::make_shared<game::Game>();
        _h.stage().addChild(game);
        game->setMain(nullptr);
        game::manager::ShopMgr::getInstance().nowShopId = 0;
    }
    // Undoes the constructor while the members still exist. The game leaves the stage first, and
    // pending storage work is waited for, because a later session may open the same data
    // directory. The singletons outlive this object, so each is reset or has its pointer cleared
    // before _client, _transport and _sound are destroyed; otherwise the next session would meet
    // this one's state.
    ~Session() {
        game->removeFromParent(true);
        game.reset();
        _storage->waitIdle();
        auto& conn = game::net::ConnectMgr::getInstance();
        conn.setTransport(nullptr);
        game::util::ImageFetch::setHttp(nullptr);
        game::net::ConnectMgr::resetInstance();
        BoardMgr::resetInstance();
        game::manager::AniMgr::resetInstance();
        game::manager::SoundMgr::resetInstance();
        game::manager::DataMgr::resetInstance();
        game::manager::SaveMgr::resetInstance();
        game::ui::PopMsg::reset();
        engine::core::Juggler::main().purge();
        game::Assets::reset();
        game::Assets::setRenderer(nullptr);
    }
    // One frame at a time, each waiting for the replies in flight (bounded).
    void pump(int frames) {
        // A frame runs only after replies have been waited for (up to 2000 ms) and handed out by
        // poll, so game code sees an answer on a definite frame and not whenever the network
        // delivers it.
        for (int i = 0; i < frames; ++i) {
            _client.waitForInFlight(2000);
            _client.poll();
            _h.frames(1);
        }
    }
    void settle() {
        auto& conn = game::net::ConnectMgr::getInstance();
        // Both the game's own count and the HTTP client's must reach zero, since a reply may start
        // another request. The 200-frame bound keeps a lost reply from hanging the test, and the
        // two extra frames let the screens act on the last answer.
        for (int i = 0; i < 200 && (conn.inFlight() > 0 || _client.inFlight() > 0); ++i) pump(1);
        pump(2);
    }
    // Moves between screens the way a button does, by dispatching a navigation event on the screen
    // being left. Sixty frames carry the animated transition, then settle waits for whatever the
    // new screen has asked the server.
    void go(const std::string& id, const std::string& from) {
        game::events::NavigationEvent ev({.id = id, .ani = true});
        game->screen(from)->dispatchEvent(ev);
        pump(60);
        settle();
    }
    game::screens::InBoard& board() {
        return *dynamic_cast<game::screens::InBoard*>(game->screen("board"));
    }
    // Declared ahead of _h, so by member order it would be destroyed after the harness whose stage
    // holds it; the destructor therefore releases it by hand.
    std::shared_ptr<game::Game> game;

  private:
    engine::app::Harness _h;
    std::shared_ptr<engine::storage::Storage> _storage;
    engine::media::SoundSystem _sound;
    // Must stay above _transport, which is constructed from it and so has to be destroyed before
    // it.
    engine::net::HttpClient _client;
    game::net::HttpTransport _transport;
};

// Finds the shown card of a contest entry by its server idx. Hidden cards and cards without an
// entry are passed over, and nullptr means the entry is not on the current page. The board keeps
// ownership, so the pointer must not outlive the session.
game::objects::board::BoardObj* cardOf(game::screens::InBoard& b, int idx) {
    for (auto& c : b.cards())
        if (c->visible() && c->entry() && c->entry()->idx == idx) return c.get();
    return nullptr;
}

TEST(ContestE2E, APhotoEnteredByOnePlayerIsLikedOnceByAnother) {
    std::string tmpl = (fs::temp_directory_path() / "pelio-contest-e2e-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why it gets the string's own buffer; tmpl
    // holds the real name only after this call.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const fs::path dir = tmpl;
    e2e::LocalServer server(dir / "server");
    ASSERT_FALSE(server.url.empty()) << "the server did not start";
    const fs::path db = dir / "server" / "pelio.sqlite";
    std::string first;
    {
        // Player 1: two dish photos from the decoration screen, the first saved, both entered.
        Session s(dir / "one", "contest-e2e-00001", server.url);
        // Copied out of the session, because DataMgr is reset when the session ends.
        first = game::manager::DataMgr::getInstance().custno;
        ASSERT_FALSE(first.empty());
        // The session starts without the title or the street, so the shop screen that sends the
        // navigation event has to be initialized by hand.
        s.game->screen("game")->initialize();
        s.go("gameToDeco", "game");
        auto* deco = dynamic_cast<game::screens::InDeco*>(s.game->screen("deco"));
        ASSERT_TRUE(deco && deco->initialized());
        for (int photo = 0; photo < 2; ++photo) {
            deco->pressPhoto();
            // The card takes its buttons only once armed, so the frames of its opening are run
            // before anything is pressed.
            s.pump(120);
            auto* card = deco->photoCard();
            ASSERT_TRUE(card->armed());
            // Only the first photo is saved while both are uploaded, so the two numbers differ
            // further down: two uploads, but one file in the folder and one entry in the album.
            if (photo == 0) card->pressSave();
            card->uploadBtn()->act();
            s.settle();
            EXPECT_EQ(game::ui::PopMsg::getInstance().key(), "contest_upload_succ");
            // After the first upload the message is answered with no, which stays on the
            // decoration screen for the second photo. The second message is left open on purpose:
            // the yes tapped after the loop needs it.
            if (photo == 0) {
                game::ui::PopMsg::getInstance().tapNo();
                card->pressClose();
                s.pump(40);
            }
        }
        EXPECT_EQ(game::manager::BoardMgr::getInstance().myUploadNum(), 2);
        // The saved photo: a JPEG of the capture's size in the photo folder.
        int saved = 0;
        for (auto& e : fs::directory_iterator(dir / "one" / "TAVO_LUMI")) {
            ASSERT_EQ(e.path().filename().string().rfind("FOOD_", 0), 0u);
            auto pic = engine::media::PictureCodec::decodeFile(e.path().string());
            ASSERT_TRUE(pic);
            EXPECT_EQ(pic->width(), 400);
            EXPECT_EQ(pic->height(), 354);
            std::ifstream in(e.path(), std::ios::binary);
            // A JPEG begins with the bytes FF D8. They are read as unsigned char because 0xFF in a
            // signed char would compare as -1.
            unsigned char magic[2] = {};
            in.read(reinterpret_cast<char*>(magic), 2);
            EXPECT_EQ(magic[0], 0xFF);
            EXPECT_EQ(magic[1], 0xD8);
            ++saved;
        }
        EXPECT_EQ(saved, 1);
        // The success message's yes leads to the board's newest entries: their own, no like.
        game::ui::PopMsg::getInstance().tapYes();
        s.pump(60);
        s.settle();
        auto& b = s.board();
        ASSERT_TRUE(b.initialized());
        ASSERT_TRUE(b.cards()[0]->visible());
        EXPECT_EQ(b.cards()[0]->entry()->custno, first);
        // The entry belongs to this same player, hence VOTE_NONE here where player two gets
        // VOTE_READY for it.
        EXPECT_EQ(b.cards()[0]->voteState(), BoardMgr::VOTE_NONE);
        // Their album lists the saved photo.
        b.pressOrder(BoardMgr::ORDER_MY_LOCAL);
        EXPECT_EQ(BoardMgr::getInstance().total(), 1);
    }
    const auto entries = query(db, "SELECT idx FROM contest ORDER BY idx");
    ASSERT_EQ(entries.size(), 2u);
    // Sorted by idx, the last row is the highest one, the second photo. Player two looks for this
    // entry in both runs.
    const int newest = std::stoi(entries.back());
    // The uploaded pictures are checked in the server's own image folder and must have the size of
    // the saved photo, 400 by 354.
    for (const auto& f : query(db, "SELECT filename FROM contest")) {
        auto pic =
            engine::media::PictureCodec::decodeFile((dir / "server" / "images" / f).string());
        ASSERT_TRUE(pic) << f;
        EXPECT_EQ(pic->width(), 400);
        EXPECT_EQ(pic->height(), 354);
    }
    std::string second;
    {
        // Player 2: the board lists the photo with its picture; one like is accepted.
        Session s(dir / "two", "contest-e2e-00002", server.url);
        // Kept for the SQL at the end, which counts the likes sent by this player.
        second = game::manager::DataMgr::getInstance().custno;
        s.game->screen("game")->initialize();
        s.go("gameToBoard", "game");
        auto& b = s.board();
        auto* card = cardOf(b, newest);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->voteState(), BoardMgr::VOTE_READY);
        EXPECT_TRUE(card->picture().loaded());
        card->pressLike();
        s.settle();
        EXPECT_EQ(card->voteState(), BoardMgr::VOTE_DONE);
        EXPECT_EQ(card->voteText().text(), "LIKE: 1");
        EXPECT_EQ(game::ui::PopMsg::getInstance().key(), "contest_vote_succ");
        // The success message is closed before the vote popup is asked for.
        game::ui::PopMsg::getInstance().tapOk();
        // The random vote: both of player 1's photos.
        game::net::ConnectMgr::getInstance().getRandSelectData();
        s.settle();
        auto* vote = dynamic_cast<game::ui::PopRandVote*>(s.game->getPopupObj("randvote"));
        ASSERT_TRUE(vote->isOpen());
        // The contest holds two entries, so a pair with two valid idx values needs both of them.
        EXPECT_TRUE(vote->idx(0) > 0 && vote->idx(1) > 0);
        vote->close();
        s.pump(30);
        EXPECT_FALSE(vote->isOpen());
        // The kitchen visit of this player comes here (the friend screens' part).
    }
    {
        // Player 2 again, a new run: the server refuses a second like, and nothing shows.
        Session s(dir / "two", "contest-e2e-00002", server.url);
        s.game->screen("game")->initialize();
        s.go("gameToBoard", "game");
        auto* card = cardOf(s.board(), newest);
        ASSERT_NE(card, nullptr);
        // The singletons were reset between the sessions, and the card offers the like again
        // although this player has already given one. That lets the press get as far as the
        // server's refusal.
        ASSERT_EQ(card->voteState(), BoardMgr::VOTE_READY);
        // Only log entries added after this point are examined, so messages from earlier steps do
        // not count.
        const auto before = game::ui::PopMsg::log().size();
        card->pressLike();
        s.settle();
        EXPECT_EQ(card->voteState(), BoardMgr::VOTE_READY);
        EXPECT_EQ(card->voteText().text(), "LIKE: 1");
        // The refused like must not be counted on the client either: the state stays ready, the
        // label stays at 1 and the vote number at 0.
        EXPECT_EQ(BoardMgr::getInstance().getVoteNum(), 0);
        for (size_t i = before; i < game::ui::PopMsg::log().size(); ++i)
            EXPECT_EQ(game::ui::PopMsg::log()[i].rfind("msg ", 0), std::string::npos)
                << game::ui::PopMsg::log()[i];
    }
    // Two presses in two runs must leave one row in the likes table and a vote count of 1 on the
    // entry. The two are checked separately because they are stored separately.
    EXPECT_EQ(query(db, ("SELECT COUNT(*) FROM contest_likes WHERE sender = " + second).c_str()),
              std::vector<std::string>{"1"});
    EXPECT_EQ(query(db, ("SELECT vote FROM contest WHERE idx = " + std::to_string(newest)).c_str()),
              std::vector<std::string>{"1"});
    // Reached only when no ASSERT has failed, as those return early; after such a failure the
    // directory remains for inspection.
    fs::remove_all(dir);
}

}  // namespace
