// The game information's reply, byte for byte, for accepted and refused requests, however the
// request object is written.
#include "ServerFixture.h"

namespace servertest {
namespace {

// Refusals keep the full envelope: flag echoes the request's, type is empty when none was sent and
// result stays an empty object. Keys come in alphabetical order, and since replies are compared as
// whole strings, a change of order or spacing fails the tests.
constexpr const char* REFUSED =
    R"({"info":{"errcode":"E1003","flag":"game_info","type":""},"result":{}})";
constexpr const char* MALFORMED = R"({"info":{"errcode":"E1001","flag":"","type":""},"result":{}})";

// A request object as sent and the reply's body expected for it.
struct Case {
    const char* name;
    std::string myObject;
    std::string reply;
};

// Compares the bytes of the HTTP body, since parsing the reply first would hide differences in key
// order, spacing and escaping. exec and crown prepare the rows that a game_info request then reads
// or hands over.
class GameInfoReplyTest : public ServerFixture {
  protected:
    template <size_t N>
    void expectReplies(const Case (&cases)[N]) const {
        for (const Case& c : cases) EXPECT_EQ(body(c.myObject), c.reply) << c.name;
    }
    // The reply's body to myObject as sent.
    std::string body(const std::string& myObject) const {
        auto c = client();
        // Params makes the library form-encode the value, so myObject may hold quotes, plus signs
        // or control bytes.
        auto res = c.Post(server::Server::ACTION_PATH, httplib::Params{{"myObject", myObject}});
        if (!res) {
            ADD_FAILURE() << "no reply";
            return {};
        }
        EXPECT_EQ(res->status, 200);
        return res->body;
    }
    // The reply's body to a form posted as it is.
    std::string posted(const std::string& query, const std::string& form,
                       const std::string& contentType) const {
        // The form is sent exactly as given, so the caller does the encoding. Without a reply the
        // result is an empty string, which matches no expected body and so fails the comparison.
        auto c = client();
        auto res = c.Post(std::string(server::Server::ACTION_PATH) + query, form, contentType);
        return res ? res->body : std::string();
    }
    // An accepted call is not a pure read: it returns what is waiting in heart_cnt, like_cnt,
    // upgold and upheart and sets it to zero, so two calls in a row can give different bodies.
    std::string gameInfo(const Account& a) const {
        return body(json{{"flag", "game_info"}, {"custno", a.custno}, {"token", a.token}}.dump());
    }
    void exec(const std::string& sql) {
        std::lock_guard<std::mutex> lock(server->database().mutex());
        server->database().exec(sql);
    }
    // Yesterday's entry of owner with votes likes: today's cooking king.
    void crown(const Account& owner, const std::string& nick, int votes) {
        std::lock_guard<std::mutex> lock(server->database().mutex());
        auto st = server->database().prepare(
            "INSERT INTO contest(custno, nick, filename, vote, regtime, day) VALUES (?, ?, "
            "'contest/0123456789abcdef0123456789abcdef.jpg', ?, ?, ?)");
        st.bind(1, std::stoll(owner.custno)).bind(2, nick).bind(3, votes);
        // One day before the clock plus 61 seconds: with the clock at 2026-03-10 12:00:00 this is
        // 2026-03-09 12:01:01, the regdt expected in the replies. The day column is set separately
        // and has to name the same day, today() - 1.
        st.bind(4, clock.load() - 86400 + 61).bind(5, server->config().today() - 1);
        st.run();
    }
};

// 2026-03-10 12:00:00 UTC, no king, nothing waiting.
constexpr const char* PLAIN =
    R"({"info":{"errcode":"TRUE","flag":"game_info","type":""},"result":{"heart_cnt":0,)"
    R"("king":null,"king_reward":0,"like_cnt":0,"remad":0,"svrtime":1773144000,"upgold":0,)"
    R"("upheart":0,"uploadCnt":0,"userruby":7}})";

TEST_F(GameInfoReplyTest, AnAcceptedRequestIsAnsweredWithTheProtocolsFields) {
    Account me = registerDevice("me");
    setRuby(me, 7);
    EXPECT_EQ(gameInfo(me), PLAIN);
    EXPECT_EQ(gameInfo(me), PLAIN) << "the second visit of the day, read alone";
}

TEST_F(GameInfoReplyTest, TheKingAndWhatWaitsAreAnsweredOnceThenZero) {
    Account me = registerDevice("me");
    Account fan = registerDevice("fan");
    setRuby(me, 1234567);
    // The nickname ends in the byte 0xff, which is never valid in UTF-8; the reply must carry
    // U+FFFD, the bytes ef bf bd, in its place.
    crown(me, "요리왕 \"Kim\" \\ \xff", 3);
    exec(
        "UPDATE accounts SET heart_cnt = 2, like_cnt = 5, upgold = 300, upheart = 20 WHERE "
        "custno = " +
        me.custno);
    exec("INSERT INTO upload_days(custno, day, uploads) VALUES (" + me.custno + ", " +
         std::to_string(server->config().today()) + ", 4)");
    // The nickname's quote and backslash escaped, a broken byte replaced, as any JSON writer
    // of the server writes them.
    const std::string king =
        R"("king":{"filename":"contest/0123456789abcdef0123456789abcdef.jpg","id":")" + me.custno +
        R"(","idx":1,"nick":"요리왕 \"Kim\" \\ )"
        "\xef\xbf\xbd"
        R"(","regdt":"2026-03-09 12:01:01","vote":3},"king_reward":1,)";
    const std::string first = R"({"info":{"errcode":"TRUE","flag":"game_info","type":""},)"
                              R"("result":{"heart_cnt":2,)" +
                              king +
                              R"("like_cnt":5,"remad":0,"svrtime":1773144000,"upgold":300,)"
                              R"("upheart":20,"uploadCnt":4,"userruby":1234567}})";
    // Only the four handed-over values drop to zero. king_reward stays 1 because asking does not
    // claim the win, uploadCnt stays 4 as a count for the day, and userruby does not grow by the
    // 300 of upgold.
    const std::string again = R"({"info":{"errcode":"TRUE","flag":"game_info","type":""},)"
                              R"("result":{"heart_cnt":0,)" +
                              king +
                              R"("like_cnt":0,"remad":0,"svrtime":1773144000,"upgold":0,)"
                              R"("upheart":0,"uploadCnt":4,"userruby":1234567}})";
    EXPECT_EQ(gameInfo(me), first);
    EXPECT_EQ(gameInfo(me), again);
    // Another player sees the same king, without the wins.
    std::string theirs = gameInfo(fan);
    // The king text is cut just before king_reward and given a 0 instead, so the fan's reply must
    // hold the same king object byte for byte while the win count is the fan's own.
    EXPECT_NE(theirs.find(king.substr(0, king.find("\"king_reward\"")) + "\"king_reward\":0,"),
              std::string::npos)
        << theirs;
}

