// The two picture uploads and the image folder.
#include "ServerFixture.h"
#include "TestImages.h"
#include "server/FriendActions.h"

namespace servertest {
namespace {

// Adds the two multipart forms, a way to send them and a way to read stored pictures back over
// HTTP. The default text fields are ones the server accepts, so a test can change one field and
// know what caused the answer.
class UploadTest : public ServerFixture {
  protected:
    // Sends a form and returns the parsed reply. A missing reply or one that is not JSON is
    // recorded as a test failure and comes back as an empty object, so the caller goes on without
    // an exception. ADD_FAILURE and EXPECT are used because the fatal ASSERT macros need a
    // function that returns void.
    json upload(const std::string& path, const httplib::MultipartFormDataItems& items) {
        auto c = client();
        auto res = c.Post((path + "?nocashe=0.5").c_str(), items);
        if (!res) {
            ADD_FAILURE() << "no reply";
            return json::object();
        }
        // With exceptions turned off, bad JSON gives a discarded value, which the last line turns
        // into an empty object.
        json j = json::parse(res->body, nullptr, false);
        EXPECT_TRUE(j.is_object() && j.contains("info")) << res->body;
        return j.is_discarded() ? json::object() : j;
    }
    // The account is proved by form fields here. The declared type stays image/jpeg whatever the
    // bytes are, so a PNG or a text sent through this form differs from a good upload in its bytes
    // alone.
    httplib::MultipartFormDataItems contestForm(const Account& a, const std::string& bytes,
                                                const std::string& nick = "cook") {
        return {{"custno", a.custno, "", ""},
                {"token", a.token, "", ""},
                {"nick", nick, "", ""},
                {"img", bytes, "img", "image/jpeg"}};
    }
    // The defaults are seven numbers in charItem and one houseItem record of eight. The shop is
    // passed as text so that a test can also send something like "../1".
    httplib::MultipartFormDataItems roomForm(
        const Account& a, const std::string& bytes, const std::string& shop = "3",
        const std::string& cdata = R"({"charItem":[0,0,-1,-1,-1,-1,-1]})",
        const std::string& hdata = R"({"houseItem":[[0,3,7,1,0,0,0,1]]})") {
        return {{"custno", a.custno, "", ""},      {"token", a.token, "", ""},
                {"nick", "cook", "", ""},          {"shopId", shop, "", ""},
                {"cdata", cdata, "", ""},          {"hdata", hdata, "", ""},
                {"img", bytes, "img", "image/png"}};
    }
    // Gives nullopt for any status but 200 and also when no reply came, so an empty result alone
    // does not tell a removed picture from a failed connection.
    std::optional<std::string> fetch(const std::string& relative) {
        auto c = client();
        auto res = c.Get((std::string(server::Server::IMAGE_PREFIX) + relative).c_str());
        if (!res || res->status != 200) return std::nullopt;
        return res->body;
    }
};

TEST_F(UploadTest, ContestPhotoIsStoredUnderAServerChosenNameAndListed) {
    Account a = registerDevice("a");
    std::string jpeg = makeJpeg(366, 328);
    json r = upload(server::Server::CONTEST_UPLOAD_PATH, contestForm(a, jpeg));
    ASSERT_EQ(code(r), "TRUE") << r.dump();
    std::string filename = r["result"]["filename"];
    // rfind with position 0 looks at the start alone, so it returns 0 just when the name begins
    // with "contest/".
    EXPECT_EQ(filename.rfind("contest/", 0), 0u);
    // What is served is the server's own encoding of the same picture.
    auto stored = fetch(filename);
    ASSERT_TRUE(stored);
    // JPEG loses detail each time it is encoded, so the size is compared and not the pixels.
    Decoded served = decodeImage(*stored);
    EXPECT_EQ(served.width, 366);
    EXPECT_EQ(served.height, 328);
    json list = act(a, {{"flag", "contestList"}, {"lType", 0}, {"sidx", 0}});
    ASSERT_EQ(list["result"]["rank"].size(), 1u);
    EXPECT_EQ(list["result"]["rank"][0]["filename"], filename);
    EXPECT_EQ(act(a, {{"flag", "game_info"}})["result"]["uploadCnt"], 1);
}

TEST_F(UploadTest, RoomUploadServesTheThumbnailAndReturnsTheKitchen) {
    Account a = registerDevice("a");
    Account b = registerDevice("b");
    std::string png = makePng(98, 95);
    ASSERT_EQ(code(upload(server::Server::ROOM_UPLOAD_PATH, roomForm(a, png))), "TRUE");
    // The same pixels, in the server's own encoding.
    auto stored = fetch("thumb/3/" + a.custno + ".img");
    ASSERT_TRUE(stored);
    // The stored thumbnail must keep each of its 98 * 95 * 4 = 37240 bytes, alpha included, which
    // is a stricter check than the one for contest photos.
    EXPECT_TRUE(decodeImage(*stored).rgba == decodeImage(png).rgba);
    // b has no room of its own and a has one, so even a random choice must give exactly this one
    // row.
    json friends = act(b, {{"flag", "get_rand_friend"}});
    ASSERT_EQ(friends["result"]["list"].size(), 1u);
    const json& row = friends["result"]["list"][0];
    EXPECT_EQ(row["shopId"], 3);
    // cdata and hdata travel as JSON text inside the JSON reply, hence the second parse. The 7
    // expected below is the third number of the default houseItem record.
    EXPECT_EQ(json::parse(row["cdata"].get<std::string>())["charItem"].size(), 7u);
    EXPECT_EQ(json::parse(row["hdata"].get<std::string>())["houseItem"][0][2], 7);
}

// Removing an entry removes its photo from the image folder; a removal refused leaves it.
TEST_F(UploadTest, ARemovedPhotoIsNoLongerServed) {
    Account owner = registerDevice("owner");
    Account other = registerDevice("other");
    json r = upload(server::Server::CONTEST_UPLOAD_PATH, contestForm(owner, makeJpeg(64, 64)));
    ASSERT_EQ(code(r), "TRUE") << r.dump();
    const int64_t idx = r["result"]["idx"];
    const std::string filename = r["result"]["filename"];
    // `served` is what a fetch must find after the removal has been tried, not before it.
    struct Case {
        const char* name;
        const Account& remover;
        json idx;
        const char* errcode;
        bool served;
    };
    // The order matters, because all cases act on the same entry. The refused removals come while
    // it still exists, and the last case needs the removal just before it. idx + 1 names no entry,
    // since one photo was uploaded.
    const Case cases[] = {
        {"another player's removal", other, idx, "E5001", true},
        {"no such entry", owner, idx + 1, "E5001", true},
        {"the owner's removal", owner, idx, "TRUE", false},
        {"the owner's removal again", owner, idx, "E5001", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(code(act(c.remover, {{"flag", "removeContest"}, {"idx", c.idx}})), c.errcode)
            << c.name;
        EXPECT_EQ(fetch(filename).has_value(), c.served) << c.name;
    }
}

TEST_F(UploadTest, RefusedUploadsStoreNothing) {
    Account a = registerDevice("a");
    std::string jpeg = makeJpeg(64, 64), png = makePng(98, 95);
    // Forty bytes keep the opening marker, so the data still starts like a JPEG but holds no
    // picture to decode.
    std::string truncated = jpeg.substr(0, 40);
    struct Case {
        const char* name;
        const char* path;
        httplib::MultipartFormDataItems items;
        const char* errcode;
    };
    // A copy with another token: the account number is still that of a registered player, so the
    // token is what gets refused.
    Account forged = a;
    forged.token = std::string(32, '0');
    // Each case expects its own error code, so a refusal for another reason also fails the test.
    // The oversized JPEG is a good picture followed by 1100 * 1024 = 1126400 zero bytes, so its
    // length alone is refused. "not a png" sent with a wrong token must give E1003 and not E4001,
    // which shows that the account is judged before the picture.
    std::vector<Case> cases = {
        {"PNG to the contest", server::Server::CONTEST_UPLOAD_PATH, contestForm(a, png), "E4001"},
        {"text to the contest", server::Server::CONTEST_UPLOAD_PATH,
         contestForm(a, "<?php system($_GET[c]); ?>"), "E4001"},
        {"truncated JPEG", server::Server::CONTEST_UPLOAD_PATH, contestForm(a, truncated), "E4001"},
        {"oversized JPEG", server::Server::CONTEST_UPLOAD_PATH,
         contestForm(a, jpeg + std::string(1100 * 1024, '\0')), "E4002"},
        {"JPEG too wide", server::Server::CONTEST_UPLOAD_PATH, contestForm(a, makeJpeg(2100, 8)),
         "E4002"},
        {"nickname too long", server::Server::CONTEST_UPLOAD_PATH,
         contestForm(a, jpeg, "abcdefghijklmnop"), "E4004"},
        {"wrong token", server::Server::CONTEST_UPLOAD_PATH, contestForm(forged, jpeg), "E1003"},
        {"a stranger's large photo", server::Server::CONTEST_UPLOAD_PATH,
         contestForm(forged, makeJpeg(2000, 2000)), "E1003"},
        {"a stranger's room", server::Server::ROOM_UPLOAD_PATH, roomForm(forged, "not a png"),
         "E1003"},
        {"no picture",
         server::Server::CONTEST_UPLOAD_PATH,
         {{"custno", a.custno, "", ""}, {"token", a.token, "", ""}, {"nick", "cook", "", ""}},
         "E1001"},
        {"JPEG as the heroine", server::Server::ROOM_UPLOAD_PATH, roomForm(a, jpeg), "E4001"},
        {"thumbnail too large", server::Server::ROOM_UPLOAD_PATH, roomForm(a, makePng(600, 10)),
         "E4002"},
        {"shop out of range", server::Server::ROOM_UPLOAD_PATH, roomForm(a, png, "12"), "E1004"},
        {"shop as a path", server::Server::ROOM_UPLOAD_PATH, roomForm(a, png, "../1"), "E1004"},
        {"cdata not JSON", server::Server::ROOM_UPLOAD_PATH, roomForm(a, png, "3", "{charItem"),
         "E4003"},
        {"cdata of 6 items", server::Server::ROOM_UPLOAD_PATH,
         roomForm(a, png, "3", R"({"charItem":[0,0,0,0,0,0]})"), "E4003"},
        {"hdata record of 7 numbers", server::Server::ROOM_UPLOAD_PATH,
         roomForm(a, png, "3", R"({"charItem":[0,0,-1,-1,-1,-1,-1]})",
                  R"({"houseItem":[[0,3,7,1,0,0,0]]})"),
         "E4003"},
        {"hdata with text", server::Server::ROOM_UPLOAD_PATH,
         roomForm(a, png, "3", R"({"charItem":[0,0,-1,-1,-1,-1,-1]})",
                  R"({"houseItem":[["<script>",3,7,1,0,0,0,1]]})"),
         "E4003"},
    };
    for (const auto& c : cases) EXPECT_EQ(code(upload(c.path, c.items)), c.errcode) << c.name;
    // Checked after all cases together: a single row left by any of them would show here.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM contest"), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM houses"), 0);
    // Folders are not counted, as they may exist without a picture. The iterator throws when the
    // image folder itself is absent, so it has to be there even though nothing was stored.
    size_t files = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(dir / "images"))
        if (e.is_regular_file()) ++files;
    EXPECT_EQ(files, 0u);
}

// The game allows 10 contest entries a day and gives one back for every fifth like it gives on
// the board; the server holds each account to the same, counting per day.
TEST_F(UploadTest, DailyAllowanceFollowsTheGamesCountAndItsLikeBonus) {
    // The limits are written out here and not read from the server, so a change on its side makes
    // this test fail.
    constexpr int DAILY = 10;
    constexpr int LIKES_PER_BONUS = 5;
    Account a = registerDevice("a");
    Account other = registerDevice("other");
    const std::string jpeg = makeJpeg(32, 32);
    {
        // Entries of another player to like.
        std::lock_guard<std::mutex> lock(server->database().mutex());
        // The rows go in directly, which spends none of the other player's uploads through the
        // server. There are 3 * 5 = 15 of them and the test gives 4 + 5 + 1 = 10 likes, so each
        // like gets an entry of its own. The enclosing block releases the lock before the first
        // request is sent.
        auto st = server->database().prepare(
            "INSERT INTO contest(custno, nick, filename, regtime, day) VALUES (?, 'o', 'x.jpg', ?, "
            "0)");
        for (int i = 0; i < 3 * LIKES_PER_BONUS; ++i) {
            st.bind(1, std::stoll(other.custno)).bind(2, START_TIME);
            st.run();
            // One statement serves all the rows, so it is reset before the next round binds new
            // values.
            st.reset();
        }
    }
    int liked = 0;
    // Entries are liked as idx 1, 2, 3 and so on, so the inserted rows must be in the table before
    // the first upload takes an idx.
    auto like = [&](const char* flag) { return code(act(a, {{"flag", flag}, {"idx", ++liked}})); };
    auto enter = [&] {
        return code(upload(server::Server::CONTEST_UPLOAD_PATH, contestForm(a, jpeg)));
    };
    auto uploadCnt = [&] {
        // A missing count reads as -1, so it cannot pass for the 0 expected on the next day.
        return act(a, {{"flag", "game_info"}})["result"].value("uploadCnt", -1);
    };
    for (int i = 0; i < DAILY; ++i) ASSERT_EQ(enter(), "TRUE") << i;
    EXPECT_EQ(enter(), "E2003");
    // Four likes on the board and five in the random vote earn nothing.
    for (int i = 0; i < LIKES_PER_BONUS - 1; ++i) ASSERT_EQ(like("vote"), "TRUE");
    for (int i = 0; i < LIKES_PER_BONUS; ++i) ASSERT_EQ(like("rand_vote"), "TRUE");
    // Nine likes have been given by now, more than the five needed, but just four of them on the
    // board.
    EXPECT_EQ(enter(), "E2003");
    // The fifth like on the board gives one entry back.
    ASSERT_EQ(like("vote"), "TRUE");
    EXPECT_EQ(enter(), "TRUE");
    // Five likes give one entry and no more: 10 + 1 = 11 are accepted and the next is refused.
    EXPECT_EQ(enter(), "E2003");
    EXPECT_EQ(uploadCnt(), DAILY + 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM contest WHERE custno = " + a.custno), DAILY + 1);
    size_t files = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(dir / "images"))
        if (e.is_regular_file()) ++files;
    EXPECT_EQ(files, static_cast<size_t>(DAILY + 1)) << "refused entries store no picture";
    // The next day starts afresh; the other player's allowance was never touched.
    clock += 86400;
    // Read before the day's first upload, so the fall to 0 comes from the date and not from an
    // upload that starts a new count.
    EXPECT_EQ(uploadCnt(), 0);
    EXPECT_EQ(enter(), "TRUE");
    EXPECT_EQ(uploadCnt(), 1);
    EXPECT_EQ(code(upload(server::Server::CONTEST_UPLOAD_PATH, contestForm(other, jpeg))), "TRUE");
}

// Other players' games parse these texts, so only the shapes the game writes pass.
TEST(RoomDataTest, OnlyTheShapesTheGameWrites) {
    struct Case {
        const char* text;
        bool charData;  // else room data
        bool valid;
    };
    // The checks are called directly, without a server. Besides wrong lengths, the cases try
    // numbers at the limits of their types: 18446744073709551615 is 2^64 - 1, which becomes the
    // permitted -1 if it is squeezed into a signed 64-bit integer. The last case is good room data
    // given to the character check, so the key has to match as well.
    const Case cases[] = {
        {R"({"charItem":[0,0,-1,-1,-1,-1,-1]})", true, true},
        {R"({"charItem":[0,0,-1,-1,-1,-1]})", true, false},
        {R"({"charItem":[0,0,-2,-1,-1,-1,-1]})", true, false},
        {R"({"charItem":[0,0,1000,-1,-1,-1,-1]})", true, false},
        {R"({"charItem":[0,0,18446744073709551615,-1,-1,-1,-1]})", true, false},
        {R"({"charItem":[0,0,1.5,-1,-1,-1,-1]})", true, false},
        {R"({"charItem":[0,0,"1",-1,-1,-1,-1]})", true, false},
        {R"({"charItem":[0,0,-1,-1,-1,-1,-1],"x":1})", true, false},
        {R"([0,0,-1,-1,-1,-1,-1])", true, false},
        {R"({"houseItem":[]})", false, true},
        {R"({"houseItem":[[0,3,7,1,240,400,0,1],[1,3,-1,0,200,500,1,-1]]})", false, true},
        {R"({"houseItem":[[0,3,7,1,240,400,0]]})", false, false},
        {R"({"houseItem":[[0,3,7,1,240,400,0,18446744073709551615]]})", false, false},
        {R"({"houseItem":[[0,3,7,1,240,400,0,-9223372036854775808]]})", false, false},
        {R"({"houseItem":[[0,3,7,1,240,400,0,1e300]]})", false, false},
        {R"({"houseItem":[[0,3,7,1,240,400,0,null]]})", false, false},
        {R"({"houseItem":{}})", false, false},
        {R"({"houseItem":[[0,3,7,1,240,400,0,1]]})", true, false},
    };
    for (const auto& c : cases) {
        bool valid = c.charData ? server::FriendActions::validCharData(c.text)
                                : server::FriendActions::validHouseData(c.text);
        EXPECT_EQ(valid, c.valid) << c.text;
    }
}

}  // namespace
}  // namespace servertest
