/*
 * Checks the data side of the contest board: which saved photos are listed, how received rows are
 * converted and cleaned, and how the page, the total and the upload count change. The tests call
 * the manager directly or send requests through ConnectMgr, and the fixture's fake transport plays
 * the server. Requests are answered by flag, so a request has to go out before its answer is
 * given. The manager is a singleton, so the tests set the counts they depend on first.
 */
#include "tests/game/contest/ContestFixture.h"

namespace game::testing {
namespace {

using manager::BoardData;
using manager::BoardMgr;
namespace fs = std::filesystem;

class BoardMgrTest : public ContestFixture {};

TEST_F(BoardMgrTest, TheFolderListingTakesDishPhotosNewestFirstPageByPage) {
    // The same folder the fixture gives the storage as its photo folder.
    const fs::path folder = _dir / "photos";
    // Numbers 10 to 21 keep two digits, so the names sort like the numbers. Twelve files make one
    // full page of 10 and a second page of 2.
    for (int i = 0; i < 12; ++i)
        touchFile(folder / ("FOOD_17000000000" + std::to_string(10 + i) + ".jpg"));
    // These numbers are higher than those of the dishes, so a listing that let KING_ files through
    // would show them first and count 15.
    for (int i = 0; i < 3; ++i)
        touchFile(folder / ("KING_17000000000" + std::to_string(50 + i) + ".jpg"));
    // Right prefix with the wrong ending; the next file has the right ending without the prefix.
    // Neither may count.
    touchFile(folder / "FOOD_note.txt");
    touchFile(folder / "other.jpg");
    // A start past the end (20 of 12) gives an empty page but keeps the total, while a missing
    // folder or no folder at all gives a total of 0.
    struct Case {
        std::optional<fs::path> folder;
        int start;
        int total;
        std::vector<std::string> first;  // names of the page, in order (first few)
        size_t pageSize;
    } cases[] = {
        {folder, 0, 12, {"FOOD_1700000000021.jpg", "FOOD_1700000000020.jpg"}, 10},
        {folder, 10, 12, {"FOOD_1700000000011.jpg", "FOOD_1700000000010.jpg"}, 2},
        {folder, 20, 12, {}, 0},
        {_dir / "missing", 0, 0, {}, 0},
        {std::nullopt, 0, 0, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        auto local = BoardMgr::listLocal(c.folder, c.start);
        EXPECT_EQ(local.total, c.total);
        // Has to stop the test on a mismatch, because the loop below indexes the page.
        ASSERT_EQ(local.page.size(), c.pageSize);
        for (size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(local.page[i].filename().string(), c.first[i]);
    }
}

TEST_F(BoardMgrTest, TheLocalOrderListsWhereTheCardSavesWithTheCurrentNickname) {
    data().setNick("Cook");
    // Saved through the photo card's own path, listed back from the same folder.
    engine::media::Bitmap pic(4, 4, 0x808080FF);
    // Only the file name of the device path survives: the picture lands in the photo folder, as
    // the filename check below expects.
    manager::SaveMgr::getInstance().saveFileImage(pic, "/sdcard/TAVO_LUMI/FOOD_5.jpg");
    manager::SaveMgr::getInstance().saveFileImage(pic, "/sdcard/TAVO_LUMI/KING_6.jpg");
    // This order is filled during the call, with no reply to wait for. Of the two saved files only
    // the FOOD_ one is listed.
    board().getMoreList(BoardMgr::ORDER_MY_LOCAL, 0);
    ASSERT_EQ(board().page().size(), 1u);
    const BoardData& d = board().page()[0];
    EXPECT_EQ(d.idx, 0);
    EXPECT_EQ(d.custno, "");
    EXPECT_EQ(d.nick, "Cook");
    EXPECT_EQ(d.vote, 0);
    EXPECT_EQ(d.regdt, "");
    EXPECT_EQ(fs::path(d.filename), _dir / "photos" / "FOOD_5.jpg");
    EXPECT_EQ(board().total(), 1);
    EXPECT_TRUE(transport.requests.empty());
}

TEST_F(BoardMgrTest, TheFolderIsMadeWhenMissing) {
    fs::remove_all(_dir / "photos");
    engine::media::Bitmap pic(4, 4, 0x808080FF);
    // A non-empty result stands for a successful save; the folder removed above has to be created
    // on the way.
    EXPECT_NE(manager::SaveMgr::getInstance().saveFileImage(pic, "/sdcard/TAVO_LUMI/FOOD_1.jpg"),
              "");
    EXPECT_TRUE(fs::exists(_dir / "photos" / "FOOD_1.jpg"));
}

TEST_F(BoardMgrTest, UploadAllowance) {
    // The allowance is 10 a day and the used count is held between 0 and 10. Used 12 counts as 10,
    // so nothing is left and giving one back makes 9, not 11. With 0 used there is nothing to give
    // back: the call answers -1 and the count stays 0.
    struct Case {
        int used;
        int left;
        int inc;
        int usedAfter;
    } cases[] = {{0, 10, -1, 0}, {4, 6, 3, 3}, {12, 0, 9, 9}, {3, 7, 2, 2}, {-2, 10, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.used);
        board().setDayUploadNum(c.used);
        EXPECT_EQ(board().leftUploadNum(), c.left);
        // Changes the count, so the allowance left has to be read before it.
        EXPECT_EQ(board().incUploadNum(), c.inc);
        EXPECT_EQ(board().myUploadNum(), c.usedAfter);
    }
}

TEST_F(BoardMgrTest, RegistrationDatesKeepTheirDate) {
    struct Case {
        const char* given;
        const char* kept;
    } cases[] = {{"2015-01-01 10:20:30", "2015-01-01"},
                 {"2015-01-01", "2015-01-01"},
                 {"2015", "2015"},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(BoardData(1, "2", "n", "f", 0, c.given).regdt, c.kept) << c.given;
    // The wire mixes types: numbers may come as text and the customer number as a number. Both
    // must convert.
    auto fromWire = BoardData::fromRow(
        {{"idx", "7"}, {"custno", 55}, {"vote", "3"}, {"regdt", "2020-02-02 00:00:00"}});
    EXPECT_EQ(fromWire.idx, 7);
    EXPECT_EQ(fromWire.custno, "55");
    EXPECT_EQ(fromWire.vote, 3);
    EXPECT_EQ(fromWire.regdt, "2020-02-02");
}

// Other players' names reach every board view cleaned as the ranking's are: control
// characters dropped, blanks trimmed, 12 characters at most (a long one ran over the date).
TEST_F(BoardMgrTest, OtherPlayersNicknamesAreCleanedOnArrival) {
    // Control characters vanish without leaving a blank. The Korean name has 13 syllables of three
    // UTF-8 bytes and keeps 12, so the limit counts characters, not bytes. Numbers become text and
    // null becomes an empty name.
    struct Case {
        nlohmann::json given;
        const char* shown;
    } cases[] = {
        {"Tavo", "Tavo"},
        {"a\nb\tc\ad\x7f", "abcd"},
        {"  spaced  ", "spaced"},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKL"},
        {"\uD0C0\uBCF4\uD0C0\uBCF4\uD0C0\uBCF4\uD0C0\uBCF4\uD0C0\uBCF4\uD0C0\uBCF4\uD0C0",
         "\uD0C0\uBCF4\uD0C0\uBCF4\uD0C0\uBCF4\uD0C0\uBCF4\uD0C0\uBCF4\uD0C0\uBCF4"},
        {12345, "12345"},
        {nullptr, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoardData::fromRow({{"idx", 1}, {"nick", c.given}}).nick, c.shown)
            << c.given.dump();
}

TEST_F(BoardMgrTest, PagesComeFromTheRepliesAndRemovalsShortenThem) {
    board().setMoreList(
        {{"result", {{"rank", {row(1, "5"), row(2, "6"), "junk"}}, {"cnt", "31"}}}});
    // The entry that is not an object is skipped, and the total is the server's count over all
    // pages, here sent as text.
    EXPECT_EQ(board().page().size(), 2u);
    EXPECT_EQ(board().total(), 31);
    board().removeOneList(9);  // not on the page
    EXPECT_EQ(board().total(), 31);
    board().removeOneList(1);
    ASSERT_EQ(board().page().size(), 1u);
    EXPECT_EQ(board().page()[0].idx, 2);
    EXPECT_EQ(board().total(), 30);
    // A reply without rows or count empties the page instead of keeping the old one.
    board().setMoreList({{"result", nlohmann::json::object()}});
    EXPECT_TRUE(board().page().empty());
    EXPECT_EQ(board().total(), 0);
}

TEST_F(BoardMgrTest, EveryFifthAcceptedBoardLikeGivesAnUploadBack) {
    auto& net = net::ConnectMgr::getInstance();
    // Starts at 5 so that both uploads given back, after likes 5 and 10, show as 4 and 3 without
    // reaching 0.
    board().setDayUploadNum(5);
    std::vector<int> used;
    for (int i = 1; i <= 11; ++i) {
        net.voteData(100 + i);
        transport.answer("vote", {{"idx", 100 + i}});
        used.push_back(board().myUploadNum());
    }
    EXPECT_EQ(used, (std::vector<int>{5, 5, 5, 5, 4, 4, 4, 4, 4, 3, 3}));
    EXPECT_EQ(board().getVoteNum(), 11);
    // The result is the position in the order of liking: 105 was the fifth like, so 4. An unknown
    // entry gives -1.
    EXPECT_EQ(board().findVote(105), 4);
    EXPECT_GE(msgCount("contest_vote_succ"), 1);
    // Likes of the random vote and refused likes count nothing.
    net.voteData(300, nullptr, "rand_vote");
    transport.answer("rand_vote", {{"idx", 300}});
    net.voteData(301);
    transport.answer("vote", {{"idx", 301}}, "E5001");
    EXPECT_EQ(board().getVoteNum(), 11);
    EXPECT_EQ(board().findVote(300), -1);
    EXPECT_FALSE(ui::PopMsg::loadingShown());
}

}  // namespace
}  // namespace game::testing
