// Hostile requests of every kind: each gets an envelope, none changes what it must not, and
// the server keeps serving.
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

#include "RawConnection.h"
#include "ServerFixture.h"
#include "TestImages.h"
#include "server/HttpRequest.h"
#include "server/ImageCheck.h"
#include "server/Transaction.h"

namespace servertest {
namespace {

class HostileInputTest : public ServerFixture {};

TEST_F(HostileInputTest, SqlFragmentsAreStoredAsText) {
    const std::vector<std::string> fragments = {"' OR 1=1--", "\"; DROP--", "1); DELETE", "%' --",
                                                "x' UNION"};
    for (const auto& f : fragments) {
        json reg = act(registration(f));
        EXPECT_EQ(code(reg), "E1001") << "advertising ids are plain identifiers";
    }
    Account a = registerDevice("a");
    Account b = registerDevice("b");
    setRuby(a, 100);
    for (const auto& f : fragments) {
        SCOPED_TRACE(f);
        EXPECT_EQ(code(act(a, {{"flag", "saveNick"}, {"nick", f}})), "TRUE");
        // Every text field of the economy gets the fragment.
        for (json req : std::vector<json>{
                 {{"flag", "useRuby"}, {"type", f}},
                 {{"flag", "useRuby"}, {"type", "upgrade"}, {"shopId", f}, {"level", 5}},
                 {{"flag", "earnRuby"}, {"type", f}, {"id", 1}},
                 {{"flag", "earnRuby"}, {"type", "quest"}, {"id", f}, {"level", 0}},
                 {{"flag", "chargeGold"}, {"charge_value", f}},
                 {{"flag", "video_reward"}, {"call_type", f}, {"video_type", f}},
                 {{"flag", "contestList"}, {"lType", f}, {"sidx", f}},
                 {{"flag", "vote"}, {"idx", f}},
                 {{"flag", "removeContest"}, {"idx", f}},
                 {{"flag", "save_fri_like"}, {"idx", f}, {"like", f}},
                 {{"flag", "set_data_code"}, {"adid", f}, {"code", f}},
                 {{"flag", "get_house_rank"}, {"max_cnt", f}},
                 {{"flag", f}}}) {
            json reply = act(a, req);
            EXPECT_NE(code(reply), "TRUE") << req.dump();
        }
        // Authentication fields themselves.
        EXPECT_EQ(code(act({{"flag", "game_info"}, {"custno", f}, {"token", f}})), "E1003");
        EXPECT_EQ(code(act({{"flag", "game_info"}, {"custno", a.custno}, {"token", f}})), "E1003");
    }
    EXPECT_EQ(ruby(a), 100);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM accounts"), 2);
    // The last fragment is the nickname, verbatim.
    std::lock_guard<std::mutex> lock(server->database().mutex());
    auto st = server->database().prepare("SELECT nick FROM accounts WHERE custno = ?");
    st.bind(1, std::stoll(a.custno));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.getText(0), fragments.back());
}

TEST_F(HostileInputTest, MalformedBodiesGetAnEnvelope) {
    Account a = registerDevice("a");
    std::string deep(100000, '[');
    std::string deepObject;
    for (int i = 0; i < 5000; ++i) deepObject += "{\"a\":";
    std::string flagged =
        R"({"flag":"game_info","custno":")" + a.custno + R"(","token":")" + a.token + R"(","x":)";
    struct Case {
        const char* name;
        std::string body;
        const char* errcode;
    };
    std::vector<Case> cases = {
        {"empty", "", "E1001"},
        {"truncated", R"({"flag":"game_info","custno":")", "E1001"},
        {"not an object", "[1,2,3]", "E1001"},
        {"a number", "42", "E1001"},
        {"deeply nested array", deep, "E1001"},
        {"deeply nested object", deepObject, "E1001"},
        {"deep value inside a valid action",
         flagged + std::string(40, '[') + std::string(40, ']') + "}", "E1001"},
        {"flag not text", R"({"flag":{"a":1}})", "E1002"},
        {"invalid UTF-8", "{\"flag\":\"\xff\xfe\"}", "E1001"},
        {"over a megabyte",
         "{\"flag\":\"game_info\",\"x\":\"" + std::string(1100 * 1024, 'a') + "\"}", "E1001"},
        {"NUL inside", std::string("{\"flag\":\"game_info\0\"}", 22), "E1001"},
    };
    for (const auto& c : cases) {
        json r = post(server::Server::ACTION_PATH, c.body);
        EXPECT_EQ(code(r), c.errcode) << c.name;
    }
    // No myObject at all, a GET, and an unknown path.
    auto c = client();
    auto res = c.Post(server::Server::ACTION_PATH, "garbage", "application/octet-stream");
    ASSERT_TRUE(res);
    EXPECT_EQ(json::parse(res->body)["info"]["errcode"], "E1001");
    res = c.Get(server::Server::ACTION_PATH);
    ASSERT_TRUE(res);
    EXPECT_TRUE(json::parse(res->body, nullptr, false).contains("info"));
    res = c.Get("/game/tavo/admin.php");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
    EXPECT_TRUE(json::parse(res->body, nullptr, false).contains("info"));
    // Still serving.
    EXPECT_EQ(code(act(a, {{"flag", "game_info"}})), "TRUE");
}

TEST_F(HostileInputTest, NumbersOutOfRangeAndMissingFields) {
    Account a = registerDevice("a");
    Account b = registerDevice("b");
    setRuby(a, 100000);
    struct Case {
        const char* name;
        json req;
    };
    std::vector<Case> cases = {
        {"pack row negative", {{"flag", "chargeGold"}, {"charge_value", -1}}},
        {"pack row huge", {{"flag", "chargeGold"}, {"charge_value", 9223372036854775807LL}}},
        {"pack row fraction", {{"flag", "chargeGold"}, {"charge_value", 1.5}}},
        {"pack row overflow text",
         {{"flag", "chargeGold"}, {"charge_value", "99999999999999999999999"}}},
        {"pack row missing", {{"flag", "chargeGold"}}},
        // Nineteen digits fit the text's length but not a 64-bit number.
        {"like idx past 64 bits as text", {{"flag", "vote"}, {"idx", "9999999999999999999"}}},
        {"ranking length past 64 bits as text",
         {{"flag", "get_house_rank"}, {"max_cnt", "9223372036854775808"}}},
        {"ranking length past 64 bits",
         {{"flag", "get_house_rank"}, {"max_cnt", 9223372036854775808ULL}}},
        {"level 31", {{"flag", "useRuby"}, {"type", "upgrade"}, {"shopId", 0}, {"level", 31}}},
        {"level 1", {{"flag", "useRuby"}, {"type", "upgrade"}, {"shopId", 0}, {"level", 1}}},
        {"shop 12", {{"flag", "useRuby"}, {"type", "upgrade"}, {"shopId", 12}, {"level", 5}}},
        {"shop missing", {{"flag", "useRuby"}, {"type", "upgrade"}, {"level", 5}}},
        {"deco negative", {{"flag", "useRuby"}, {"type", "deco-1_0"}}},
        {"deco huge frame", {{"flag", "useRuby"}, {"type", "deco7_99999999999"}}},
        {"type missing", {{"flag", "useRuby"}, {"ruby", 10}}},
        {"quest 32", {{"flag", "earnRuby"}, {"type", "quest"}, {"id", 32}, {"level", 0}}},
        {"quest level missing", {{"flag", "earnRuby"}, {"type", "quest"}, {"id", 3}}},
        {"daily 4", {{"flag", "earnRuby"}, {"type", "daily"}, {"id", 4}}},
        {"daily -1", {{"flag", "earnRuby"}, {"type", "daily"}, {"id", -1}}},
        {"list order 9", {{"flag", "contestList"}, {"lType", 9}, {"sidx", 0}}},
        {"list start negative", {{"flag", "contestList"}, {"lType", 2}, {"sidx", -10}}},
        {"list start huge", {{"flag", "contestList"}, {"lType", 2}, {"sidx", 1e18}}},
        {"like idx zero", {{"flag", "vote"}, {"idx", 0}}},
        {"like idx missing", {{"flag", "vote"}}},
        {"remove idx NaN text", {{"flag", "removeContest"}, {"idx", "NaN"}}},
        {"kitchen idx missing", {{"flag", "save_fri_like"}}},
        {"code missing", {{"flag", "set_data_code"}, {"adid", "a"}}},
        {"nick missing", {{"flag", "saveNick"}}},
        {"nick a number", {{"flag", "saveNick"}, {"nick", 3.5}}},
        {"nick with a newline", {{"flag", "saveNick"}, {"nick", "a\nb"}}},
    };
    for (const auto& c : cases) {
        json r = act(a, c.req);
        EXPECT_NE(code(r), "TRUE") << c.name;
        EXPECT_NE(code(r), "E9000") << c.name << ": refused as input, not as a failure";
    }
    EXPECT_EQ(ruby(a), 100000);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ledger"), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM claims"), 0);
}