// An entry its owner removed is no longer shown as the day's king, to anyone; the win it
// earned is still the owner's to claim.
TEST_F(GameInfoReplyTest, ARemovedKingIsShownToNobody) {
    Account me = registerDevice("me");
    Account fan = registerDevice("fan");
    setRuby(me, 7);
    crown(me, "cook", 3);
    // The fan asks first so that a king is already chosen when the entry is removed; otherwise the
    // test would cover removal before the choice, a different case.
    ASSERT_NE(gameInfo(fan).find(R"("king":{)"), std::string::npos) << "the king is chosen";
    json removed = act(me, {{"flag", "removeContest"}, {"idx", 1}});
    ASSERT_EQ(code(removed), "TRUE");
    const std::string mine = R"({"info":{"errcode":"TRUE","flag":"game_info","type":""},)"
                             R"("result":{"heart_cnt":0,"king":null,"king_reward":1,)"
                             R"("like_cnt":0,"remad":0,"svrtime":1773144000,"upgold":0,)"
                             R"("upheart":0,"uploadCnt":0,"userruby":7}})";
    EXPECT_EQ(gameInfo(me), mine);
    EXPECT_NE(gameInfo(fan).find(R"("king":null,"king_reward":0,)"), std::string::npos);
}

TEST_F(GameInfoReplyTest, RefusalsAreTheirEnvelopeAndChangeNothing) {
    Account me = registerDevice("me");
    Account other = registerDevice("other");
    // A gift left waiting as a marker: a request wrongly accepted would hand it over and set it to
    // zero, which the query at the end would show.
    exec("UPDATE accounts SET heart_cnt = 2 WHERE custno = " + me.custno);
    // Inserts custno and token as raw JSON, so a case can pass a number, null or a signed value;
    // text adds the quotes where a string is wanted.
    auto request = [](const std::string& custno, const std::string& token) {
        return R"({"custno":)" + custno + R"(,"flag":"game_info","token":)" + token + "}";
    };
    auto text = [](const std::string& s) { return "\"" + s + "\""; };
    // Three outcomes are told apart. Text that is not one complete JSON object gives E1001 with an
    // empty flag. An object with an unknown flag gives E1002 and echoes the flag as text, so the
    // number 7 comes back as "7". The known flag with a missing, mistyped or wrong custno or token
    // gives E1003. Of a repeated key the last value counts, so the right token followed by another
    // account's is refused.
    const Case cases[] = {
        {"no token", R"({"flag":"game_info","custno":")" + me.custno + "\"}", REFUSED},
        {"no custno", R"({"flag":"game_info","token":")" + me.token + "\"}", REFUSED},
        {"another account's token", request(text(me.custno), text(other.token)), REFUSED},
        {"a token of upper-case digits",
         request(text(me.custno), text(me.token.substr(0, 31) + "F")), REFUSED},
        {"a token one digit short", request(text(me.custno), text(me.token.substr(1))), REFUSED},
        {"the token as a number", request(text(me.custno), "12345678901234567890123456789012"),
         REFUSED},
        {"the token as null", request(text(me.custno), "null"), REFUSED},
        {"a custno with a sign", request(text("+" + me.custno), text(me.token)), REFUSED},
        {"a negative custno", request("-" + me.custno, text(me.token)), REFUSED},
        {"a fractional custno", request(me.custno + ".5", text(me.token)), REFUSED},
        {"a custno past 18 digits", request(text(std::string(19, '1')), text(me.token)), REFUSED},
        {"the token twice, the wrong one last",
         R"({"flag":"game_info","custno":")" + me.custno + R"(","token":")" + me.token +
             R"(","token":")" + other.token + "\"}",
         REFUSED},
        {"the flag with a type",
         R"({"flag":"game_info","type":"a\"b","custno":")" + me.custno + R"(","token":"x"})",
         R"({"info":{"errcode":"E1003","flag":"game_info","type":"a\"b"},"result":{}})"},
        {"not JSON", R"({"flag":"game_info","custno":)" + me.custno, MALFORMED},
        {"trailing bytes", request(text(me.custno), text(me.token)) + "x", MALFORMED},
        {"a control byte in a text",
         R"({"flag":"game_info","custno":")" + me.custno + R"(","token":"a)" + "\x01" + "\"}",
         MALFORMED},
        {"not an object", "[" + request(text(me.custno), text(me.token)) + "]", MALFORMED},
        {"the flag misspelt",
         R"({"flag":"game_inf0","custno":")" + me.custno + R"(","token":")" + me.token + "\"}",
         R"({"info":{"errcode":"E1002","flag":"game_inf0","type":""},"result":{}})"},
        {"the flag as a number", R"({"flag":7,"custno":")" + me.custno + "\"}",
         R"({"info":{"errcode":"E1002","flag":"7","type":""},"result":{}})"},
    };
    expectReplies(cases);
    // Nothing was handed over by any of them.
    EXPECT_EQ(scalar("SELECT heart_cnt FROM accounts WHERE custno = " + me.custno), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM kings"), 0);
}

