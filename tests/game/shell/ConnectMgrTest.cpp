/*
 * Plays the server for the ConnectMgr singleton. A test starts an action, inspects the address and
 * body the transport recorded, hands in a reply or a failure, and then checks what reached
 * DataMgr, the storage folder, the message box and the loading cover. The version check goes on to
 * the registration by itself, while the tests call the later actions, such as game_info,
 * explicitly. The client, the game data and PopMsg are shared state, so the loops that need a
 * clean start for each case run TearDown and SetUp again.
 */
#include "game/net/DeviceSecret.h"
#include "game/screens/Intro.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {
namespace {

using nlohmann::json;
using ui::PopMsg;

class ConnectMgrTest : public ShellFixture {
  protected:
    // The id and language are set before any request is made, so the bodies checked below carry
    // "ad-1" and "en".
    void SetUp() override {
        ShellFixture::SetUp();
        makeGame();
        Main::AD_ID = "ad-1";
        Main::LANG = "en";
    }
    // Fetches the instance anew on each call, because some tests replace it with resetInstance and
    // a kept reference would then point at the old client.
    net::ConnectMgr& cm() { return net::ConnectMgr::getInstance(); }
    // Sends the registration and answers it at once, leaving account 42 with token "tok". The
    // reply says newUser FALSE, so this helper does not set off the deletion of progress files
    // that a TRUE reply causes.
    void registerAccount() {
        cm().chkNewUser();
        transport.answer("new_user_db", {{"custno", "42"}, {"newUser", "FALSE"}, {"token", "tok"}});
    }
    // A full game_info result. The counts and the ruby differ from one another, so a value stored
    // under the wrong field shows up in the checks.
    json gameInfo() {
        return {{"svrtime", 1000}, {"uploadCnt", 2},   {"heart_cnt", 3}, {"like_cnt", 4},
                {"king", nullptr}, {"king_reward", 0}, {"userruby", 55}, {"upgold", 10},
                {"upheart", 20},   {"remad", 0}};
    }
};

TEST_F(ConnectMgrTest, VersionCheckSendsTheEnvelopeAndGoesOnToRegistration) {
    cm().setCountry("KR");
    cm().chkVersion();
    // Exactly one request so far: the registration must wait for the version reply. It is an
    // ASSERT because the next line reads element 0.
    ASSERT_EQ(transport.requests.size(), 1u);
    const auto& r = transport.requests[0];
    // rfind with position 0 tests for a prefix. The whole address cannot be compared, since a
    // random number follows "ran=".
    EXPECT_EQ(r.url.rfind("http://ver.test/manager/game_action_v1.0.php?ran=", 0), 0u);
    EXPECT_EQ(r.body["info"]["gid"], "pelio");
    EXPECT_EQ(r.body["info"]["platform"], "android");
    EXPECT_EQ(r.body["value"]["adid"], "ad-1");
    EXPECT_EQ(r.body["value"]["lang"], "en");
    EXPECT_EQ(r.body["value"]["country"], "KR");
    // The version travels as a JSON number; the text "1.0" would not compare equal.
    EXPECT_EQ(r.body["value"]["ver"], 1.0);
    EXPECT_FALSE(r.body.contains("flag"));
    EXPECT_TRUE(PopMsg::loadingShown());
    EXPECT_TRUE(traced("net > version"));
    // Version 1 equals the 1.0 that was sent, so no update message may open.
    transport.answer("version",
                     {{"version", 1}, {"full_banner_prob", 0.25}, {"ios_url", "http://ios"}});
    EXPECT_TRUE(traced("net < version TRUE"));
    EXPECT_DOUBLE_EQ(manager::AdMgr::getInstance().fullBannerProb(), 0.25);
    EXPECT_EQ(cm().getIosUrl(), "http://ios");
    EXPECT_FALSE(msg().showing());
    // Straight on to the registration, the cover still up.
    EXPECT_TRUE(PopMsg::loadingShown());
    ASSERT_NE(transport.last("new_user_db"), nullptr);
    // The pointer was checked just above, since last gives null when no such action was sent. The
    // registration goes to the game server's address, not to the version server's.
    const auto& reg = *transport.last("new_user_db");
    EXPECT_EQ(reg.url.rfind("http://game.test/game/tavo/game_action_v1.0.php?ran=", 0), 0u);
    EXPECT_EQ(reg.body["adid"], "ad-1");
    EXPECT_EQ(reg.body["platform"], "android");
    transport.answer("new_user_db", {{"custno", "42"}, {"newUser", "FALSE"}, {"token", "tok"}});
    EXPECT_FALSE(PopMsg::loadingShown());
    EXPECT_EQ(manager::DataMgr::getInstance().custno, "42");
    EXPECT_TRUE(cm().registered());
}

// The new version arrives as text here and as a number in the test above; both forms must be
// understood. "2.5" is above 1.0, so the update message opens, but it must not stop the chain to
// the registration.
TEST_F(ConnectMgrTest, NewerVersionOpensUpdateYetStillRegisters) {
    cm().chkVersion();
    transport.answer("version", {{"version", "2.5"}, {"full_banner_prob", 0.9}});
    EXPECT_EQ(msg().key(), "ver_update");
    EXPECT_EQ(msg().data().asText(), "2.5");
    // The 0.9 from the reply does not come through: 0.5 is read back, whereas the 0.25 in the test
    // above is kept as it is.
    EXPECT_DOUBLE_EQ(manager::AdMgr::getInstance().fullBannerProb(), 0.5);
    transport.answer("new_user_db", {{"custno", "1"}, {"newUser", "FALSE"}, {"token", "t"}});
    EXPECT_FALSE(PopMsg::loadingShown());
    // The registration reply lowers the cover but must leave the update message open for the
    // player.
    EXPECT_TRUE(msg().showing());
}

// A null stands in for the missing version. Neither it nor the text "abc" can be read as a number,
// and 1 equals the client's own version, so none of the three may open the update message.
TEST_F(ConnectMgrTest, AMissingOrTextualNonNumberVersionIsNotNewer) {
    for (json v : {json(nullptr), json("abc"), json(1)}) {
        // The message state is cleared before each value, so a message opened by one value is not
        // counted against the next.
        PopMsg::reset();
        makeGame();
        cm().chkVersion();
        transport.answer("version", {{"version", v}});
        EXPECT_FALSE(msg().showing()) << v;
    }
}

// No reply is handed in, so nothing chains and the transport holds exactly the three requests made
// here.
TEST_F(ConnectMgrTest, EveryAddressCarriesAFreshRandomNumber) {
    cm().chkVersion();
    cm().chkNewUser();
    cm().getGameInfo();
    std::set<std::string> rans;
    for (const auto& r : transport.requests) {
        auto pos = r.url.find("?ran=");
        ASSERT_NE(pos, std::string::npos);
        // The number starts five characters after the match, the length of "?ran=". Text that is
        // no number makes stod throw, which also fails the test.
        double d = std::stod(r.url.substr(pos + 5));
        EXPECT_GE(d, 0);
        EXPECT_LT(d, 1);
        rans.insert(r.url.substr(pos + 5));
    }
    // A set drops repeats, so three entries prove that no two addresses shared a number.
    EXPECT_EQ(rans.size(), 3u);
}

TEST_F(ConnectMgrTest, NewUserDeletesExactlyTheProgressFiles) {
    auto& save = manager::SaveMgr::getInstance();
    // All eight files are written first, so that a file missing afterwards was deleted and one
    // still present was spared.
    for (const char* f :
         {manager::SaveMgr::FILE_DATA, manager::SaveMgr::FILE_SHOP, manager::SaveMgr::FILE_DECO,
          manager::SaveMgr::FILE_QUEST, manager::SaveMgr::FILE_OPTION, manager::SaveMgr::FILE_ADID,
          manager::SaveMgr::FILE_KING, manager::SaveMgr::FILE_VIDEO}) {
        save.saveLocalFile(f, {int32_t{1}});
    }
    cm().chkNewUser();
    transport.answer("new_user_db", {{"custno", "7"}, {"newUser", "TRUE"}, {"token", "t"}});
    // Storage work may still be pending when the reply has been handled, so it has to finish
    // before the folder is looked at.
    _storage->waitIdle();
    for (const char* f : {manager::SaveMgr::FILE_DATA, manager::SaveMgr::FILE_SHOP,
                          manager::SaveMgr::FILE_DECO, manager::SaveMgr::FILE_QUEST})
        EXPECT_FALSE(_storage->exists(f)) << f;
    // The secret's file was not written by the loop above: chkNewUser made it. It must outlive the
    // clean-up, because the new account is bound to it.
    for (const char* f :
         {manager::SaveMgr::FILE_OPTION, manager::SaveMgr::FILE_ADID, manager::SaveMgr::FILE_KING,
          manager::SaveMgr::FILE_VIDEO, net::DeviceSecret::FILE_NAME})
        EXPECT_TRUE(_storage->exists(f)) << f;
    EXPECT_EQ(manager::DataMgr::getInstance().custno, "7");
}

// The registration speaks for the account with the device's own secret, not the advertising id
// anyone may know: made once from the system's random source, kept, and sent every start.
TEST_F(ConnectMgrTest, RegistrationSendsTheSecretMadeOnceAndKept) {
    // Gives an empty text when there was no registration or no textual secret, so a missing secret
    // fails the length check below instead of crashing the test.
    auto sentSecret = [this] {
        const auto* r = transport.last("new_user_db");
        return r && r->body.contains("secret") && r->body["secret"].is_string()
                   ? r->body["secret"].get<std::string>()
                   : std::string();
    };
    registerAccount();
    const std::string first = sentSecret();
    // The secret is 32 lower-case hex digits, which is 16 bytes written as text.
    ASSERT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
    // There is no waitIdle before this read: once the request has gone out, the file must already
    // be there.
    auto kept = _storage->readFile(net::DeviceSecret::FILE_NAME);
    ASSERT_TRUE(kept) << "on disk before it is sent";
    EXPECT_EQ(std::string(kept->begin(), kept->end()), first);
    // The secret must not show up in any trace line, since whoever holds it can speak for the
    // account.
    for (const auto& line : trace) EXPECT_EQ(line.find(first), std::string::npos) << line;

    // The next start, with a fresh storage over the same folder, sends the same secret.
    _storage->waitIdle();
    // Replacing the client and the storage stands for a restart: whatever was held in memory is
    // gone and only the folder remains. The new client needs the transport and the addresses set
    // again before it can send.
    net::ConnectMgr::resetInstance();
    _storage = std::make_shared<engine::storage::Storage>(_dir.string());
    manager::SaveMgr::getInstance().setStorage(_storage);
    net::ConnectMgr::getInstance().setTransport(&transport);
    net::ConnectMgr::getInstance().setBaseUrls("http://ver.test", "http://game.test");
    registerAccount();
    EXPECT_EQ(sentSecret(), first);

    // Another install, with the game's random source seeded the same, has a secret of its own.
    _storage->removeFile(net::DeviceSecret::FILE_NAME);
    // The removal must be complete before the next registration looks for the file, or the old
    // secret could be found again.
    _storage->waitIdle();
    engine::core::Random::game().seed(7);
    registerAccount();
    // The length is checked first, because an empty text would also differ from the first secret.
    EXPECT_EQ(sentSecret().size(), 32u);
    EXPECT_NE(sentSecret(), first);
}

// A damaged secret file reads as absent: a new secret is made, kept and sent, and nothing else
// of the saved data is touched.
TEST_F(ConnectMgrTest, ADamagedSecretFileReadsAsAbsentAndLeavesTheOtherFiles) {
    using Bytes = std::vector<uint8_t>;
    // Copies by range, so a zero byte inside the text is kept and no terminator is added.
    auto bytesOf = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
    const std::string good = "0123456789abcdef0123456789abcdef";
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Most cases break a single rule. The one with a zero byte has 16 + 1 + 15 = 32 bytes, the
    // right length with one wrong character, while the large one consists of valid digits and
    // fails by its length alone.
    const std::vector<Case> damaged = {
        {"empty", {}},
        {"cut short", bytesOf(good.substr(0, 20))},
        {"one digit short", bytesOf(good.substr(0, 31))},
        {"one digit long", bytesOf(good + "0")},
        {"a line break after it", bytesOf(good + "\n")},
        {"upper-case digits", bytesOf("0123456789ABCDEF0123456789ABCDEF")},
        {"not hex", bytesOf(std::string(32, 'z'))},
        {"a zero byte inside",
         bytesOf(good.substr(0, 16) + std::string(1, '\0') + good.substr(17))},
        {"large", Bytes(100000, 'a')},
    };
    auto& save = manager::SaveMgr::getInstance();
    const std::vector<const char*> others = {
        manager::SaveMgr::FILE_ADID, manager::SaveMgr::FILE_DATA, manager::SaveMgr::FILE_OPTION};
    // Each file holds its own name, so contents swapped between files would be noticed as well.
    for (const char* f : others) save.saveLocalFile(f, {std::string("kept ") + f});
    _storage->waitIdle();
    // The bytes are taken before the first damaged secret is written and compared after the last,
    // so harm done in any round shows.
    std::vector<Bytes> before;
    for (const char* f : others) before.push_back(*_storage->readFile(f));
    for (const Case& c : damaged) {
        ASSERT_TRUE(_storage->writeFile(net::DeviceSecret::FILE_NAME, c.bytes));
        cm().chkNewUser();
        const auto* r = transport.last("new_user_db");
        ASSERT_NE(r, nullptr) << c.name;
        const std::string sent = r->body.value("secret", "");
        EXPECT_TRUE(net::DeviceSecret::valid(sent)) << c.name << ": " << sent;
        // Repairing the file is not allowed either: trimming the line break, dropping the extra
        // digit or lowering the case would bring back this very value.
        EXPECT_NE(sent, good) << c.name;
        auto kept = _storage->readFile(net::DeviceSecret::FILE_NAME);
        ASSERT_TRUE(kept) << c.name;
        EXPECT_EQ(std::string(kept->begin(), kept->end()), sent) << c.name << ": replaced";
        // Answering finishes this round's registration, and the account number shows that it went
        // through with the replaced secret.
        transport.answer("new_user_db", {{"custno", "5"}, {"newUser", "FALSE"}, {"token", "t"}});
        EXPECT_EQ(manager::DataMgr::getInstance().custno, "5") << c.name;
    }
    _storage->waitIdle();
    for (size_t i = 0; i < others.size(); ++i)
        EXPECT_EQ(*_storage->readFile(others[i]), before[i]) << others[i];
    EXPECT_FALSE(msg().showing());
}

// A secret the device cannot keep is never sent: the server would bind it, and the next start
// would no longer have it.
TEST_F(ConnectMgrTest, NoRegistrationWithoutASecretOnDisk) {
    // A folder where the file should be: it can be neither read nor written.
    std::filesystem::create_directory(_dir / net::DeviceSecret::FILE_NAME);
    // The failure shows at once, with no reply and no waiting: no request goes out, the cover
    // comes down and the same message opens as for a network fault.
    cm().chkNewUser();
    EXPECT_EQ(transport.last("new_user_db"), nullptr);
    EXPECT_FALSE(PopMsg::loadingShown());
    EXPECT_EQ(msg().key(), "network_err_exit");
    EXPECT_FALSE(cm().registered());
}

// The account number and token come from the registration reply. Both must be in the body of
// game_info, and the token in selectRand too.
TEST_F(ConnectMgrTest, LaterActionsCarryTheAccountAndItsToken) {
    registerAccount();
    cm().getGameInfo();
    const auto& r = *transport.last("game_info");
    EXPECT_EQ(r.body["custno"], "42");
    EXPECT_EQ(r.body["token"], "tok");
    cm().getRandSelectData();
    EXPECT_EQ(transport.last("selectRand")->body["token"], "tok");
}

TEST_F(ConnectMgrTest, GameInfoStoresItsValuesAndLeavesTheCoverForTheTitle) {
    registerAccount();
    // The title screen must exist before the reply arrives, because handling it calls on the
    // title; adChecks counts those calls.
    _game->init();
    cm().getGameInfo();
    EXPECT_TRUE(PopMsg::loadingShown());
    json info = gameInfo();
    // The ruby arrives as text with a fraction. It is cut, not rounded: "55.9" gives 55.
    info["userruby"] = "55.9";
    transport.answer("game_info", info);
    auto& data = manager::DataMgr::getInstance();
    EXPECT_EQ(data.getRuby(), 55);
    EXPECT_EQ(data.getBonusExp(), 3);
    EXPECT_EQ(data.getFriLike(), 4);
    EXPECT_EQ(data.getEvtDataNum(), 0);
    EXPECT_TRUE(PopMsg::loadingShown());
    // Exactly one call, so the title is told to go on once per reply.
    EXPECT_EQ(_game->intro()->adChecks(), 1);
}

TEST_F(ConnectMgrTest, ARefusedGameInfoEndsInTheNetworkMessage) {
    registerAccount();
    _game->init();
    cm().getGameInfo();
    // The values are the same as in a good reply and only the error code differs, so a ruby count
    // of 0 instead of 55 shows that a refused reply is not stored.
    transport.answer("game_info", gameInfo(), "E0001");
    EXPECT_EQ(manager::DataMgr::getInstance().getRuby(), 0);
    EXPECT_EQ(_game->intro()->adChecks(), 0);
    EXPECT_FALSE(PopMsg::loadingShown());
    EXPECT_EQ(msg().key(), "network_err_exit");
    EXPECT_TRUE(traced("net < game_info E0001"));
}

// An I/O error, a timeout of the transport, a reply that is not the envelope and a request
// that outlasts the time limit all end the same way, for every start-up action.
TEST_F(ConnectMgrTest, NetworkFaultsOpenTheNetworkMessage) {
    enum class Fault { IO, TRANSPORT_TIMEOUT, NOT_JSON, NOT_ENVELOPE, NO_RESULT, TIME_LIMIT };
    // Four actions times six faults make 24 cases, and SCOPED_TRACE names the one that failed.
    for (const char* action : {"version", "new_user_db", "game_info", "selectRand"}) {
        for (Fault f : {Fault::IO, Fault::TRANSPORT_TIMEOUT, Fault::NOT_JSON, Fault::NOT_ENVELOPE,
                        Fault::NO_RESULT, Fault::TIME_LIMIT}) {
            SCOPED_TRACE(std::string(action) + " " + std::to_string(static_cast<int>(f)));
            // Every case gets a fresh fixture. The framework's own SetUp and TearDown enclose the
            // loop, so the calls stay paired.
            TearDown();
            SetUp();
            // The limit is set before the request is made, and the waits further down are measured
            // against it.
            cm().setTimeout(2);
            if (std::string(action) == "version")
                cm().chkVersion();
            else if (std::string(action) == "new_user_db")
                cm().chkNewUser();
            else if (std::string(action) == "game_info")
                cm().getGameInfo();
            else
                cm().getRandSelectData();
            switch (f) {
                case Fault::IO:
                    transport.failWith(action);
                    break;
                case Fault::TRANSPORT_TIMEOUT:
                    transport.failWith(action, true);
                    break;
                case Fault::NOT_JSON:
                    transport.answerRaw(transport.last(action), "<html>502</html>");
                    break;
                // This is valid JSON, but a list and not the object expected of a reply.
                case Fault::NOT_ENVELOPE:
                    transport.answerRaw(transport.last(action), "[1,2]");
                    break;
                // An error code of TRUE is not enough: without a result the reply counts as a
                // fault.
                case Fault::NO_RESULT:
                    transport.answerRaw(transport.last(action), R"({"info":{"errcode":"TRUE"}})");
                    break;
                // With a limit of 2, the wait of 1.9 must change nothing and the further 0.2, 2.1
                // in all, must end the request and cancel it at the transport.
                case Fault::TIME_LIMIT:
                    wait(1.9);
                    EXPECT_FALSE(msg().showing());
                    wait(0.2);
                    EXPECT_TRUE(transport.last(action)->cancelled);
                    break;
            }
            EXPECT_EQ(msg().key(), "network_err_exit");
            EXPECT_TRUE(msg().showing());
            EXPECT_FALSE(PopMsg::loadingShown());
            // The failed request must be released too, or it would stay counted as under way.
            EXPECT_EQ(cm().inFlight(), 0u);
            // Nothing follows a failed version check.
            if (std::string(action) == "version") {
                EXPECT_EQ(transport.last("new_user_db"), nullptr);
            }
            if (f == Fault::TIME_LIMIT) {
                // A reply after the limit is dropped.
                transport.answer(action, {});
                EXPECT_FALSE(cm().registered());
            }
        }
    }
}

// A reply nested past the limit is malformed, found before anything is built from it: a deep
// friend list of 400 KB (far under any size cap) once overflowed the stack when copied.
// Brackets inside texts are not nesting.
TEST_F(ConnectMgrTest, RepliesNestedPastTheLimitAreMalformed) {
    const int limit = net::ConnectMgr::MAX_REPLY_DEPTH;
    // An envelope whose result holds `depth` levels in all (the envelope counts as one).
    auto nested = [](int depth, bool objects) {
        std::string open, close;
        // Starts at 2 because the outer object and the result object are two levels already. A
        // depth of 3 adds one bracket, and a depth of 200000 adds 199998.
        for (int i = 2; i < depth; ++i) {
            open += objects ? "{\"a\":" : "[";
            close += objects ? "}" : "]";
        }
        return R"({"info":{"errcode":"TRUE","flag":"get_rand_friend"},"result":{"list":)" + open +
               "1" + close + "}}";
    };
    // The cases lie on both sides of the limit, for lists and for objects: a depth equal to the
    // limit is accepted and one more is refused.
    struct Case {
        int depth;
        bool objects;
        bool malformed;
    } cases[] = {{3, false, false},        {limit, false, false},   {limit, true, false},
                 {limit + 1, false, true}, {limit + 1, true, true}, {200000, false, true},
                 {200000, true, true}};
    for (const auto& c : cases) {
        const std::string body = nested(c.depth, c.objects);
        SCOPED_TRACE(std::to_string(c.depth) + (c.objects ? " objects" : " lists"));
        EXPECT_EQ(net::ConnectMgr::parseReply(body).has_value(), !c.malformed);
        // The same body goes through two different handlers. An accepted body lacks the fields of
        // game_info, and even that must not open the network message.
        for (const char* action : {"get_rand_friend", "game_info"}) {
            SCOPED_TRACE(action);
            TearDown();
            SetUp();
            registerAccount();
            if (std::string(action) == "game_info")
                cm().getGameInfo();
            else
                cm().getRandFriend();
            transport.answerRaw(transport.last(action), body);
            // Compared with the expectation in both directions: the message must open for a
            // malformed reply and stay away for a good one.
            EXPECT_EQ(msg().showing() && msg().key() == "network_err_exit", c.malformed);
            EXPECT_EQ(traced(std::string("net < ") + action + " MALFORMED"), c.malformed);
            EXPECT_EQ(cm().inFlight(), 0u);
        }
    }
    // Brackets in a text, escaped quotes included, do not nest.
    std::string text(100000, '[');
    // The text opens with an escaped quote. A scan that took it for the end of the text would
    // count the 100002 brackets after it as nesting.
    EXPECT_TRUE(net::ConnectMgr::parseReply(R"({"info":{},"result":{"t":"\"[[)" + text + R"("}})")
                    .has_value());
}