TEST_F(HostileInputTest, ImageFolderServesOnlyItsOwnPictures) {
    Account a = registerDevice("a");
    std::filesystem::create_directories(dir / "images" / "contest");
    std::string jpeg = makeJpeg(8, 8);
    std::ofstream(dir / "images" / "contest" / "ok.jpg", std::ios::binary) << jpeg;
    std::ofstream(dir / "secret.txt") << "secret";
    std::filesystem::create_symlink(dir / "secret.txt", dir / "images" / "contest" / "link.jpg");
    auto c = client();
    auto get = [&](const std::string& path) {
        auto res = c.Get(path.c_str());
        return res ? res->status : -1;
    };
    const std::string p = server::Server::IMAGE_PREFIX;
    EXPECT_EQ(get(p + "contest/ok.jpg"), 200);
    for (const std::string& bad :
         {p + "../pelio.sqlite", p + "..%2fpelio.sqlite", p + "contest/../../secret.txt",
          p + "%2e%2e/secret.txt", p + "contest/link.jpg", p + "/etc/passwd",
          p + "contest\\..\\..\\secret.txt", p + ".hidden", p + "contest/ok.jpg%00.png",
          p + "contest", p + "", std::string("/fileupload/game/tavo/../../../etc/passwd")})
        EXPECT_EQ(get(bad), 404) << bad;
}