// However the game or another client writes the request object, the same fields mean the same
// answer.
TEST_F(GameInfoReplyTest, EveryWayOfWritingTheRequestIsReadAlike) {
    Account me = registerDevice("me");
    Account other = registerDevice("other");
    setRuby(me, 7);
    // The baseline: if the plain form failed, the variants would say nothing. It is also the day's
    // first visit, so the cases below are all repeat visits.
    ASSERT_EQ(gameInfo(me), PLAIN);
    const std::string& c = me.custno;
    const std::string& t = me.token;
    const Case cases[] = {
        {"as the game writes it",
         R"({"custno":")" + c + R"(","flag":"game_info","token":")" + t + "\"}", PLAIN},
        {"spaces, tabs and line breaks everywhere",
         " \t{ \"flag\" :\n\"game_info\" ,\r\n\"custno\"\t: \"" + c + "\" , \"token\":\"" + t +
             "\" }\n ",
         PLAIN},
        {"custno as a number", R"({"flag":"game_info","custno":)" + c + R"(,"token":")" + t + "\"}",
         PLAIN},
        {"escapes in the texts",
         R"({"fl\u0061g":"game\u005finfo","custno":")" + c + R"(","token":")" + t.substr(0, 31) +
             "\\u00" + std::to_string(static_cast<int>(t.back()) / 16) +
             "0123456789abcdef"[t.back() % 16] + "\"}",
         PLAIN},
        {"other fields of every kind beside",
         R"({"flag":"game_info","x":{"y":[1,2.5,true,null,"z"]},"n":-0,"e":1e3,"b":false,)"
         R"("k":"\u00e9\ud83d\ude00","custno":")" +
             c + R"(","token":")" + t + "\"}",
         PLAIN},
        {"a non-ASCII text beside",
         R"({"nick":"요리왕","flag":"game_info","custno":")" + c + R"(","token":")" + t + "\"}",
         PLAIN},
        {"the token twice, the right one last",
         R"({"flag":"game_info","custno":")" + c + R"(","token":")" + other.token +
             R"(","token":")" + t + "\"}",
         PLAIN},
        {"the flag twice, game_info last",
         R"({"flag":"attend","custno":")" + c + R"(","token":")" + t + R"(","flag":"game_info"})",
         PLAIN},
        {"custno with leading zeros as text",
         R"({"flag":"game_info","custno":"000)" + c + R"(","token":")" + t + "\"}", PLAIN},
        {"custno with a leading zero as a number",
         R"({"flag":"game_info","custno":0)" + c + R"(,"token":")" + t + "\"}", MALFORMED},
        {"custno as -0", R"({"flag":"game_info","custno":-0,"token":")" + t + "\"}", REFUSED},
        {"an empty object", "{}",
         R"({"info":{"errcode":"E1002","flag":"","type":""},"result":{}})"},
    };
    expectReplies(cases);
}