TEST_F(ConnectMgrTest, RequestsAreIndependent) {
    registerAccount();
    cm().getRandSelectData();
    cm().getGameInfo();
    transport.answer("selectRand", {{"cnt", 0}});
    // The cover keeps no count: the first reply lowers it for both.
    EXPECT_FALSE(PopMsg::loadingShown());
    // The title is built only now, before the game_info reply that calls on it.
    _game->init();
    transport.answer("game_info", gameInfo());
    // The second reply is stored in full although the first has already lowered the cover.
    EXPECT_EQ(manager::DataMgr::getInstance().getRuby(), 55);
}

TEST_F(ConnectMgrTest, RepliesAfterTheClientIsGoneAreDropped) {
    cm().chkVersion();
    // The request is still open when its client goes away. Its reply must reach neither the old
    // client nor the new one, or a registration would follow.
    net::ConnectMgr::resetInstance();
    net::ConnectMgr::getInstance().setTransport(&transport);
    transport.answer("version", {{"version", 1}});
    EXPECT_EQ(transport.last("new_user_db"), nullptr);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Which replies lower the network cover and which leave it for what follows.
TEST_F(ConnectMgrTest, CoverRulesPerAction) {
    // coverAfter tells whether the cover is still up once the reply has been handled.
    struct Case {
        const char* action;
        const char* errcode;
        bool coverAfter;
    };
    const std::vector<Case> cases = {
        {"version", "TRUE", true},       // straight on to the registration
        {"new_user_db", "TRUE", false},  // the title becomes touchable
        {"new_user_db", "E0001", false},
        {"game_info", "TRUE", true},  // the title lowers it when it leaves
        {"selectRand", "TRUE", false},
        {"selectRand", "E0001", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.errcode);
        TearDown();
        SetUp();
        _game->init();
        // Copied into a string so that the comparisons below go by content and not by pointer.
        std::string a = c.action;
        if (a == "version")
            cm().chkVersion();
        else if (a == "new_user_db")
            cm().chkNewUser();
        else if (a == "game_info")
            cm().getGameInfo();
        else
            cm().getRandSelectData();
        EXPECT_TRUE(PopMsg::loadingShown());
        // One result serves every action; each finds the field it needs among the three.
        transport.answer(c.action, {{"version", 1}, {"custno", "1"}, {"cnt", 0}}, c.errcode);
        EXPECT_EQ(PopMsg::loadingShown(), c.coverAfter);
        // Refused replies to new_user_db and selectRand lower the cover without a message, unlike
        // a refused game_info, which opens the network message.
        EXPECT_FALSE(msg().showing());
    }
}

TEST_F(ConnectMgrTest, TheStoreLinkIsAWebPage) {
    std::vector<std::string> links;
    cm().setLinkOpener([&](const std::string& u) { links.push_back(u); });
    cm().linkMarket();
    // On iOS the link comes from ios_url in the version reply, so the check has to be answered
    // before linkMarket is called. The Android link above needed no reply.
    Main::PLATFORM = Main::IOS;
    cm().chkVersion();
    transport.answer("version", {{"version", 1}, {"ios_url", "https://apps.example/pelio"}});
    cm().linkMarket();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0], "https://play.google.com/store/apps/details?id=air.com.wyb.pelio");
    EXPECT_EQ(links[1], "https://apps.example/pelio");
}

}  // namespace
}  // namespace game::testing