TEST_F(HostileInputTest, UploadTextFieldsAndFileNamesSteerNothing) {
    Account a = registerDevice("a");
    std::string jpeg = makeJpeg(32, 32), png = makePng(98, 95);
    auto c = client();
    auto post = [&](const char* path, const httplib::MultipartFormDataItems& items) {
        auto res = c.Post(path, items);
        return res ? json::parse(res->body, nullptr, false) : json::object();
    };
    // The client's file name and text fields never reach a path or a query.
    json ok = post(server::Server::CONTEST_UPLOAD_PATH,
                   {{"custno", a.custno, "", ""},
                    {"token", a.token, "", ""},
                    {"nick", "' OR 1=1--", "", ""},
                    {"img", jpeg, "../../../../tmp/evil.php", "image/jpeg"}});
    ASSERT_EQ(code(ok), "TRUE");
    std::string filename = ok["result"]["filename"];
    EXPECT_EQ(filename.find(".."), std::string::npos);
    EXPECT_EQ(filename.substr(filename.size() - 4), ".jpg");
    EXPECT_TRUE(std::filesystem::exists(dir / "images" / filename));
    {
        std::lock_guard<std::mutex> lock(server->database().mutex());
        auto st = server->database().prepare("SELECT nick FROM contest");
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.getText(0), "' OR 1=1--");
    }
    for (const char* custno :
         {"1 OR 1=1", "1; DROP TABLE contest", "-1", "../1", "99999999999999999999"}) {
        json r = post(server::Server::CONTEST_UPLOAD_PATH, {{"custno", custno, "", ""},
                                                            {"token", a.token, "", ""},
                                                            {"nick", "cook", "", ""},
                                                            {"img", jpeg, "img", "image/jpeg"}});
        EXPECT_EQ(code(r), "E1003") << custno;
        json room = post(server::Server::ROOM_UPLOAD_PATH,
                         {{"custno", custno, "", ""},
                          {"token", a.token, "", ""},
                          {"nick", "cook", "", ""},
                          {"shopId", "0", "", ""},
                          {"cdata", R"({"charItem":[0,0,-1,-1,-1,-1,-1]})", "", ""},
                          {"hdata", R"({"houseItem":[]})", "", ""},
                          {"img", png, "img", "image/png"}});
        EXPECT_EQ(code(room), "E1003") << custno;
    }
    json room = post(server::Server::ROOM_UPLOAD_PATH,
                     {{"custno", a.custno, "", ""},
                      {"token", a.token, "", ""},
                      {"nick", "cook", "", ""},
                      {"shopId", "0 OR 1", "", ""},
                      {"cdata", "{\"charItem\":[0,0,-1,-1,-1,-1,-1]}'; --", "", ""},
                      {"hdata", R"({"houseItem":[]})", "", ""},
                      {"img", png, "img", "image/png"}});
    EXPECT_NE(code(room), "TRUE");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM contest"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM houses"), 0);
    EXPECT_FALSE(std::filesystem::exists("/tmp/evil.php"));
}

}  // namespace
}  // namespace servertest

namespace servertest {
namespace {

// A body without a stated length (chunked) is read only up to the cap, on every path.
TEST_F(HostileInputTest, EndlessBodiesAreCutOffAtTheCap) {
    constexpr size_t ENDLESS = 64u << 20;
    for (const std::string& path :
         {std::string(server::Server::CONTEST_UPLOAD_PATH),
          std::string(server::Server::ROOM_UPLOAD_PATH), std::string(server::Server::ACTION_PATH),
          std::string("/game/tavo/elsewhere.php")}) {
        size_t sent = 0;
        std::string prefix =
            "--XYZ\r\nContent-Disposition: form-data; name=\"img\"; "
            "filename=\"img\"\r\nContent-Type: image/jpeg\r\n\r\n\xFF\xD8\xFF";
        std::string block(64 * 1024, 'A');
        auto c = client();
        c.Post(
            path.c_str(),
            [&](size_t, httplib::DataSink& sink) {
                const std::string& chunk = sent == 0 ? prefix : block;
                if (!sink.write(chunk.data(), chunk.size())) return false;
                sent += chunk.size();
                if (sent >= ENDLESS) sink.done();
                return true;
            },
            "multipart/form-data; boundary=XYZ");
        EXPECT_LT(sent, ENDLESS / 2) << path;
    }
    Account a = registerDevice("still-serving");
    EXPECT_EQ(code(act(a, {{"flag", "game_info"}})), "TRUE");
}

// A small compressed body that inflates far beyond the cap.
TEST_F(HostileInputTest, CompressedBodiesInflateOnlyUpToTheCap) {
    std::string huge = "myObject=" + std::string(16u << 20, '0');
    auto c = client();
    c.set_compress(true);
    auto res = c.Post(server::Server::ACTION_PATH, huge, "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(json::parse(res->body, nullptr, false)["info"]["errcode"], "E1001");
    auto elsewhere = client();
    elsewhere.set_compress(true);
    res = elsewhere.Post("/game/tavo/elsewhere.php", huge, "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 415) << "refused before it is inflated";
    EXPECT_TRUE(json::parse(res->body, nullptr, false).contains("info"));
}

}  // namespace
}  // namespace servertest

namespace servertest {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

long maxRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The HTTP layer's own limits, with a short request deadline so that tests of it stay short.
class HostileConnectionTest : public ServerFixture {
  protected:
    static constexpr int DEADLINE_MS = 500;
    static constexpr int PER_ADDRESS = 60;
    void configure(server::ServerConfig& cfg) override {
        cfg.requestTimeoutMs = DEADLINE_MS;
        cfg.maxConnectionsPerAddress = PER_ADDRESS;
    }
    // A request head that never ends.
    static std::string openHead() {
        return std::string("POST ") + server::Server::ACTION_PATH +
               " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    }
};

// Slow clients hold no worker: with every one of the fixture's 8 workers' worth of slow
// connections and more, a normal request is still answered at once.
TEST_F(HostileConnectionTest, SlowConnectionsHoldNoWorker) {
    Account a = registerDevice("a");
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 50; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server->port()));
        ASSERT_TRUE(slow.back()->connected());
        ASSERT_TRUE(slow.back()->send(openHead()));
    }
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        auto t = Clock::now();
        EXPECT_EQ(code(act(a, {{"flag", "game_info"}})), "TRUE");
        times.push_back(msSince(t));
    }
    std::sort(times.begin(), times.end());
    EXPECT_LT(times[2], 100.0) << "median of normal requests beside 50 slow connections";
}