// The request object is myObject wherever the form puts it, decoded as forms are.
TEST_F(GameInfoReplyTest, TheRequestObjectIsFoundWhereverTheFormPutsIt) {
    Account me = registerDevice("me");
    setRuby(me, 7);
    const std::string request =
        json{{"flag", "game_info"}, {"custno", me.custno}, {"token", me.token}}.dump();
    // posted sends its form untouched, so the JSON has to be encoded here. The function comes from
    // the library's detail namespace, which is not public interface and may change with an update.
    const std::string encoded = httplib::detail::encode_query_param(request);
    const std::string form = "application/x-www-form-urlencoded";
    const std::string multipart = "multipart/form-data; boundary=XyZ";
    // Builds one part; the XyZ after the dashes must equal the boundary in the content type above.
    // The closing --XyZ-- is left to the caller so that several parts can be joined.
    auto part = [](const std::string& name, const std::string& data) {
        return "--XyZ\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + data +
               "\r\n";
    };
    struct FormCase {
        const char* name;
        std::string query, body, contentType;
        const char* reply;
    };
    // In a urlencoded form the first myObject wins, even if it is broken and a good one follows,
    // the opposite of repeated keys inside the JSON. The body goes before the query, which counts
    // when the body has no myObject. Multipart parts of the same name are joined, so the request
    // split after 10 bytes is whole again. Names are case-sensitive: myobject is not found, and a
    // missing object is answered like a malformed one.
    const FormCase cases[] = {
        {"alone", "", "myObject=" + encoded, form, PLAIN},
        {"after other pairs", "?ran=0.1", "a=1&novalue&b=%41+&myObject=" + encoded + "&c=2", form,
         PLAIN},
        {"its name encoded", "", "%6DyObject=" + encoded, form, PLAIN},
        {"spaces as plus signs", "",
         "myObject=" + std::string("{+\"flag\"+:+\"game_info\",\"custno\":\"") + me.custno +
             "\",\"token\":\"" + me.token + "\"}",
         form, PLAIN},
        {"the first of two", "", "myObject=" + encoded + "&myObject=x", form, PLAIN},
        {"the first of two, broken", "", "myObject=x&myObject=" + encoded, form, MALFORMED},
        {"in the query when the body has none", "?myObject=" + encoded, "a=1", form, PLAIN},
        {"the body's before the query's", "?myObject=x", "myObject=" + encoded, form, PLAIN},
        {"a multipart part", "", part("a", "1") + part("myObject", request) + "--XyZ--\r\n",
         multipart, PLAIN},
        {"multipart parts of the name joined", "",
         part("myObject", request.substr(0, 10)) + part("myObject", request.substr(10)) +
             "--XyZ--\r\n",
         multipart, PLAIN},
        {"nowhere", "?ran=1", "myobject=" + encoded, form, MALFORMED},
    };
    for (const FormCase& c : cases)
        EXPECT_EQ(posted(c.query, c.body, c.contentType), c.reply) << c.name;
}

}  // namespace
}  // namespace servertest
