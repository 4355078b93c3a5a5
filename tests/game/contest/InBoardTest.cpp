/*
 * Tests the board screen from the list request to what its cards and page buttons show. Opening
 * the board sends a request, and the test answers it with rows and a total, from which the cards
 * and buttons are filled. Likes and removals go from a card to the server and come back through
 * the manager. Several tests answer after the board is hidden or destroyed, where the manager must
 * still take the data. Static helpers for pages, card modes and photo addresses are checked by
 * table.
 */
#include "game/objects/board/BoardObj.h"
#include "game/objects/board/PagingObj.h"
#include "game/screens/InBoard.h"
#include "game/util/PhotoUrl.h"
#include "tests/game/contest/ContestFixture.h"

namespace game::testing {
namespace {

using manager::BoardMgr;
using screens::InBoard;

class InBoardTest : public ContestFixture {
  protected:
    // Sends the first list request; the cards are filled only when answerList follows. The game
    // keeps the screen, so a test may open the same board again.
    InBoard& openBoard() {
        auto* b = dynamic_cast<InBoard*>(_game->screen("board"));
        b->initialize();
        return *b;
    }
    // The count is the total over all pages and may be larger than the rows given here.
    void answerList(std::vector<nlohmann::json> rows, int cnt) {
        transport.answer("contestList", {{"rank", rows}, {"cnt", cnt}});
    }
    int shownPages(InBoard& b) {
        int n = 0;
        for (auto& p : b.pages()) n += p->visible();
        return n;
    }
    // Gives -1 when no visible button is marked as current.
    int activePage(InBoard& b) {
        for (auto& p : b.pages())
            if (p->visible() && p->isActive()) return p->idx();
        return -1;
    }
};

TEST_F(InBoardTest, TheHighestPageFollowsTheTotal) {
    // Pages count from 0 with 10 entries each: 10 entries still fit page 0, and the 11th opens
    // page 1. Page 98 is the last one however large the total is, and zero or negative totals give
    // page 0. The largest int checks that the sum does not overflow.
    struct Case {
        int total, highest;
    } cases[] = {{0, 0}, {10, 0}, {11, 1}, {990, 98}, {5000, 98}, {-3, 0}, {INT32_MAX, 98}};
    for (const auto& c : cases) EXPECT_EQ(InBoard::highestPage(c.total), c.highest) << c.total;
}

TEST_F(InBoardTest, LikeStateByOrderOwnerAndLike) {
    using M = InBoard::CardMode;
    // The order comes first: own, local and winning lists never offer a like. In the other orders
    // the player's own photo offers none either, even if marked as liked. Only another player's
    // photo is ready or done. The second flag marks entries that can be removed, and the third is
    // set for local photos only.
    struct Case {
        int order;
        const char* owner;
        bool liked;
        M mode;
    } cases[] = {
        {BoardMgr::ORDER_MY_DB, "100", false, {BoardMgr::VOTE_NONE, true, false}},
        {BoardMgr::ORDER_MY_LOCAL, "", false, {BoardMgr::VOTE_NONE, false, true}},
        {BoardMgr::ORDER_WIN, "7", false, {BoardMgr::VOTE_NONE, false, false}},
        {BoardMgr::ORDER_WIN, "7", true, {BoardMgr::VOTE_NONE, false, false}},
        {BoardMgr::ORDER_TIME, "100", false, {BoardMgr::VOTE_NONE, false, false}},
        {BoardMgr::ORDER_VOTE, "100", true, {BoardMgr::VOTE_NONE, false, false}},
        {BoardMgr::ORDER_TIME, "7", false, {BoardMgr::VOTE_READY, false, false}},
        {BoardMgr::ORDER_VOTE, "7", true, {BoardMgr::VOTE_DONE, false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InBoard::cardMode(c.order, c.owner, "100", c.liked), c.mode)
            << c.order << " " << c.owner << " " << c.liked;
}

TEST_F(InBoardTest, APageShowsItsCardsAndItsPageButtons) {
    auto& b = openBoard();
    ASSERT_NE(transport.last("contestList"), nullptr);
    EXPECT_EQ(transport.last("contestList")->body["lType"], BoardMgr::ORDER_TIME);
    EXPECT_EQ(transport.last("contestList")->body["sidx"], 0);
    answerList({row(1, "7", 4), row(2, "100")}, 25);
    // 25 entries need three pages, although only two rows came with the reply.
    EXPECT_EQ(shownPages(b), 3);
    EXPECT_EQ(activePage(b), 0);
    EXPECT_TRUE(b.cards()[0]->visible());
    EXPECT_EQ(b.cards()[0]->voteState(), BoardMgr::VOTE_READY);
    EXPECT_EQ(b.cards()[0]->nickText().text(), "NICK: n1");
    EXPECT_EQ(b.cards()[0]->voteText().text(), "LIKE: 4");
    EXPECT_EQ(b.cards()[0]->dateText().text(), "2026-12-26");
    EXPECT_EQ(b.cards()[1]->voteState(), BoardMgr::VOTE_NONE);  // the player's own
    EXPECT_FALSE(b.cards()[2]->visible());
    // An unused card must not take taps either, or it would catch them while unseen.
    EXPECT_FALSE(b.cards()[2]->touchable());
    // Totals of 0 and 990.
    b.setList(BoardMgr::ORDER_TIME, {}, 0);
    // An empty board still shows one page button, marked as current.
    EXPECT_EQ(shownPages(b), 1);
    EXPECT_EQ(activePage(b), 0);
    b.setList(BoardMgr::ORDER_TIME, {}, 990);
    EXPECT_EQ(shownPages(b), 99);
    // Buttons stand 34 apart, so the last of the 99 lies at 3332.
    EXPECT_FLOAT_EQ(b.pages()[98]->x(), 34 * 98);
}

TEST_F(InBoardTest, PageButtonsTakeTapsNotSlides) {
    auto& b = openBoard();
    answerList({row(1, "7")}, 40);
    frames(2);
    // The requests sent so far are the baseline; the checks below look only at what is added.
    const size_t asked = transport.requests.size();
    // A tap on the current page does nothing.
    b.tapPage(0);
    EXPECT_EQ(transport.requests.size(), asked);
    auto at = b.pages()[2]->localToGlobal({16, 17});
    // A move of 8 sideways before release is a slide of the button row, so it must not open the
    // page.
    harness().drag(at.x, at.y, at.x - 8, at.y, 0.1);
    frames(2);
    EXPECT_EQ(transport.requests.size(), asked);
    harness().tap(at.x, at.y);
    frames(2);
    ASSERT_EQ(transport.requests.size(), asked + 1);
    // The request names the first entry, not the page: page 2 times 10 entries is 20.
    EXPECT_EQ(transport.last("contestList")->body["sidx"], 20);
    // The page changes with the tap, before any reply; the order, by contrast, changes only when
    // its list arrives.
    EXPECT_EQ(b.nowPage(), 2);
}

TEST_F(InBoardTest, TheOrderMenuAsksForTheNewOrderAndTheCurrentOneOnlyCloses) {
    auto& b = openBoard();
    answerList({row(1, "7")}, 1);
    EXPECT_EQ(b.mainOrderBtn()->upState().name, "orderMainBtn0007");
    b.toggleMenu();
    EXPECT_TRUE(b.orderBtn(0)->visible());
    EXPECT_EQ(b.orderBtn(2)->upState().name, "orderBtn20003");
    EXPECT_EQ(b.orderBtn(3)->upState().name, "orderBtn30002");
    const size_t asked = transport.requests.size();
    b.pressOrder(BoardMgr::ORDER_TIME);
    EXPECT_FALSE(b.menuOpen());
    EXPECT_EQ(transport.requests.size(), asked);
    b.toggleMenu();
    b.pressOrder(BoardMgr::ORDER_MY_DB);
    EXPECT_EQ(transport.last("contestList")->body["lType"], BoardMgr::ORDER_MY_DB);
    EXPECT_EQ(b.getNowType(), BoardMgr::ORDER_TIME);  // until the page arrives
    answerList({row(3, "100")}, 1);
    EXPECT_EQ(b.getNowType(), BoardMgr::ORDER_MY_DB);
    EXPECT_TRUE(b.cards()[0]->removable());
    EXPECT_TRUE(b.cards()[0]->remBtn().visible());
    EXPECT_FALSE(b.cards()[0]->likeBtn().visible());
    // Removing asks first: the request goes out only after the yes below.
    b.cards()[0]->pressRemove();
    EXPECT_EQ(msg().key(), "contest_remove");
    msg().tapYes();
    EXPECT_EQ(transport.last("removeContest")->body["idx"], 3);
}

TEST_F(InBoardTest, AnAcceptedLikeCountsOnceAndARefusedOneStaysReady) {
    auto& b = openBoard();
    answerList({row(1, "7", 4), row(2, "8", 9)}, 2);
    auto& card = *b.cards()[0];
    const int exp = data().getExp();
    card.pressLike();
    // Nothing shows before the answer.
    EXPECT_EQ(card.voteText().text(), "LIKE: 4");
    EXPECT_EQ(data().getExp(), exp);
    card.pressLike();  // a second press while waiting sends nothing more
    EXPECT_EQ(flagCount("vote"), 1);
    // Only now does the card change: 4 likes become 5, the button shows its done frame and the
    // player gains experience.
    transport.answer("vote", {{"idx", 1}});
    EXPECT_EQ(card.voteState(), BoardMgr::VOTE_DONE);
    EXPECT_EQ(card.voteText().text(), "LIKE: 5");
    EXPECT_EQ(card.likeBtn().upState().name, "likeBtn0004");
    EXPECT_GT(data().getExp(), exp);
    // Refused (the server already had this player's like): no count, ready again.
    auto& other = *b.cards()[1];
    const int exp2 = data().getExp();
    other.pressLike();
    transport.answer("vote", {{"idx", 2}}, "E5002");
    EXPECT_EQ(other.voteState(), BoardMgr::VOTE_READY);
    EXPECT_EQ(other.voteText().text(), "LIKE: 9");
    EXPECT_EQ(other.likeBtn().upState().name, "likeBtn0001");
    EXPECT_EQ(data().getExp(), exp2);
    EXPECT_EQ(board().getVoteNum(), 1);
    // Listed again, the accepted like shows as done.
    b.setList(BoardMgr::ORDER_VOTE, board().page(), 2);
    // The cards are built anew here, so the earlier like has to be found again. The refused one
    // left no trace and can still be given.
    EXPECT_EQ(b.cards()[0]->voteState(), BoardMgr::VOTE_DONE);
    EXPECT_EQ(b.cards()[1]->voteState(), BoardMgr::VOTE_READY);
}

TEST_F(InBoardTest, AReplyAfterTheBoardIsGoneCallsNothing) {
    auto& b = openBoard();
    answerList({row(1, "7")}, 1);
    b.cards()[0]->pressLike();
    // Hides the board while its like is unanswered. The manager still has to count the like when
    // the answer comes.
    b.disposeTemporarily();
    transport.answer("vote", {{"idx", 1}});
    EXPECT_EQ(board().getVoteNum(), 1);
    // A list arriving while the board is hidden is kept, not shown.
    board().getMoreList(BoardMgr::ORDER_TIME, 0);
    answerList({row(4, "7")}, 1);
    EXPECT_EQ(board().page().size(), 1u);
}

TEST_F(InBoardTest, AListArrivingAfterItsBoardIsGoneShowsNothing) {
    // An extra board that the game does not keep among its screens, so it can really be destroyed
    // here.
    auto other = std::make_shared<InBoard>(*_game);
    _game->addChild(other);
    other->initialize();
    other->removeFromParent(true);
    // Drops the last reference held by the test while the list request is still open. The answer
    // must then reach the manager without calling into the board.
    other.reset();
    answerList({row(4, "7")}, 1);
    EXPECT_EQ(board().page().size(), 1u);
}

TEST_F(InBoardTest, RemovingTheLastEntryOfTheLastPageShowsThePageBefore) {
    data().custno = "100";
    auto& b = openBoard();
    // 11 entries make two pages, with a single entry on the second.
    answerList({row(1, "100")}, 11);
    b.pressOrder(BoardMgr::ORDER_MY_DB);
    answerList({row(1, "100")}, 11);
    auto at = b.pages()[1]->localToGlobal({16, 17});
    harness().tap(at.x, at.y);
    frames(2);
    ASSERT_EQ(b.nowPage(), 1);
    // The page now holds just entry 11, the one about to be removed.
    answerList({row(11, "100")}, 11);
    net::ConnectMgr::getInstance().removeData(11);
    // The total falls from 11 to 10, which fits on page 0, so page 1 no longer exists. The board
    // has to step back and ask from entry 0, keeping the chosen order.
    transport.answer("removeContest", {{"idx", 11}});
    // The page is gone: the board asks for the last page there is.
    EXPECT_EQ(b.nowPage(), 0);
    EXPECT_EQ(transport.last("contestList")->body["sidx"], 0);
    EXPECT_EQ(transport.last("contestList")->body["lType"], BoardMgr::ORDER_MY_DB);
    answerList({row(1, "100")}, 10);
    EXPECT_EQ(shownPages(b), 1);
    EXPECT_EQ(activePage(b), 0);
    EXPECT_TRUE(b.cards()[0]->visible());
}

TEST_F(InBoardTest, TheWinOrderMarksItsCardsAndLocalPhotosLoadFromTheDevice) {
    auto& b = openBoard();
    b.pressOrder(BoardMgr::ORDER_WIN);
    answerList({row(1, "7")}, 1);
    EXPECT_TRUE(b.cards()[0]->winMark().visible());
    EXPECT_EQ(b.cards()[0]->voteState(), BoardMgr::VOTE_NONE);
    // A local photo that does not decode leaves the empty frame.
    touchFile(_dir / "photos" / "FOOD_1.jpg", "not a picture");
    b.pressOrder(BoardMgr::ORDER_MY_LOCAL);
    // Local photos need no server, so this order is current as soon as it is pressed.
    EXPECT_EQ(b.getNowType(), BoardMgr::ORDER_MY_LOCAL);
    // The same card was used for the winning list just before, so its mark has to be taken off
    // again.
    EXPECT_FALSE(b.cards()[0]->winMark().visible());
    EXPECT_EQ(b.cards()[0]->voteText().text(), "LIKE: 0");
    frames(3);
    EXPECT_FALSE(b.cards()[0]->picture().loaded());
    EXPECT_EQ(b.cards()[0]->picture().frame().name, "defaultImg0000");
}

TEST_F(InBoardTest, OtherPlayersAddressesAreTakenOnlyWhenPlain) {
    // Accepted is a plain relative path. Steps up, absolute paths, full addresses, "." parts,
    // blanks, query marks and an empty name are refused.
    struct Case {
        const char* file;
        bool ok;
    } files[] = {{"contest/ab12.jpg", true}, {"../x.jpg", false},       {"/etc/passwd", false},
                 {"http://evil/x", false},   {"a/./b.jpg", false},      {"", false},
                 {"a b.jpg", false},         {"contest/x.jpg?y", false}};
    // An empty address is how a refusal is reported.
    for (const auto& c : files) EXPECT_EQ(!util::PhotoUrl::contest(c.file).empty(), c.ok) << c.file;
    // Shops 0 to 11 are accepted, and the customer number must be non-empty and all digits.
    struct Thumb {
        int shop;
        const char* custno;
        bool ok;
    } thumbs[] = {{0, "12", true},  {11, "9", true},    {12, "9", false}, {-1, "9", false},
                  {3, "9a", false}, {3, "../1", false}, {3, "", false}};
    for (const auto& t : thumbs)
        EXPECT_EQ(!util::PhotoUrl::thumb(t.shop, t.custno).empty(), t.ok) << t.shop << t.custno;
    EXPECT_EQ(util::PhotoUrl::thumb(3, "42"), custom::InGameConst::IMG_URL() + "thumb/3/42.img");
}

TEST_F(InBoardTest, TheImageFolderLiesOnTheGameHost) {
    // With or without a closing slash the host must give the same folder, with no doubled slash.
    for (const char* host : {"http://127.0.0.1:4567", "http://127.0.0.1:4567/"}) {
        custom::InGameConst::setImgHost(host);
        EXPECT_EQ(custom::InGameConst::IMG_URL(), "http://127.0.0.1:4567/fileupload/game/tavo/");
    }
    EXPECT_EQ(util::PhotoUrl::contest("contest/a.jpg"),
              "http://127.0.0.1:4567/fileupload/game/tavo/contest/a.jpg");
}

TEST_F(InBoardTest, NamesShowAsTheyAreNeverAsMarkup) {
    auto& b = openBoard();
    auto r = row(1, "7");
    r["nick"] = "<font color='#ff0000'>x</font>";
    answerList({r}, 1);
    EXPECT_FALSE(b.cards()[0]->nickText().isHtmlText());
    // Cleaned as the ranking cleans names: shown as text, cut to 12 characters.
    EXPECT_EQ(b.cards()[0]->nickText().text(), "NICK: <font color=");
}

// A card's texts, as drawn on the stage: inside the card and its own box, and clear of the back
// button wherever the list is scrolled (the button stands over the cards' left edge).
TEST_F(InBoardTest, TheCardTextsLieInsideTheCardClearOfTheBackButtonInEveryLanguage) {
    // Each name has exactly 12 characters, the longest that cleaning lets through, and the likes
    // have five digits, so the texts are near their widest.
    struct Case {
        manager::Lang lang;
        const char* nick;
    } cases[] = {{manager::Lang::EN, "Wolfgang Max"},
                 {manager::Lang::KO, "가나다라마바사아자차카타"},
                 {manager::Lang::JA, "あいうえおかきくけこさし"}};
    for (const auto& c : cases) {
        // Set before the board opens, so its texts are filled in this language.
        manager::LangSetting::set(c.lang);
        auto& b = openBoard();
        auto r = row(1, "7", 99999);
        r["nick"] = c.nick;
        answerList({r, row(2, "8", 12345)}, 2);
        frames(1);
        // Bounds without a target space are in stage coordinates, so the button and the cards can
        // be compared directly.
        const auto back = b.backBtn()->getBounds(nullptr);
        for (size_t i = 0; i < 2; ++i) {
            auto& card = *b.cards()[i];
            const auto bg = card.background().getBounds(nullptr);
            for (auto* t : {&card.dateText(), &card.nickText(), &card.voteText()}) {
                const auto box = t->getBounds(nullptr);
                auto text = t->textBounds();
                // The text bounds are relative to the text's own box, so they are moved by the
                // box's position before comparing.
                text.x += box.x;
                text.y += box.y;
                const std::string what = std::to_string(static_cast<int>(c.lang)) + " card " +
                                         std::to_string(i) + " " + t->text();
                EXPECT_TRUE(t->layout().fits) << what;
                EXPECT_GE(text.left(), box.left()) << what;
                // Leaves half a pixel for rounding in the measured text width.
                EXPECT_LE(text.right(), box.right() + 0.5f) << what;
                EXPECT_GE(box.left(), bg.left()) << what;
                EXPECT_LE(box.right(), bg.right()) << what;
                EXPECT_GE(box.top(), bg.top()) << what;
                EXPECT_LE(box.bottom(), bg.bottom()) << what;
                EXPECT_FALSE(box.intersects(back)) << what;
                // Being clear of the button now is not enough, as the list scrolls up and down. A
                // box wholly to the right of the button cannot meet it at any scroll position.
                EXPECT_GT(box.left(), back.right()) << what;
            }
        }
    }
}

TEST_F(InBoardTest, BackLeavesForTheShop) {
    auto& b = openBoard();
    b.goBack();
    // A second press while the screen is being covered must not leave twice, so the count below
    // ends at 1.
    b.goBack();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "nav boardToGame"), 0);  // after the cover
    wait(0.5);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "nav boardToGame"), 1);
}

}  // namespace
}  // namespace game::testing