// A request must be complete within the deadline, however steadily its bytes trickle in.
TEST_F(HostileConnectionTest, RequestsNotCompleteWithinTheDeadlineAreClosed) {
    RawConnection trickle(server->port());
    ASSERT_TRUE(trickle.send(openHead()));
    auto t = Clock::now();
    bool open = true;
    while (open && msSince(t) < 5 * DEADLINE_MS)
        open = trickle.send("a") && !trickle.closedWithin(50);
    EXPECT_FALSE(open) << "still open after " << msSince(t) << " ms";
    EXPECT_LT(msSince(t), 4 * DEADLINE_MS);
    // An idle connection goes the same way; a body that never comes too.
    RawConnection idle(server->port());
    EXPECT_TRUE(idle.closedWithin(4 * DEADLINE_MS));
    RawConnection body(server->port());
    ASSERT_TRUE(body.send(std::string("POST ") + server::Server::ACTION_PATH +
                          " HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\nmyObject="));
    EXPECT_TRUE(body.closedWithin(4 * DEADLINE_MS));
    // So does a kept connection whose next request never comes, after requests answered.
    RawConnection kept(server->port());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(kept.send("GET /fileupload/game/tavo/none.jpg HTTP/1.1\r\nHost: x\r\n\r\n"));
        EXPECT_EQ(kept.receiveReply(2000).substr(0, 12), "HTTP/1.1 404");
    }
    EXPECT_TRUE(kept.closedWithin(4 * DEADLINE_MS));
}

TEST_F(HostileConnectionTest, ConnectionsPerAddressAreCapped) {
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < PER_ADDRESS; ++i)
        held.push_back(std::make_unique<RawConnection>(server->port()));
    // Past the cap a connection is closed at once, without a worker or a byte read.
    RawConnection extra(server->port());
    EXPECT_TRUE(extra.closedWithin(DEADLINE_MS / 2));
    held.resize(PER_ADDRESS - 5);
    auto t = Clock::now();
    bool served = false;
    while (!served && msSince(t) < 2000) {
        auto res = client().Get("/fileupload/game/tavo/none.jpg");
        served = res && res->status == 404;
    }
    EXPECT_TRUE(served) << "connections closed make room again";
}

