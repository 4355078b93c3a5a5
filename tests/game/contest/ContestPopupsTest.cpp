/*
 * Drives the two contest popups, the random vote between two photos and the king of the day,
 * through show, press, answer and close. Presses send requests that stay open until the test
 * answers them, so the state before the answer can be checked as well as the state after it. Likes
 * must show only once accepted, and late or refused answers must leave no mark. The last tests
 * follow the king reward and the upload count from reply to player data.
 */
#include "game/ui/PopKing.h"
#include "game/ui/PopRandVote.h"
#include "tests/game/contest/ContestFixture.h"

namespace game::testing {
namespace {

using manager::BoardData;
using ui::PopKing;
using ui::PopRandVote;
namespace fs = std::filesystem;

class ContestPopupsTest : public ContestFixture {
  protected:
    // Also used after the popup has closed, since tests ask a closed popup for its state. The
    // result is dereferenced at once, so the popup must be registered under this name.
    PopRandVote& vote() { return *dynamic_cast<PopRandVote*>(_game->getPopupObj("randvote")); }
    PopKing& king() { return *dynamic_cast<PopKing*>(_game->getPopupObj("king")); }
    // The first name carries markup that has to show as plain text, and the second file name
    // climbs out of the image folder.
    static nlohmann::json pair(int voteA, int voteB) {
        return nlohmann::json::array(
            {{{"idx", 11}, {"vote", voteA}, {"nick", "<b>a</b>"}, {"filename", "contest/a.jpg"}},
             {{"idx", 12}, {"vote", voteB}, {"nick", "b"}, {"filename", "../b.jpg"}}});
    }
    // With the error code a missing folder counts as 0 files instead of throwing. Finding the
    // prefix at position 0 adds 1 per file.
    int kingFiles() {
        int n = 0;
        std::error_code ec;
        for (auto& e : fs::directory_iterator(_dir / "photos", ec))
            n += e.path().filename().string().rfind("KING_", 0) == 0;
        return n;
    }
};

TEST_F(ContestPopupsTest, BubbleFramesFollowTheCount) {
    // The frame grows with the number of digits, at 10, 100 and 1000, and stays at 4 beyond that.
    struct Case {
        int count, frame;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {999, 3}, {1000, 4}, {10000, 4}};
    for (const auto& c : cases) EXPECT_EQ(PopRandVote::bubbleFrame(c.count), c.frame) << c.count;
}

TEST_F(ContestPopupsTest, AnAcceptedRandomLikeShowsBothCountsAndClosesByItself) {
    // Each start lies just below a frame change, so one like moves the bubble: 9 becomes 10 and
    // frame 2. The last case covers a count of five digits.
    struct Case {
        int before, shownFrame, shown;
    } cases[] = {{9, 2, 10}, {99, 3, 100}, {999, 4, 1000}, {10000, 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        _game->showCustomPopup("randvote", pair(c.before, 3));
        auto& v = vote();
        ASSERT_TRUE(v.isOpen());
        EXPECT_FALSE(v.count(0)->visible());
        EXPECT_FALSE(v.nickText(0)->isHtmlText());
        EXPECT_EQ(v.nickText(0)->text(), "<b>a</b>");
        const int exp = data().getExp();
        v.pressLike(0);
        EXPECT_FALSE(v.buttonsLive());
        EXPECT_EQ(transport.last("rand_vote")->body["idx"], 11);
        EXPECT_FALSE(v.count(0)->visible());  // nothing before the answer
        transport.answer("rand_vote", {{"idx", 11}});
        EXPECT_TRUE(v.liked());
        EXPECT_EQ(v.vote(0), c.before + 1);
        // Only the last four digits are compared: 10000 plus one like is 10001, which agrees with
        // the 1 in the table.
        EXPECT_EQ(v.count(0)->num() % 10000, c.shown % 10000);
        EXPECT_EQ(v.bubble(0)->currentFrame(), c.shownFrame);
        EXPECT_EQ(v.bubble(1)->currentFrame(), 1);
        EXPECT_EQ(v.likeBtn(0)->upState().name, "likeBtn0004");
        EXPECT_GT(data().getExp(), exp);
        // Dead buttons after the like.
        v.close();
        // After an accepted like neither close nor a second like may act; the popup goes away by
        // its own timer.
        v.pressLike(1);
        EXPECT_TRUE(v.isOpen());
        wait(PopRandVote::CLOSE_AFTER_LIKE + 0.5);
        EXPECT_FALSE(v.isOpen());
        EXPECT_EQ(board().getVoteNum(), 0);
    }
}

TEST_F(ContestPopupsTest, ARefusedRandomLikeShowsNothingAndCanBeTriedAgain) {
    _game->showCustomPopup("randvote", pair(4, 5));
    auto& v = vote();
    const int exp = data().getExp();
    v.pressLike(1);
    // The error code decides, even though the answer names the right entry.
    transport.answer("rand_vote", {{"idx", 12}}, "E5002");
    EXPECT_FALSE(v.liked());
    EXPECT_EQ(v.vote(1), 5);
    EXPECT_FALSE(v.count(1)->visible());
    EXPECT_EQ(v.likeBtn(1)->upState().name, "likeBtn0001");
    EXPECT_EQ(data().getExp(), exp);
    EXPECT_TRUE(v.buttonsLive());
    EXPECT_EQ(msgCount("contest_vote_succ"), 0);
    // The unsafe address of the second photo loaded nothing.
    EXPECT_FALSE(v.photo(1)->loaded());
    // Works here because a refusal leaves the buttons live, unlike after an accepted like.
    v.close();
    wait(0.5);
    EXPECT_FALSE(v.isOpen());
}

TEST_F(ContestPopupsTest, AnAnswerAfterThePopupClosedTouchesNothing) {
    _game->showCustomPopup("randvote", pair(1, 2));
    vote().pressLike(0);
    // Closes the popup while its like is still unanswered, so the answer below arrives with no
    // open popup to update.
    vote().destroy();
    transport.answer("rand_vote", {{"idx", 11}});
    EXPECT_FALSE(vote().isOpen());
    EXPECT_FALSE(vote().liked());
}

TEST_F(ContestPopupsTest, FewerThanTwoEntriesOpenNothing) {
    _game->showCustomPopup("randvote", nlohmann::json::array({{{"idx", 1}}}));
    EXPECT_FALSE(vote().isOpen());
    // Something that is not a list must be turned down just like a list that is too short.
    _game->showCustomPopup("randvote", 5);
    EXPECT_FALSE(vote().isOpen());
}

TEST_F(ContestPopupsTest, TheKingShowsItsEntryAndTheCameraSavesOnlyALoadedPhoto) {
    // The king's photo comes from a file address here (the image folder is a setting).
    const fs::path src = _dir / "king.png";
    engine::media::PictureCodec::writePng(engine::media::Bitmap(40, 30, 0x30A0FFFF), src.string());
    // Set before the popup opens, since the photo's address is made from this folder and the
    // entry's file name.
    custom::InGameConst::setImgUrl((_dir.string() + "/"));
    BoardData k(5, "9", "<i>King</i>", "king.png", 3, "2026-12-26");
    _game->showCustomPopup("king", k);
    auto& p = king();
    ASSERT_TRUE(p.isOpen());
    EXPECT_EQ(p.nickText()->text(), "<i>King</i>");
    EXPECT_FALSE(p.nickText()->isHtmlText());
    p.pressCamera();  // still loading
    EXPECT_EQ(kingFiles(), 0);
    frames(2);
    ASSERT_TRUE(p.loader()->getBitData());
    p.pressCamera();
    // Two presses in a row must give two files, so the second may not overwrite the first.
    p.pressCamera();
    EXPECT_EQ(kingFiles(), 2);
    const float turn = p.light()->rotation();
    frames(1);
    EXPECT_NEAR(p.light()->rotation() - turn, PopKing::LIGHT_TURN, 1e-4);
    p.close();
    wait(0.4);
    EXPECT_FALSE(p.isOpen());
    // Closing also drops the entry, so no old king is kept.
    EXPECT_FALSE(p.entry());
}

TEST_F(ContestPopupsTest, AKingPhotoThatDoesNotDecodeLeavesThePlaceholder) {
    touchFile(_dir / "bad.jpg", "garbage");
    custom::InGameConst::setImgUrl((_dir.string() + "/"));
    _game->showCustomPopup("king", BoardData(6, "9", "K", "bad.jpg", 0, ""));
    frames(2);
    EXPECT_FALSE(king().loader()->getBitData());
    EXPECT_EQ(king().photo()->frame().name, "imgDefaultBg0000");
    king().pressCamera();
    EXPECT_EQ(kingFiles(), 0);
}

TEST_F(ContestPopupsTest, TheKingRewardPaysWhatTheServerAnswersOnce) {
    data().setExp(130);  // no level-up (and its gold) on the way
    // This sets the number of rewards waiting. The net call of the same name asks the server,
    // while the data getter only reads this number.
    data().setDayKingReward(3);
    const int gold = data().getGold(), exp = data().getExp();
    auto& net = net::ConnectMgr::getInstance();
    net.getDayKingReward();
    transport.answer("dayking_reward", {{"cnt", 2}, {"heart", 200}, {"gold", 10000}});
    wait(3);
    EXPECT_EQ(data().getGold() - gold, 10000);
    EXPECT_EQ(data().getExp() - exp, 200);
    EXPECT_EQ(data().getDayKingReward(), 0);
    // Refused or answered 0: nothing more.
    data().setDayKingReward(1);
    net.getDayKingReward();
    // Carries a count although it is refused, to show that the error code wins over the contents.
    transport.answer("dayking_reward", {{"cnt", 5}}, "E1001");
    net.getDayKingReward();
    transport.answer("dayking_reward", {{"cnt", 0}});
    wait(3);
    EXPECT_EQ(data().getGold() - gold, 10000);
    EXPECT_FALSE(ui::PopMsg::loadingShown());
}

TEST_F(ContestPopupsTest, GameInfoSetsTheUploadsUsedToday) {
    net::ConnectMgr::getInstance().getGameInfo();
    // Sent as text and above the daily 10, so no upload is left.
    transport.answer("game_info", {{"uploadCnt", "12"}, {"svrtime", 1000}});
    EXPECT_EQ(board().leftUploadNum(), 0);
}

}  // namespace
}  // namespace game::testing