// Megabytes of header are refused after the header cap, not held in memory.
TEST_F(HostileConnectionTest, HeaderFloodIsRefusedEarly) {
    long before = maxRssKb();
    RawConnection flood(server->port());
    ASSERT_TRUE(flood.send("GET /fileupload/game/tavo/a.jpg HTTP/1.1\r\nHost: x\r\nX-Flood: "));
    const std::string block(64 * 1024, 'a');
    size_t sent = 0;
    while (sent < (100u << 20) && flood.send(block)) sent += block.size();
    EXPECT_LT(sent, 32u << 20) << "the server went on reading the header";
    EXPECT_LT(maxRssKb() - before, 64 * 1024) << "kilobytes of peak memory the flood added";
    // A client that sends an oversized head and then waits is told why.
    RawConnection big(server->port());
    ASSERT_TRUE(
        big.send("GET / HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(40000, 'b') + "\r\n\r\n"));
    std::string reply = big.receive(2000);
    EXPECT_EQ(reply.substr(0, 12), "HTTP/1.1 431") << reply.substr(0, 80);
    Account a = registerDevice("still-serving");
    EXPECT_EQ(code(act(a, {{"flag", "game_info"}})), "TRUE");
}

// Repeated headers are joined into one value a name, once, when asked for; what the joined
// values hold stays within the head's own size however the names repeat, where a 16 KB head
// of one repeated name held 22 MB until the request ended (a thousand slow connections: 22 GB).
TEST(HeadHoldingTest, RepeatedHeadersHoldNoMoreThanTheHead) {
    struct Case {
        const char* name;
        int names;
        int repeats;
    };
    const std::vector<Case> cases = {
        {"one name, the whole head long", 1, 2700},
        {"two names in turn", 2, 1350},
        {"many names, each twice", 1350, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server::HttpRequest req;
        std::vector<std::string> names;
        for (int i = 0; i < c.names; ++i) names.push_back("X-H" + std::to_string(i));
        size_t headBytes = 0;
        for (int r = 0; r < c.repeats; ++r)
            for (const std::string& n : names) {
                req.addHeader(n, "x");
                headBytes += n.size() + std::string_view(": x\r\n").size();
            }
        std::string joined = "x";
        for (int r = 1; r < c.repeats; ++r) joined += ", x";
        for (const std::string& n : names) {
            const std::string_view* value = req.header(n);
            ASSERT_TRUE(value) << n;
            EXPECT_EQ(*value, joined) << n;
        }
        EXPECT_LE(req.joinedBytes(), headBytes);
        const size_t held = req.joinedBytes();
        for (const std::string& n : names) EXPECT_EQ(*req.header(n), joined) << n;
        EXPECT_EQ(req.joinedBytes(), held) << "asked again, joined again";
    }
}

// Ranges are not served: whatever ranges are asked for, the reply is the whole file once.
TEST_F(HostileConnectionTest, RangeRequestsGetTheWholePictureOnce) {
    std::filesystem::create_directories(dir / "images" / "contest");
    std::string jpeg = makeJpeg(16, 16);
    std::ofstream(dir / "images" / "contest" / "r.jpg", std::ios::binary) << jpeg;
    std::string ranges = "bytes=0-";
    for (int i = 1; i < 2000; ++i) ranges += ",0-";
    auto c = client();
    auto res = c.Get("/fileupload/game/tavo/contest/r.jpg", {{"Range", ranges}});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body.size(), jpeg.size());
    EXPECT_EQ(res->get_header_value("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(res->get_header_value("Content-Type"), "image/jpeg");
}

// Pictures built to cost far more to decode than their size: each is refused, or decoded
// within its caps, at once.
TEST_F(HostileConnectionTest, PictureBombsStopAtTheirCaps) {
    struct Case {
        const char* name;
        std::string bytes;
        server::ImageCheck::Kind kind;
        int maxSide;
        size_t maxBytes;
    };
    const std::vector<Case> cases = {
        {"PNG inflating to 128 MB", makePngInflateBomb(64, 64, 128u << 20),
         server::ImageCheck::Kind::PNG, 512, 256 * 1024},
        {"JPEG of 299 scans", makeJpegScanBomb(256, 256, 299), server::ImageCheck::Kind::JPEG, 2048,
         1024 * 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.bytes.size(), c.maxBytes);
        std::string encoded;
        long before = maxRssKb();
        auto t = Clock::now();
        auto result =
            server::ImageCheck::check(c.bytes, c.kind, c.maxBytes, c.maxSide, c.maxSide, &encoded);
        double ms = msSince(t);
        EXPECT_LT(ms, 250.0) << c.name;  // about a second and minutes before, for these two
        EXPECT_LT(maxRssKb() - before, 16 * 1024);
        if (result == server::ImageCheck::Result::OK) {
            Decoded d = decodeImage(encoded);
            EXPECT_EQ(d.width, 64);
        }
    }
    // The scan cap refuses; a few scans of a real progressive picture pass.
    EXPECT_EQ(server::ImageCheck::check(makeJpegScanBomb(64, 64, 299),
                                        server::ImageCheck::Kind::JPEG, 1 << 20, 2048, 2048),
              server::ImageCheck::Result::NOT_IMAGE);
    EXPECT_EQ(server::ImageCheck::check(makeJpegScanBomb(64, 64, 1), server::ImageCheck::Kind::JPEG,
                                        1 << 20, 2048, 2048),
              server::ImageCheck::Result::OK);
}

// A picture with something else appended is stored as the server's encoding of its pixels:
// other players' games never receive the upload's bytes.
TEST_F(HostileConnectionTest, PolyglotIsStoredWithoutItsTail) {
    Account a = registerDevice("a");
    const std::string tail = "<html><script>alert(document.cookie)</script></html>";
    std::string polyglot = makeJpeg(40, 30) + tail;
    auto c = client();
    auto res = c.Post(server::Server::CONTEST_UPLOAD_PATH,
                      httplib::MultipartFormDataItems{{"custno", a.custno, "", ""},
                                                      {"token", a.token, "", ""},
                                                      {"nick", "cook", "", ""},
                                                      {"img", polyglot, "img", "image/jpeg"}});
    ASSERT_TRUE(res);
    json r = json::parse(res->body);
    ASSERT_EQ(code(r), "TRUE") << res->body;
    auto served = c.Get(
        (std::string(server::Server::IMAGE_PREFIX) + r["result"]["filename"].get<std::string>())
            .c_str());
    ASSERT_TRUE(served);
    EXPECT_EQ(served->body.find("<html>"), std::string::npos);
    EXPECT_EQ(served->body.substr(served->body.size() - 2), "\xFF\xD9");
    EXPECT_EQ(decodeImage(served->body).width, 40);
    EXPECT_EQ(served->get_header_value("X-Content-Type-Options"), "nosniff");
}

}  // namespace
}  // namespace servertest

namespace servertest {
namespace {

// The status and the envelope's errcode of a raw reply; empty when it is not one.
std::pair<std::string, std::string> statusAndCode(const std::string& reply) {
    size_t body = reply.find("\r\n\r\n");
    if (reply.rfind("HTTP/1.1 ", 0) != 0 || body == std::string::npos) return {};
    json j = json::parse(reply.substr(body + 4), nullptr, false);
    std::string errcode = j.is_object() && j.contains("info") ? j["info"].value("errcode", "") : "";
    return {reply.substr(9, 3), errcode};
}

// What HTTP cannot parse, and a body refused with its head, are answered as the contract says
// (status and envelope), and the connection then closes. A body of unstated length (chunked)
// anywhere but the four services is refused with its head, 411 or 415 when compressed, and read
// through its chunks and dropped, so that a client which reads nothing before it has sent its
// body gets the reply; the services themselves read it.
TEST_F(HostileInputTest, UnparsableRequestsAreAnsweredThenClosed) {
    const std::string post = std::string("POST ") + server::Server::ACTION_PATH +
                             " HTTP/1.1\r\nHost: x\r\nContent-Type: "
                             "application/x-www-form-urlencoded\r\n";
    const std::string chunked = post + "Transfer-Encoding: chunked\r\n\r\n";
    const std::string elsewhere = "POST /game/tavo/elsewhere.php HTTP/1.1\r\nHost: x\r\n";
    const std::string isChunked = "Transfer-Encoding: chunked\r\n";
    const std::string chunks = "\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        const char* status;
        const char* errcode;
    };
    const std::vector<Case> cases = {
        {"no version", "GET /fileupload/game/tavo/a.jpg\r\n\r\n", "400", "E1001"},
        {"HTTP/9.9", "GET /fileupload/game/tavo/a.jpg HTTP/9.9\r\nHost: x\r\n\r\n", "400", "E1001"},
        {"binary bytes", std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n", 15),
         "400", "E1001"},
        {"space in the target", "GET /fileupload/game/tavo/a b.jpg HTTP/1.1\r\nHost: x\r\n\r\n",
         "400", "E1001"},
        {"NUL in a header", std::string("GET / HTTP/1.1\r\nHost: a\0b\r\n\r\n", 29), "400",
         "E1001"},
        {"Content-Length -1", post + "Content-Length: -1\r\n\r\nmyObject=", "400", "E1001"},
        {"two Content-Lengths", post + "Content-Length: 5\r\nContent-Length: 6\r\n\r\nabcdef",
         "400", "E1001"},
        {"chunk size not hex", chunked + "ZZ\r\nabc\r\n0\r\n\r\n", "400", "E1001"},
        {"chunk size overflowing", chunked + "FFFFFFFFFFFFFFFFFFFFFF\r\nabc\r\n0\r\n\r\n", "400",
         "E1001"},
        {"chunk longer than its size", chunked + "3\r\nabcdef\r\n0\r\n\r\n", "400", "E1001"},
        {"body past the cap, asked to continue",
         post + "Content-Length: 5000000\r\nExpect: 100-continue\r\n\r\n", "413", "E4002"},
        {"chunked elsewhere", elsewhere + isChunked + chunks, "411", "E1001"},
        {"chunked GET of a picture",
         "GET /fileupload/game/tavo/a.jpg HTTP/1.1\r\nHost: x\r\n" + isChunked + chunks, "411",
         "E1001"},
        {"chunked, header in lower case", elsewhere + "transfer-encoding: chunked\r\n" + chunks,
         "411", "E1001"},
        {"chunked, asked to continue", elsewhere + isChunked + "Expect: 100-continue\r\n\r\n",
         "411", "E1001"},
        {"chunked, compressed content",
         elsewhere + isChunked + "Content-Encoding: gzip\r\n" + chunks, "415", "E1001"},
        {"chunked, compressed transfer",
         elsewhere + "Transfer-Encoding: gzip, chunked\r\n" + chunks, "415", "E1001"},
        {"no length elsewhere", elsewhere + "\r\n", "411", "E1001"},
        {"chunked to the action service",
         post + "Connection: close\r\n" + isChunked + "\r\na\r\nmyObject=x\r\n0\r\n\r\n", "200",
         "E1001"},
    };
    for (const auto& c : cases) {
        RawConnection conn(server->port());
        ASSERT_TRUE(conn.send(c.bytes)) << c.name;
        std::string reply = conn.receive(5000);
        EXPECT_EQ(statusAndCode(reply),
                  std::make_pair(std::string(c.status), std::string(c.errcode)))
            << c.name << ": " << reply.substr(0, 200);
        EXPECT_EQ(reply.find("100 Continue"), std::string::npos) << c.name;
        EXPECT_TRUE(conn.closedWithin(2000)) << c.name;
    }
    // Past 1 MB of chunks the refusal is the end of the connection.
    RawConnection big(server->port());
    ASSERT_TRUE(big.send(elsewhere + isChunked + "\r\n"));
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'a') + "\r\n";
    bool open = true;
    for (int i = 0; i < 32 && open; ++i) open = big.send(chunk);
    std::string reply = big.receive(2000);
    EXPECT_EQ(reply.find("HTTP/1.1"), std::string::npos) << reply.substr(0, 80);
    EXPECT_TRUE(big.closedWithin(2000));
    Account a = registerDevice("still-serving");
    EXPECT_EQ(code(act(a, {{"flag", "game_info"}})), "TRUE");
}

// A chunk's size line and the trailer after the last chunk are held to the connection's read
// buffer: one that goes on without end is refused as unparsable, where the server once held
// all of it, three times over (100 MB of trailer fields sent, 290 MB held), until the deadline.
TEST_F(HostileInputTest, EndlessChunkLinesAndTrailersAreCutOff) {
    const std::string action = std::string("POST ") + server::Server::ACTION_PATH +
                               " HTTP/1.1\r\nHost: x\r\nContent-Type: "
                               "application/x-www-form-urlencoded\r\n";
    const std::string elsewhere = "POST /game/tavo/elsewhere.php HTTP/1.1\r\nHost: x\r\n";
    const std::string chunked = "Transfer-Encoding: chunked\r\n\r\n";
    std::string smallFields;
    while (smallFields.size() < 64 * 1024) smallFields += "T: y\r\n";
    struct Case {
        const char* name;
        std::string start;  // after the head
        std::string more;   // sent again and again
    };
    const std::vector<Case> cases = {
        {"a chunk extension", "5;e=", std::string(64 * 1024, 'a')},
        {"a trailer field", "5\r\nhello\r\n0\r\nX-T: ", std::string(64 * 1024, 'b')},
        {"trailer fields", "5\r\nhello\r\n0\r\n", smallFields},
    };
    for (const auto& c : cases) {
        for (const std::string& head : {action, elsewhere}) {
            SCOPED_TRACE(std::string(c.name) + " to " + head.substr(0, head.find(" HTTP")));
            // Sent without end: the server stops reading.
            RawConnection endless(server->port());
            ASSERT_TRUE(endless.send(head + chunked + c.start));
            size_t sent = 0;
            while (sent < (100u << 20) && endless.send(c.more)) sent += c.more.size();
            EXPECT_LT(sent, 32u << 20) << "the server went on reading";
        }
        // Sent whole, the request is answered as unparsable.
        RawConnection whole(server->port());
        std::string line = c.start;
        while (line.size() < 200 * 1024) line += c.more;
        ASSERT_TRUE(whole.send(action + chunked + line + "\r\n\r\n"));
        const std::string reply = whole.receive(5000);
        EXPECT_EQ(statusAndCode(reply), std::make_pair(std::string("400"), std::string("E1001")))
            << c.name << ": " << reply.substr(0, 80);
    }
    // Lines of sizes that requests carry are read as before.
    const std::string fine = action + chunked + "a;name=value\r\nmyObject=x\r\n0\r\nX-T: y\r\n\r\n";
    RawConnection ok(server->port());
    ASSERT_TRUE(ok.send(fine));
    EXPECT_EQ(statusAndCode(ok.receiveReply(5000)),
              std::make_pair(std::string("200"), std::string("E1001")));
    Account a = registerDevice("still-serving");
    EXPECT_EQ(code(act(a, {{"flag", "game_info"}})), "TRUE");
}

// The board shows at most 99 pages of 10: deeper start indexes answer no rows (and cost no
// walk down the index), the pages it shows answer theirs, and every reply keeps the count.
TEST_F(HostileInputTest, ContestPagesPastTheLastShownAnswerNoRows) {
    constexpr int ENTRIES = 1005;
    Account a = registerDevice("a");
    {
        std::lock_guard<std::mutex> lock(server->database().mutex());
        server::Transaction tx(server->database());
        auto st = server->database().prepare(
            "INSERT INTO contest(custno, nick, filename, vote, regtime, day) VALUES (?, 'c', "
            "'x.jpg', ?, ?, 0)");
        for (int i = 0; i < ENTRIES; ++i) {
            st.bind(1, std::stoll(a.custno)).bind(2, i % 7).bind(3, START_TIME + i);
            st.run();
            st.reset();
        }
        server->database().exec("UPDATE counters SET value = " + std::to_string(ENTRIES) +
                                " WHERE name = 'contest_active'");
        tx.commit();
    }
    struct Case {
        int lType;
        int64_t sidx;
        size_t rows;
    };
    const std::vector<Case> cases = {
        {2, 0, 10},       {2, 980, 10}, {2, 990, 0},  {2, 1000, 0},
        {2, 10000000, 0}, {3, 0, 10},   {3, 980, 10}, {3, 990, 0},
        {3, 9999990, 0},  {0, 980, 10}, {0, 990, 0},  {0, 10000000, 0},
    };
    for (const auto& c : cases) {
        json r = act(a, {{"flag", "contestList"}, {"lType", c.lType}, {"sidx", c.sidx}});
        SCOPED_TRACE(std::to_string(c.lType) + " from " + std::to_string(c.sidx));
        ASSERT_EQ(code(r), "TRUE");
        EXPECT_EQ(r["result"]["rank"].size(), c.rows);
        EXPECT_EQ(r["result"]["cnt"], ENTRIES);
        EXPECT_EQ(r["result"]["sidx"], c.sidx);
    }
    // The last shown page of the newest order is the 981st to 990th newest entry.
    json last = act(a, {{"flag", "contestList"}, {"lType", 2}, {"sidx", 980}});
    EXPECT_EQ(last["result"]["rank"][0]["idx"], ENTRIES - 980);
}

// Request bodies held at once are capped server-wide and per client address. A body holds the
// room its bytes take as they arrive, not the length its head states; one that would not fit
// beside what is held is answered 503 with an envelope before any of it is held, and the room
// comes back as the bodies held are answered.
class BodyBudgetTest : public ServerFixture {
  protected:
    static constexpr int BUDGET_MB = 8;
    static constexpr size_t BODY = 3900 * 1024;  // two fit in the budget, a third does not
    void configure(server::ServerConfig& cfg) override { cfg.maxBodyMemoryMb = BUDGET_MB; }
    void addRoutes(server::HttpServer& http) override {
        http.route("POST", TRIVIAL_PATH,
                   [](const server::HttpRequest&, server::HttpResponse& res) { res.body = "ok"; });
    }
    static constexpr const char* TRIVIAL_PATH = "/test/trivial";
    static std::string head(size_t length, bool expectContinue,
                            const char* path = server::Server::ACTION_PATH) {
        return std::string("POST ") + path +
               " HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
               "Content-Length: " + std::to_string(length) + "\r\n" +
               (expectContinue ? "Expect: 100-continue\r\n" : "") + "\r\n";
    }
    static std::string body(size_t length) { return "myObject=" + std::string(length - 9, 'a'); }
    // A whole action request as a form post.
    static std::string action(const json& req) {
        std::string value;
        for (unsigned char c : req.dump()) {
            static const char* HEX = "0123456789ABCDEF";
            if (std::isalnum(c)) {
                value += static_cast<char>(c);
            } else {
                value += '%';
                value += HEX[c >> 4];
                value += HEX[c & 15];
            }
        }
        return head(9 + value.size(), false) + "myObject=" + value;
    }
    // The status and errcode of one request sent alone from an address.
    std::pair<std::string, std::string> ask(const char* from, const std::string& request) {
        RawConnection conn(server->port(), from);
        if (!conn.send(request)) return {};
        return statusAndCode(conn.receiveReply(5000));
    }
    static std::pair<std::string, std::string> answer(const char* status, const char* errcode) {
        return {status, errcode};
    }
    // Whether the bodies held reach n bytes within a few seconds (sent bytes are read by the
    // server's threads, not by the send).
    bool heldReaches(size_t n) const {
        for (int i = 0; i < 500; ++i) {
            if (server->http().bodyBytesHeld() >= n) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

TEST_F(BodyBudgetTest, BodiesPastTheBudgetAreRefusedUntilItFrees) {
    // Heads alone hold nothing, however much they state: each is let in.
    std::vector<std::unique_ptr<RawConnection>> heads;
    for (int i = 0; i < 20; ++i) {
        heads.push_back(std::make_unique<RawConnection>(server->port()));
        ASSERT_TRUE(heads.back()->send(head(BODY, true)));
        EXPECT_EQ(heads.back()->receiveUntil("\r\n\r\n", 5000), "HTTP/1.1 100 Continue\r\n\r\n");
    }
    EXPECT_EQ(server->http().bodyBytesHeld(), 0u);
    heads.clear();
    // Two addresses each send all but the end of a body: together they hold the budget.
    RawConnection first(server->port(), "127.0.0.1"), second(server->port(), "127.0.0.2");
    const std::string whole = body(BODY);
    for (RawConnection* held : {&first, &second})
        ASSERT_TRUE(held->send(head(BODY, false) + whole.substr(0, BODY - 100)));
    EXPECT_TRUE(heldReaches(2 * (BODY - 100)));
    const size_t heldByTwo = server->http().bodyBytesHeld();
    EXPECT_LE(heldByTwo, static_cast<size_t>(BUDGET_MB) << 20);
    struct Case {
        const char* name;
        const char* from;
        size_t length;
        bool expectContinue;
    };
    const std::vector<Case> refused = {
        {"asked to continue", "127.0.0.3", BODY, true},
        {"whole body sent at once", "127.0.0.3", BODY, false},
        {"a megabyte sent at once", "127.0.0.3", 1 << 20, false},
        {"a megabyte from an address holding its share", "127.0.0.1", 1 << 20, false},
    };
    for (const auto& c : refused) {
        RawConnection conn(server->port(), c.from);
        ASSERT_TRUE(conn.send(head(c.length, c.expectContinue))) << c.name;
        if (!c.expectContinue) {
            ASSERT_TRUE(conn.send(body(c.length))) << c.name;
        }
        std::string reply = conn.receive(5000);
        EXPECT_EQ(statusAndCode(reply), answer("503", "E9000"))
            << c.name << ": " << reply.substr(0, 200);
        EXPECT_NE(reply.find("Retry-After: 1"), std::string::npos) << c.name;
        EXPECT_TRUE(conn.closedWithin(2000)) << c.name;
    }
    EXPECT_EQ(server->http().bodyBytesHeld(), heldByTwo) << "refused bodies hold no room";
    // The held bodies are read and answered (a myObject this large is malformed), and their
    // room is given back.
    for (RawConnection* held : {&first, &second}) {
        ASSERT_TRUE(held->send(whole.substr(BODY - 100)));
        EXPECT_EQ(statusAndCode(held->receiveReply(5000)), answer("200", "E1001"));
    }
    EXPECT_EQ(server->http().bodyBytesHeld(), 0u);
    EXPECT_EQ(ask("127.0.0.3", head(BODY, false) + whole), answer("200", "E1001"));
    Account a = registerDevice("still-serving");
    EXPECT_EQ(code(act(a, {{"flag", "game_info"}})), "TRUE");
}

// A body let in when it fitted, which then finds no room for its next bytes (others' bodies
// arrived first), is refused midway: it gives back what it held and is answered 503 once the
// rest of it has been read and dropped; the others are served whole.
TEST_F(BodyBudgetTest, ABodyThatOutgrowsTheRoomLeftIsRefusedMidway) {
    const std::string whole = body(BODY);
    RawConnection holder(server->port(), "127.0.0.1"), late(server->port(), "127.0.0.2"),
        served(server->port(), "127.0.0.3");
    ASSERT_TRUE(holder.send(head(BODY, false) + whole.substr(0, BODY - 100)));
    EXPECT_TRUE(heldReaches(BODY - 100));
    ASSERT_TRUE(late.send(head(BODY, false)));
    ASSERT_TRUE(served.send(head(BODY, false) + whole.substr(0, BODY - 100)));
    ASSERT_TRUE(heldReaches(2 * (BODY - 100)));
    const size_t heldByTwo = server->http().bodyBytesHeld();
    ASSERT_TRUE(late.send(whole));
    EXPECT_EQ(statusAndCode(late.receiveReply(5000)), answer("503", "E9000"));
    EXPECT_EQ(server->http().bodyBytesHeld(), heldByTwo) << "what it held is given back";
    for (RawConnection* c : {&holder, &served}) {
        ASSERT_TRUE(c->send(whole.substr(BODY - 100)));
        EXPECT_EQ(statusAndCode(c->receiveReply(5000)), answer("200", "E1001"));
    }
    EXPECT_EQ(server->http().bodyBytesHeld(), 0u);
}

// The default budget: one address with many connections, most stating bodies they never send
// (together far more than the budget), some sending theirs, holds at most its share, and other
// addresses are served meanwhile.
class BodyShareTest : public BodyBudgetTest {
  protected:
    void configure(server::ServerConfig&) override {}
};

// One address with many connections, some stating bodies they never send, some sending theirs:
// it holds at most its share, and every other address is served meanwhile.
TEST_F(BodyShareTest, OneAddressHoldingItsShareStarvesNoOtherAddress) {
    Account other = registerDevice("other-address");
    constexpr size_t STATED = 4000000;
    constexpr size_t SHARE = 16u << 20;  // a quarter of the default 64 MB
    std::vector<std::unique_ptr<RawConnection>> hog;
    // Heads stating the whole budget and then smaller and smaller lengths, to the last byte.
    std::vector<size_t> stated(27, STATED);
    for (int pass = 0; pass < 2; ++pass)
        for (size_t n = 1u << 20; n >= 1; n /= 2) stated.push_back(n);
    for (size_t n : stated) {
        hog.push_back(std::make_unique<RawConnection>(server->port()));
        ASSERT_TRUE(hog.back()->send(head(n, false)));
    }
    EXPECT_EQ(server->http().bodyBytesHeld(), 0u) << "heads alone hold nothing";
    // A body that holds its whole stated length never grows again, nor is it refused midway:
    // four such bodies are the least the address holds from then on, whatever the others do.
    // Each is sent once the one before it holds that much, so none of them races another.
    const std::string part = body(STATED).substr(0, 3000000);
    for (size_t i = 1; i <= 4; ++i) {
        hog.push_back(std::make_unique<RawConnection>(server->port()));
        ASSERT_TRUE(hog.back()->send(head(STATED, false) + part));
        ASSERT_TRUE(heldReaches(i * STATED)) << "body " << i << " holds its stated length";
    }
    // Two more sent at once find no room beside those four.
    for (int i = 0; i < 2; ++i) {
        hog.push_back(std::make_unique<RawConnection>(server->port()));
        ASSERT_TRUE(hog.back()->send(head(STATED, false) + part));
    }
    EXPECT_LE(server->http().bodyBytesHeld(), SHARE);
    EXPECT_EQ(ask("127.0.0.1", head(BODY, false) + body(BODY)), answer("503", "E9000"))
        << "past its share the address itself is refused";
    const char* elsewhere = "127.0.0.2";
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(
            ask(elsewhere,
                action({{"flag", "game_info"}, {"custno", other.custno}, {"token", other.token}})),
            answer("200", "TRUE"));
        RawConnection trivial(server->port(), elsewhere);
        ASSERT_TRUE(trivial.send(head(10, false, TRIVIAL_PATH) + body(10)));
        EXPECT_EQ(trivial.receiveReply(5000).substr(0, 12), "HTTP/1.1 200");
    }
    EXPECT_EQ(ask(elsewhere, head(BODY, false) + body(BODY)), answer("200", "E1001"))
        << "a whole body of another address still fits";
}

}  // namespace
}  // namespace servertest
