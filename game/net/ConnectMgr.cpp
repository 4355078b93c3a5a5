/*
 * Turns game actions into requests to the game's servers and applies the answers to the managers
 * and popups. A call collects its fields, usually on top of the account number and token, and
 * passes them through one shared sending routine, which tracks the request by id until a reply, an
 * error or a timeout settles it. Order matters at start: the version check leads into
 * registration, which supplies the token later requests carry, and game info is read after that.
 * Handlers see well-formed replies, refusals included, so each one looks at the errcode itself
 * where the verdict matters.
 */
#include "game/net/ConnectMgr.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/net/Json.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/custom/InGameConst.h"
#include "game/manager/AdMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/DecoMgr.h"
#include "game/manager/FriendMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/IAPManager.h"
#include "game/manager/QuestMgr.h"
#include "game/manager/SaveJson.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/DeviceSecret.h"
#include "game/screens/Intro.h"
#include "game/ui/PopDataCode.h"
#include "game/ui/PopHouseRank.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopRandVote.h"
#include "game/util/Tracer.h"

namespace game::net {

using nlohmann::json;
using ui::PopMsg;

namespace {
// Holds the single instance in a function-local static, so it is built on first use and
// getInstance and resetInstance work on the same pointer.
std::unique_ptr<ConnectMgr>& slot() {
    static std::unique_ptr<ConnectMgr> s;
    return s;
}

// A whole number from a reply value: a fraction is cut off; missing or not a number gives 0.
int64_t wholeNumber(const json& v) {
    // Integers are taken directly, because a detour through double would round values above 2^53.
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_float()) {
        double d = v.get<double>();
        // The range test has to come before the cast: converting a double that does not fit into
        // int64_t is undefined. 9e18 lies just under the limit of about 9.22e18; NaN, infinities
        // and anything larger give 0.
        return std::isfinite(d) && std::fabs(d) < 9e18 ? static_cast<int64_t>(d) : 0;
    }
    if (v.is_string()) {
        // from_chars reads a leading number and ignores what follows, so "12.7abc" gives 12. An
        // empty string, a leading space or a leading plus sign does not parse and gives 0.
        const std::string& s = v.get_ref<const std::string&>();
        double d = 0;
        auto r = std::from_chars(s.data(), s.data() + s.size(), d);
        if (r.ec == std::errc() && std::isfinite(d) && std::fabs(d) < 9e18)
            return static_cast<int64_t>(d);
    }
    return 0;
}

// Saturates instead of wrapping: 3000000000 becomes 2147483647, so an oversized server value
// cannot turn negative on its way into an int.
int clampInt(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}

// Looks a key up without inserting it. A non-object or an absent key yields a reference to one
// shared null, so lookups can be passed straight to text or wholeNumber. Otherwise the reference
// points into obj and is valid only as long as obj lives, so do not pass a temporary whose member
// is kept.
const json& member(const json& obj, const char* key) {
    static const json null;
    if (!obj.is_object()) return null;
    auto it = obj.find(key);
    return it == obj.end() ? null : *it;
}

// Strings and integers become text; fractions, booleans, null and containers become an empty
// string. A JSON true therefore does not match a comparison with "TRUE".
std::string text(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    return {};
}

// Versions are decimal numbers here, so "1.10" reads as 1.1 and ranks below 1.9, and "1.2.3" reads
// as 1.2. No value, rather than 0, marks a version that is absent or unreadable.
std::optional<double> versionOf(const json& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        double d = 0;
        auto r = std::from_chars(s.data(), s.data() + s.size(), d);
        if (r.ec == std::errc() && std::isfinite(d)) return d;
    }
    return std::nullopt;
}
}  // namespace

// Nesting depth is measured on the raw text first, so an overly deep body is turned down before
// the parser gets it. An empty result makes post report MALFORMED.
std::optional<json> ConnectMgr::parseReply(std::string_view body) {
    if (engine::net::Json::depth(body, MAX_REPLY_DEPTH) > MAX_REPLY_DEPTH) return std::nullopt;
    return engine::net::Json::parse(body);
}

// After resetInstance the next call builds a fresh object, so a reference obtained earlier must
// not be kept across a reset.
ConnectMgr& ConnectMgr::getInstance() {
    if (!slot()) slot().reset(new ConnectMgr());
    return *slot();
}

// Open requests are cancelled while the object still exists, because their callbacks captured a
// pointer to it and look their id up in its table.
void ConnectMgr::resetInstance() {
    if (slot()) {
        for (auto& [id, live] : slot()->_requests) {
            if (slot()->_transport) slot()->_transport->cancel(live.transportId);
        }
    }
    slot().reset();
}

// Trailing slashes are cut because path constants are appended directly to these hosts later:
// "host//" is stored as "host". A text made only of slashes ends up empty.
void ConnectMgr::setBaseUrls(std::string versionHost, std::string gameHost) {
    auto trim = [](std::string s) {
        while (!s.empty() && s.back() == '/') s.pop_back();
        return s;
    };
    _verHost = trim(std::move(versionHost));
    _gameHost = trim(std::move(gameHost));
}

// The three pointers are borrowed, not owned, so they must outlive their use here or be replaced
// by another call. The useRuby hook captures this instance, so a new instance needs its own
// setGame call before the hook reaches it.
void ConnectMgr::setGame(Game* game, Main* main, screens::Intro* intro) {
    _game = game;
    _main = main;
    _intro = intro;
    // Filled only when still null, so calling this again keeps what chkVersion has already written
    // into it.
    if (_connObj.is_null())
        _connObj = {{"info", {{"gid", Main::GAME_ID}}}, {"value", json::object()}};
    // The unlock message's yes spends through here; its data is the street's continuation.
    PopMsg::hooks().useRuby = [this](const std::string& type, int, const ui::MsgData& cb,
                                     const ui::MsgData& data) {
        json fields = json::object();
        // For a shop unlock the same number serves twice: it is sent as shopId, and after
        // acceptance it is handed to the continuation. The hook's unnamed int argument is not
        // forwarded.
        if (type == "unlockShop") fields["shopId"] = data.asInt();
        useRuby(type, fields, [cb, data] { cb.call(data.asInt()); });
    };
    // The yes of the video offers plays the video.
    PopMsg::hooks().showVideoAd = [](const std::string& type, const ui::MsgData& data) {
        manager::AdMgr::getInstance().showVideoAd(type, data);
    };
}

// A random query value makes repeated calls to one address differ, so a cached answer is not
// reused. The address must not have a query of its own, since the question mark is added here.
// Fifteen significant digits with sign and exponent fit easily in 40 characters.
std::string ConnectMgr::withRan(const std::string& url) const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", engine::core::Random::game().random());
    return url + "?ran=" + buf;
}

// Account number and token are read at the moment of the call and left out while empty. A request
// built before registration has answered therefore carries neither, even if it is sent later.
json ConnectMgr::actionBase(const std::string& flag) const {
    json r = {{"flag", flag}};
    const std::string& custno = manager::DataMgr::getInstance().custno;
    if (!custno.empty()) r["custno"] = custno;
    if (!_token.empty()) r["token"] = _token;
    return r;
}

// Ends a visible request: the loading popup goes first, then the error popup comes up. The reason
// appears in the trace only; the player sees the same message for each kind of failure.
void ConnectMgr::fail(const std::string& flag, const std::string& why) {
    util::Tracer::line("net < " + flag + " " + why);
    PopMsg::hideLoading();
    PopMsg::init("network_err_exit");
}

// Erasing the id is what marks a request as settled; callbacks arriving later for that id find
// nothing and return. The timer is removed first so it cannot fire for a finished request. An
// unknown id is ignored.
void ConnectMgr::finish(uint64_t id) {
    auto it = _requests.find(id);
    if (it == _requests.end()) return;
    if (it->second.timer) engine::core::Juggler::main().remove(it->second.timer);
    _requests.erase(it);
}

// The whole request travels as JSON text in a single form field, and the missing file part makes
// post take the plain form route.
void ConnectMgr::send(const std::string& url, const std::string& flag, json request, Handlers h) {
    post(url, flag, {{"myObject", engine::net::Json::stringify(request)}}, std::nullopt,
         std::move(h));
}

// Shared path of every request. Reply, transport error and timer compete, and the first to find
// the id still in the table removes it and reports; the rest do nothing. Thus an owner hears one
// outcome at most. Handlers must supply onReply, which is called without a check, while
// onQuietFail may be empty.
void ConnectMgr::post(const std::string& url, const std::string& flag,
                      const engine::net::HttpRequest::Fields& fields,
                      const std::optional<engine::net::HttpFilePart>& file, Handlers h) {
    util::Tracer::line("net > " + flag);
    uint64_t id = _nextId++;
    // The entry has to exist before the handlers can run, since they take an unknown id to mean
    // the request is already settled.
    _requests[id] = {};
    // A quiet request's failures, whatever they are, are only traced and told to its owner.
    auto failed = [this, flag, quiet = h.quiet,
                   quietFail = std::move(h.onQuietFail)](const std::string& why) {
        if (!quiet) {
            fail(flag, why);
            return;
        }
        util::Tracer::line("net < " + flag + " " + why);
        if (quietFail) quietFail();
    };
    // The failure goes through the juggler instead of being raised right here, so it reaches the
    // owner through a callback like the other failures. Nothing was handed to a transport and no
    // timer was set, so finishing just drops the entry.
    if (!_transport) {
        // No way to the server is the same as a failed connection.
        engine::core::Juggler::main().delayedCall(0,
                                                  [this, id, failed] {
                                                      if (!_requests.count(id)) return;
                                                      finish(id);
                                                      failed("IOERROR");
                                                  },
                                                  {.owner = token()});
        return;
    }
    auto onReply = std::move(h.onReply);
    auto onBody = [this, id, flag, onReply, failed](const std::string& body) {
        if (!_requests.count(id)) return;
        // Settled before the body is read and the handler runs: a handler may start the next
        // request, as the version reply does, and the old timer must be gone by then.
        finish(id);
        auto parsed = parseReply(body);
        // Both parts must be objects, so handlers can rely on that and need to check only the
        // fields inside. A bare array or a reply without "result" counts as MALFORMED.
        if (!parsed || !parsed->is_object() || !member(*parsed, "info").is_object() ||
            !member(*parsed, "result").is_object()) {
            failed("MALFORMED");
            return;
        }
        // A refusal is not a failure at this level: whatever the errcode says, the handler gets it
        // and decides.
        const json& info = (*parsed)["info"];
        util::Tracer::line("net < " + flag + " " + text(member(info, "errcode")));
        // Both references point into the local parsed reply, so a handler that needs a value later
        // has to copy it.
        onReply(info, (*parsed)["result"]);
    };
    auto onError = [this, id, failed](const engine::net::HttpError& e) {
        if (!_requests.count(id)) return;
        finish(id);
        failed(e.timeout ? "TIMEOUT" : "IOERROR");
    };
    // The multipart callers append their own random query, so withRan is applied to form posts
    // only. token() is the owner handle also given to the juggler; it is not _token, the account's
    // string sent to the server.
    uint64_t tid = file ? _transport->postMultipart(url, fields, *file, token(), onBody, onError)
                        : _transport->postForm(withRan(url), fields, token(), onBody, onError);
    _requests[id].transportId = tid;
    // A _timeout of zero or less sets no timer, and the request then ends only through the
    // transport's reply or error.
    if (_timeout > 0) {
        _requests[id].timer =
            engine::core::Juggler::main().delayedCall(_timeout,
                                                      [this, id, failed] {
                                                          auto it = _requests.find(id);
                                                          if (it == _requests.end()) return;
                                                          // The transport id is copied because finish erases
                                                          // the entry it lives in. The timer field is zeroed
                                                          // since that timer is the one running now and need
                                                          // not be removed. Cancelling comes after finish, so
                                                          // a callback set off by it finds the id gone.
                                                          uint64_t t = it->second.transportId;
                                                          it->second.timer = 0;
                                                          finish(id);
                                                          if (_transport) _transport->cancel(t);
                                                          failed("TIMEOUT");
                                                      },
                                                      {.owner = token()});
    }
}

// First step of the start: its reply leads to chkNewUser, whose reply lets the title load its
// saves. A failed request stops the chain here.
void ConnectMgr::chkVersion() {
    PopMsg::showLoading();
    if (_connObj.is_null())
        _connObj = {{"info", {{"gid", Main::GAME_ID}}}, {"value", json::object()}};
    _connObj["info"]["gid"] = Main::GAME_ID;
    _connObj["info"]["platform"] = Main::PLATFORM;
    // Replaced as a whole, so nothing from an earlier check remains, whereas "info" above is
    // updated field by field.
    _connObj["value"] = {{"adid", Main::AD_ID},
                         {"lang", Main::LANG},
                         {"country", _country},
                         {"ver", Main::GAME_VERSION}};
    send(_verHost + VER_URL, "version", _connObj,
         {.onReply = [this](const json&, const json& result) {
             _iosUrl = text(member(result, "ios_url"));
             _moreUrl = text(member(result, "more_url"));
             // An equal, older or unreadable server version takes the else branch. With 1.2
             // running, "1.3" brings up the update message and "1.2" starts the ads instead.
             auto v = versionOf(member(result, "version"));
             if (v && Main::GAME_VERSION < *v) {
                 PopMsg::init("ver_update", text(member(result, "version")));
             } else {
                 manager::AdMgr::getInstance().init(result, _main);
             }
             // Registration goes on in both cases; the update message does not hold the chain up.
             chkNewUser();
         }});
}

// Runs on every start that gets past the version check, not just the first. The server tells by
// "newUser" whether the account was created now or already known.
void ConnectMgr::chkNewUser() {
    PopMsg::showLoading();
    auto secret = DeviceSecret::obtain(manager::SaveMgr::getInstance().storage());
    if (!secret) {
        // A secret the device cannot keep would be bound to the account all the same.
        fail("new_user_db", "IOERROR");
        return;
    }
    json req = {{"flag", "new_user_db"},
                {"adid", Main::AD_ID},
                {"platform", Main::PLATFORM},
                {"secret", *secret}};
    send(_gameHost + ACT_URL, "new_user_db", req,
         {.onReply = [this](const json&, const json& result) {
             auto& data = manager::DataMgr::getInstance();
             // The local reset must come before the account number is stored and the saves are
             // loaded; done later, it would act on the data of the account just received.
             if (text(member(result, "newUser")) == "TRUE") data.resetAllLocal();
             data.custno = text(member(result, "custno"));
             _token = text(member(result, "token"));
             // Opens the way for purchases waiting in afterRegistration, which ask for this flag
             // as well as a token that is not empty.
             _registered = true;
             // The title loads the save files only now, after a new account's reset.
             if (_intro) _intro->loadSaves();
             PopMsg::hideLoading();
         }});
}

// Loads the account's state and then lets the title move on into the game. It needs the token from
// chkNewUser, because actionBase leaves the token out while it is empty. On success this handler
// does not take the loading popup down itself.
void ConnectMgr::getGameInfo() {
    PopMsg::showLoading();
    send(_gameHost + ACT_URL, "game_info", actionBase("game_info"),
         {.onReply = [this](const json& info, const json& result) {
             if (text(member(info, "errcode")) != "TRUE") {
                 // Refused: the title has nothing to go on; end as for a failed connection.
                 PopMsg::hideLoading();
                 PopMsg::init("network_err_exit");
                 return;
             }
             auto& data = manager::DataMgr::getInstance();
             // Server time keeps its full 64 bits, while the counters below are clamped to int. A
             // field the reply leaves out is stored as 0.
             data.setSvrTime(wholeNumber(member(result, "svrtime")));
             data.setBonusExp(clampInt(wholeNumber(member(result, "heart_cnt"))));
             data.setFriLike(clampInt(wholeNumber(member(result, "like_cnt"))));
             data.setDayKing(member(result, "king"));
             data.setDayKingReward(clampInt(wholeNumber(member(result, "king_reward"))));
             manager::BoardMgr::getInstance().setDayUploadNum(
                 clampInt(wholeNumber(member(result, "uploadCnt"))));
             data.setRuby(clampInt(wholeNumber(member(result, "userruby"))));
             data.cacheUpHeartGoldAd(clampInt(wholeNumber(member(result, "upgold"))),
                                     clampInt(wholeNumber(member(result, "upheart"))),
                                     clampInt(wholeNumber(member(result, "remad"))));
             if (_intro) _intro->chkAndGoGame();
         }});
}

void ConnectMgr::getRandSelectData() {
    PopMsg::showLoading();
    send(_gameHost + ACT_URL, "selectRand", actionBase("selectRand"),
         {.onReply = [this](const json&, const json& result) {
             PopMsg::hideLoading();
             // A vote needs two candidates, so a smaller count ends quietly. The popup may have
             // been closed while the request was under way; the cast then gives null and nothing
             // is filled in.
             if (wholeNumber(member(result, "cnt")) >= 2 && _game) {
                 if (auto* vote = dynamic_cast<ui::PopRandVote*>(_game->getPopupObj("randvote")))
                     vote->init(member(result, "select"));
             }
         }});
}

// On iOS the address comes from the version reply, so it is empty until chkVersion has been
// answered, and an empty address opens nothing. Other platforms build it from the app id.
void ConnectMgr::linkMarket() {
    std::string url =
        Main::PLATFORM == Main::IOS
            ? _iosUrl
            : std::string("https://play.google.com/store/apps/details?id=") + Main::APP_ID;
    if (_openLink && !url.empty()) _openLink(url);
}

// ---- store purchases and rewarded videos ----

void ConnectMgr::afterRegistration(std::function<void()> fn) {
    // Runs the function at once when the account is ready; otherwise it looks again after each
    // REGISTRATION_POLL, with no limit on attempts. Both conditions are needed, because a
    // registration reply may come without a token.
    if (_registered && !_token.empty()) {
        fn();
        return;
    }
    engine::core::Juggler::main().delayedCall(
        REGISTRATION_POLL,
        [this, fn = std::move(fn)]() mutable { afterRegistration(std::move(fn)); },
        {.owner = token()});
}

// The meaning of the four strings depends on the platform. Android sends notification id, order,
// signed data and signature. iOS sends an order id, skipped when empty, and a receipt, and ignores
// the last two. onAccepted runs only after the server has answered TRUE.
void ConnectMgr::connInapp(const std::string& productId, const std::string& a1,
                           const std::string& a2, const std::string& a3, const std::string& a4,
                           std::function<void()> onAccepted) {
    // Purchases found pending at start can come before the account exists.
    afterRegistration([this, productId, a1, a2, a3, a4, onAccepted = std::move(onAccepted)] {
        PopMsg::showLoading();
        // Built inside the delayed function on purpose: actionBase reads the token now, after
        // registration, whereas outside it could still be empty.
        json req = actionBase("inapp");
        req["platform"] = Main::PLATFORM;
        req["inapp_id"] = productId;
        bool android = Main::PLATFORM == Main::ANDROID;
        if (android) {
            req["noti"] = a1;
            req["order"] = a2;
            req["signedData"] = a3;
            req["signature"] = a4;
            req["pk"] = custom::InGameConst::INAPP_PK();
        } else if (Main::PLATFORM == Main::IOS) {
            if (!a1.empty()) req["orderId"] = a1;
            req["receipt"] = a2;
        }
        std::string order = a2;
        send(_gameHost + ACT_URL, "inapp", req,
             {.onReply = [productId, order, android, onAccepted](const json& info,
                                                                 const json& result) {
                 // Anything but TRUE leaves the purchase with the store, reported again later.
                 if (text(member(info, "errcode")) != "TRUE") {
                     PopMsg::init("err_inapp");
                     PopMsg::hideLoading();
                     return;
                 }
                 // Consuming waits for the server's acceptance. A consumed purchase is no longer
                 // reported by the store, so consuming earlier would lose it if the server
                 // refused.
                 if (android) manager::IAPManager::getInstance().consume(productId, order);
                 if (onAccepted) onAccepted();
                 int ruby = clampInt(wholeNumber(member(result, "ruby")));
                 util::Tracer::line("iap credited " + productId + " " + std::to_string(ruby));
                 manager::DataMgr::getInstance().setRuby(ruby, true);
                 PopMsg::init("succ_inapp");
                 PopMsg::hideLoading();
             }});
    });
}

// callType picks what is paid: "double" adds twice the cooking reward and runs the callback,
// "cook" just runs the callback, and "ruby" also stores rubies. An unlisted type pays nothing
// here.
void ConnectMgr::rewardVideo(const std::string& videoType, const std::string& callType,
                             ui::MsgData callback) {
    PopMsg::showLoading();
    json req = actionBase("video_reward");
    req["platform"] = Main::PLATFORM;
    req["video_type"] = videoType;
    req["call_type"] = callType;
    send(_gameHost + ACT_URL, "video_reward", req,
         {.onReply = [callType, callback](const json& info, const json& result) {
             // The reward is paid for what was asked, and only when the server granted it.
             if (text(member(info, "errcode")) == "TRUE") {
                 if (callType == "double") {
                     auto& hearts = manager::HeartMgr::getInstance();
                     hearts.makeGold(240, 400, 2 * manager::HeartMgr::COOK_GOLD, 5);
                     // At MAX_LEVEL the hearts are skipped and the gold alone is paid.
                     if (manager::DataMgr::getInstance().getLevel() < manager::DataMgr::MAX_LEVEL)
                         hearts.makeHeart(240, 400, 2 * manager::HeartMgr::COOK_HEART, 5);
                     auto& shops = manager::ShopMgr::getInstance();
                     shops.incMadeMenuNum(shops.nowShopId, shops.nowMenuId, 2);
                     callback.call();
                 } else if (callType == "cook") {
                     callback.call();
                 } else if (callType == "ruby") {
                     callback.call();
                     // Two different numbers: "reward" is the amount shown, "ruby" the resulting
                     // balance. With 3 earned on top of 50, the message says 3 and 53 is stored.
                     PopMsg::init("video_reward", clampInt(wholeNumber(member(result, "reward"))));
                     manager::DataMgr::getInstance().setRuby(
                         clampInt(wholeNumber(member(result, "ruby"))), true);
                 }
             }
             // Stands outside the errcode check, so a watched video counts towards the daily goal
             // even if the reward was refused. A failed connection does not get here.
             manager::QuestMgr::getInstance().chkDaily(manager::QuestMgr::DAILY_VIDEO, 1);
             PopMsg::hideLoading();
         }});
}

// iOS uses the address from the version reply; other platforms use the configured page with the
// language added. If the one that applies is empty, nothing opens.
void ConnectMgr::linkMoreGames() {
    std::string url = Main::PLATFORM == Main::IOS ? _moreUrl
                      : _moreGamesPage.empty()    ? std::string()
                                                  : _moreGamesPage + "?LANG=" + Main::LANG;
    if (_openLink && !url.empty()) _openLink(url);
}

namespace {
// The match is exact: "true", a JSON true or a missing errcode all count as refused.
bool accepted(const json& info) {
    return text(member(info, "errcode")) == "TRUE";
}
}  // namespace

// Uploads the local progress and receives a code under which setDataCode can fetch it, for example
// on another device.
void ConnectMgr::getDataCode() {
    PopMsg::showLoading();
    auto& data = manager::DataMgr::getInstance();
    json req = actionBase("get_data_code");
    // Rubies stay with the account on the server: they are not sent.
    req["gold"] = data.getGold();
    req["heart"] = data.getExp();
    // Shop, decoration and quest saves go in as JSON text inside the JSON request, so the server
    // receives strings here and not nested objects.
    req["shop"] =
        manager::SaveJson::stringify(manager::ShopMgr::getInstance().getSaveObj().toValue());
    req["deco"] = manager::SaveJson::stringify(manager::DecoMgr::getInstance().getSaveObj());
    req["quest"] =
        manager::SaveJson::stringify(manager::QuestMgr::getInstance().getSaveObj().toValue());
    send(_gameHost + ACT_URL, "get_data_code", std::move(req),
         {.onReply = [this](const json& info, const json& result) {
             PopMsg::hideLoading();
             // The code has to be a non-empty string; a plain number is refused, although text
             // would have accepted it.
             const json& code = member(result, "data_code");
             if (!accepted(info) || !code.is_string() || code.get<std::string>().empty()) {
                 PopMsg::init("err_custno_exit");
                 return;
             }
             if (!_game) return;
             if (auto* pop = dynamic_cast<ui::PopDataCode*>(_game->getPopupObj("dataCode")))
                 pop->setMode("get_code", code.get<std::string>());
         }});
}

// Takes over the progress stored under a code. Local data changes only after the server has
// accepted the code.
void ConnectMgr::setDataCode(const std::string& code) {
    PopMsg::showLoading();
    json req = actionBase("set_data_code");
    req["adid"] = Main::AD_ID;
    req["code"] = code;
    send(_gameHost + ACT_URL, "set_data_code", std::move(req),
         {.onReply = [](const json& info, const json& result) {
             PopMsg::hideLoading();
             auto& data = manager::DataMgr::getInstance();
             // The checks below run from left to right, and updateDBData stands last because it is
             // the one that writes. A refused reply or one without an account number therefore
             // leaves the local data as it was.
             const std::string custno = text(member(result, "custno"));
             // A transfer that does not check out is refused whole.
             if (!accepted(info) || custno.empty() || !data.updateDBData(result)) {
                 PopMsg::init("err_data_code");
                 return;
             }
             // The token now belongs to the transferred account.
             data.custno = custno;
             // The ruby balance is replaced only if the reply holds one as a number or string;
             // otherwise the present balance stays.
             if (member(result, "ruby").is_number() || member(result, "ruby").is_string())
                 data.setRuby(clampInt(wholeNumber(member(result, "ruby"))), false);
             PopMsg::init("succ_data_code");
         }});
}

void ConnectMgr::connAttend() {
    // The flag is set before sending, so a second call while the first is under way does nothing.
    // A failed request does not clear it here.
    if (_attendSent) return;
    _attendSent = true;
    PopMsg::showLoading();
    send(_gameHost + ACT_URL, "attend", actionBase("attend"),
         {.onReply = [this](const json& info, const json& result) {
             PopMsg::hideLoading();
             auto& data = manager::DataMgr::getInstance();
             const int cnt = clampInt(wholeNumber(member(result, "attend_cnt")));
             // The attendance count is stored even when the server refuses; popup, payment and
             // quest progress follow for an accepted call only.
             data.setAttend(cnt);
             if (!accepted(info)) return;
             if (_game) _game->showCustomPopup("attend", cnt, true);
             // Rubies are set to the balance the server sends, while gold is raised by the amount
             // it grants. The save follows both, so it includes the new gold.
             data.setRuby(clampInt(wholeNumber(member(result, "ruby"))), true);
             data.incGold(clampInt(wholeNumber(member(result, "upgold"))), true, true);
             data.saveBasicLocal();
             manager::QuestMgr::getInstance().chkQuest(manager::QuestMgr::QUEST_ATTEND, 1);
         }});
}

// Sends just the chosen row; the gold amount and the remaining rubies come back from the server.
// E2001 gets its own message, and other refusals end without one.
void ConnectMgr::chargeGold(int row) {
    PopMsg::showLoading();
    json req = actionBase("chargeGold");
    req["charge_value"] = row;
    send(_gameHost + ACT_URL, "chargeGold", std::move(req),
         {.onReply = [](const json& info, const json& result) {
             PopMsg::hideLoading();
             if (!accepted(info)) {
                 if (text(member(info, "errcode")) == "E2001") PopMsg::init("not_enough_ruby");
                 return;
             }
             auto& data = manager::DataMgr::getInstance();
             // One number feeds both gold and quest: a charge_amount of 500 adds 500 gold and
             // moves the quest by 500, not by one charge.
             const int amount = clampInt(wholeNumber(member(result, "charge_amount")));
             data.incGold(amount, true, true);
             data.setRuby(clampInt(wholeNumber(member(result, "ruby"))), true);
             data.saveBasicLocal();
             manager::QuestMgr::getInstance().chkQuest(manager::QuestMgr::QUEST_CHARGE_GOLD,
                                                       amount);
         }});
}

// Spends rubies for a named purpose and runs onDone only if the server agrees, after the new
// balance is in place. A refusal or a failed connection does not call it.
void ConnectMgr::useRuby(const std::string& type, json fields, std::function<void()> onDone) {
    PopMsg::showLoading();
    json req = actionBase("useRuby");
    req["type"] = type;
    // Extra fields cannot replace the action, the account, the token or slip in a ruby amount;
    // those keys are dropped. "type" is not among them, so a field of that name overrides the
    // argument.
    if (fields.is_object())
        for (auto& [k, v] : fields.items())
            if (k != "flag" && k != "custno" && k != "token" && k != "ruby") req[k] = v;
    send(_gameHost + ACT_URL, "useRuby", std::move(req),
         {.onReply = [onDone = std::move(onDone)](const json& info, const json& result) {
             PopMsg::hideLoading();
             const json& ruby = member(result, "ruby");
             // The server's balance, whatever it decided.
             if (ruby.is_number() || ruby.is_string())
                 manager::DataMgr::getInstance().setRuby(clampInt(wholeNumber(ruby)), true);
             if (accepted(info) && onDone) onDone();
         }});
}

// Reports earned rubies. It puts up no loading popup but takes down one that the caller may have
// shown. onReply hears acceptance or refusal, not a failed connection, which ends in the error
// popup.
void ConnectMgr::addRubyData(int id, const std::string& type,
                             std::function<void(bool accepted)> onReply) {
    json req = actionBase("earnRuby");
    req["type"] = type;
    req["id"] = id;
    if (type == "quest") req["level"] = manager::QuestMgr::getInstance().getQuestLevel(id);
    send(_gameHost + ACT_URL, "earnRuby", std::move(req),
         {.onReply = [onReply = std::move(onReply)](const json& info, const json& result) {
             PopMsg::hideLoading();
             const bool ok = accepted(info);
             if (ok)
                 manager::DataMgr::getInstance().setRuby(
                     clampInt(wholeNumber(member(result, "ruby"))), true);
             // Called after the balance is stored, so a callback that reads the rubies gets the
             // new value.
             if (onReply) onReply(ok);
         }});
}

// A quiet request with nobody waiting: a failure is traced and nothing more. The empty onReply is
// still required, because post calls it unconditionally.
void ConnectMgr::saveNick(const std::string& nick) {
    json req = actionBase("saveNick");
    req["nick"] = nick;
    send(_gameHost + ACT_URL, "saveNick", std::move(req),
         {.onReply = [](const json&, const json&) {}, .quiet = true});
}

// ---- decorations ----

void ConnectMgr::useRubyForItem(const std::string& type, int ruby,
                                std::function<void(const std::string& errcode)> callback) {
    // Unlike useRuby, this sends the ruby amount itself and hands the raw errcode to the callback,
    // on refusal too, so the caller chooses the message.
    PopMsg::showLoading();
    json req = actionBase("useRuby");
    req["type"] = type;
    req["ruby"] = ruby;
    send(_gameHost + ACT_URL, "useRuby", req,
         {.onReply = [callback](const json& info, const json& result) {
             // Runs before the balance below is replaced, so a callback that reads the rubies
             // still gets the old value.
             if (callback) callback(text(member(info, "errcode")));
             // Only a balance the server actually sent replaces the one shown.
             const json& r = member(result, "ruby");
             if (r.is_number() || (r.is_string() && !r.get_ref<const std::string&>().empty())) {
                 // A string must be a number to its very end. "120" replaces the balance, while
                 // "120x" is ignored, although wholeNumber alone would have read it as 120.
                 double d = 0;
                 const std::string t = r.is_string() ? r.get<std::string>() : std::string();
                 bool numeric = r.is_number();
                 if (!numeric) {
                     auto res = std::from_chars(t.data(), t.data() + t.size(), d);
                     numeric = res.ec == std::errc() && res.ptr == t.data() + t.size();
                 }
                 if (numeric)
                     manager::DataMgr::getInstance().setRuby(clampInt(wholeNumber(r)), true);
             }
             PopMsg::hideLoading();
         }});
}

// Uploads a decorated shop as a picture plus its two data strings. These are ordinary form fields
// and not one JSON text, and custno and token are sent even when empty.
void ConnectMgr::saveDecoData(const std::vector<uint8_t>& png, const std::string& cdata,
                              const std::string& hdata) {
    PopMsg::showLoading();
    auto& data = manager::DataMgr::getInstance();
    engine::net::HttpRequest::Fields fields = {
        {"custno", data.custno},
        {"token", _token},
        {"nick", data.getNick()},
        {"shopId", std::to_string(manager::ShopMgr::getInstance().nowShopId)},
        {"cdata", cdata},
        {"hdata", hdata}};
    // The string is used as a byte container: built from the vector's range, it keeps zero bytes
    // inside the picture.
    engine::net::HttpFilePart file{"img", "img", "image/png", std::string(png.begin(), png.end())};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", engine::core::Random::game().random());
    post(_gameHost + LUMI_SAVE_URL + "?nocashe=" + buf, "lumi_upload", fields, file,
         {.onReply = [](const json&, const json&) { PopMsg::hideLoading(); }});
}

// ---- friends ----

void ConnectMgr::getRandFriend() {
    PopMsg::showLoading();
    json req = actionBase("get_rand_friend");
    send(_gameHost + ACT_URL, "get_rand_friend", std::move(req),
         {.onReply = [](const json& info, const json& result) {
             // setRandData expects the reply in its original shape, so both halves are wrapped
             // together again. Its result tells whether there is a kitchen to visit.
             const bool visiting = manager::FriendMgr::getInstance().setRandData(
                 json{{"info", info}, {"result", result}});
             PopMsg::hideLoading();
             // Without a kitchen to visit the button would seem to do nothing.
             if (!visiting) PopMsg::init("no_rand_friend");
         }});
}

void ConnectMgr::getHouseRank() {
    PopMsg::showLoading();
    json req = actionBase("get_house_rank");
    // Asks for as many ranks as the popup's own limit, so changing RANK_MAX changes the request as
    // well.
    req["max_cnt"] = ui::PopHouseRank::RANK_MAX;
    send(_gameHost + ACT_URL, "get_house_rank", std::move(req),
         {.onReply = [](const json&, const json& result) {
             // A value the reply leaves out counts as 0.
             manager::FriendMgr::getInstance().setRankData(
                 member(result, "rank"), clampInt(wholeNumber(member(result, "my_rank"))),
                 clampInt(wholeNumber(member(result, "my_like"))),
                 clampInt(wholeNumber(member(result, "my_shopId"))));
             PopMsg::hideLoading();
         }});
}

// Works in the background without a loading popup. Since it is quiet, a failed connection reaches
// the caller as false, just like a refusal, so a caller can undo what it has already shown.
void ConnectMgr::saveFriLike(int idx, int like, std::function<void(bool accepted)> onReply) {
    json req = actionBase("save_fri_like");
    req["idx"] = idx;
    req["like"] = like;
    send(_gameHost + ACT_URL, "save_fri_like", std::move(req),
         {.onReply =
              [onReply](const json& info, const json&) {
                  if (onReply) onReply(accepted(info));
              },
          .quiet = true,
          .onQuietFail =
              [onReply] {
                  if (onReply) onReply(false);
              }});
}

// ---- the contest ----

void ConnectMgr::getListData(int lType, int sidx) {
    PopMsg::showLoading();
    json req = actionBase("contestList");
    req["lType"] = lType;
    req["sidx"] = sidx;
    send(_gameHost + ACT_URL, "contestList", std::move(req),
         {.onReply = [](const json& info, const json& result) {
             // Handed over as a complete reply, with info and result together, and without an
             // errcode check here.
             manager::BoardMgr::getInstance().setMoreList(json{{"info", info}, {"result", result}});
             PopMsg::hideLoading();
         }});
}

// An empty flag means a vote; any other flag is sent as the action itself. The card is told of
// acceptance and refusal alike, but not of a failed connection.
void ConnectMgr::voteData(int idx, VoteCard* card, const std::string& flag) {
    PopMsg::showLoading();
    const std::string action = flag.empty() ? std::string("vote") : flag;
    json req = actionBase(action);
    req["idx"] = idx;
    // The card travels with its own request; one gone by the answer hears nothing.
    engine::core::LifeToken cardLife = card ? card->voteLife() : engine::core::LifeToken();
    send(_gameHost + ACT_URL, action, std::move(req),
         {.onReply = [card, cardLife](const json& info, const json& result) {
             const bool ok = accepted(info);
             // The flag echoed in the reply decides, so other actions sent through here skip the
             // vote count and the quest and just inform the card.
             if (ok && text(member(info, "flag")) == "vote") {
                 auto& board = manager::BoardMgr::getInstance();
                 const int n = board.inputVote(clampInt(wholeNumber(member(result, "idx"))));
                 PopMsg::init("contest_vote_succ");
                 // Each fifth vote may earn an extra upload: 5 and 10 qualify, 11 does not.
                 // incUploadNum changes state and so is reached only on those votes; a result of
                 // -1 leaves the plain thank-you message standing.
                 if (n % 5 == 0 && board.incUploadNum() > -1)
                     PopMsg::reinit("contest_bonus_upload", board.MAX_UPLOAD_NUM);
                 manager::QuestMgr::getInstance().chkQuest(manager::QuestMgr::QUEST_SEND_LIKE, 1);
             }
             // A default token is not bound, and a destroyed card's token is no longer alive. Both
             // are tested before the raw pointer is used.
             if (card && cardLife.bound() && cardLife.alive()) card->afterVote(ok);
             PopMsg::hideLoading();
         }});
}

// The entry leaves the local list only after the server has agreed, and the index is the one from
// the reply, not the argument.
void ConnectMgr::removeData(int idx) {
    PopMsg::showLoading();
    json req = actionBase("removeContest");
    req["idx"] = idx;
    send(_gameHost + ACT_URL, "removeContest", std::move(req),
         {.onReply = [](const json& info, const json& result) {
             if (accepted(info))
                 manager::BoardMgr::getInstance().removeOneList(
                     clampInt(wholeNumber(member(result, "idx"))));
             PopMsg::hideLoading();
         }});
}

// Sends a contest picture as a multipart upload with its own random query. Count, quests and heart
// reward move only on acceptance.
void ConnectMgr::uploadData(const std::string& fileName, const std::vector<uint8_t>& jpeg) {
    PopMsg::showLoading();
    auto& data = manager::DataMgr::getInstance();
    engine::net::HttpRequest::Fields fields = {
        {"custno", data.custno}, {"token", _token}, {"nick", data.getNick()}};
    engine::net::HttpFilePart file{"img", fileName, "image/jpeg",
                                   std::string(jpeg.begin(), jpeg.end())};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", engine::core::Random::game().random());
    post(_gameHost + UPLOAD_URL + "?nocashe=" + buf, "contest_upload", fields, file,
         {.onReply = [](const json& info, const json&) {
             if (accepted(info)) {
                 auto& board = manager::BoardMgr::getInstance();
                 // The local count is raised here so that it matches the server without asking for
                 // the list again.
                 board.setMyUploadNum(board.myUploadNum() + 1);
                 PopMsg::init("contest_upload_succ");
                 auto& quests = manager::QuestMgr::getInstance();
                 quests.chkDaily(manager::QuestMgr::DAILY_CONTEST, 1);
                 quests.chkQuest(manager::QuestMgr::QUEST_UPLOAD_CONTEST, 1);
                 manager::HeartMgr::getInstance().makeHeart(240, 400,
                                                            manager::HeartMgr::CONTEST_UPLOAD);
             } else if (text(member(info, "errcode")) == "E2003") {
                 // The server counts the day's uploads too: its refusal is the daily limit.
                 PopMsg::init("contest_upload_max");
             } else {
                 PopMsg::init("contest_upload_fail");
             }
             PopMsg::hideLoading();
         }});
}

void ConnectMgr::getDayKingReward() {
    PopMsg::showLoading();
    send(_gameHost + ACT_URL, "dayking_reward", actionBase("dayking_reward"),
         {.onReply = [](const json& info, const json& result) {
             // Only what the server pays now: a second claim answers 0.
             auto& data = manager::DataMgr::getInstance();
             if (accepted(info)) {
                 // A negative count is treated as 0, so a strange reply cannot take hearts or gold
                 // away.
                 const int wins = std::max(0, clampInt(wholeNumber(member(result, "cnt"))));
                 // Cleared on each accepted answer, even one that pays nothing, so a reward
                 // already claimed is no longer held as open.
                 data.setDayKingReward(0);
                 if (wins > 0) {
                     auto& hearts = manager::HeartMgr::getInstance();
                     // Multiplied in 64 bits and clamped afterwards: a large count of wins times
                     // the reward could overflow an int before clampInt saw it.
                     const int64_t h =
                         static_cast<int64_t>(wins) * manager::HeartMgr::DAYKING_REWARD_HEART;
                     const int64_t g =
                         static_cast<int64_t>(wins) * manager::HeartMgr::DAYKING_REWARD_GOLD;
                     hearts.makeHeart(240, 400, clampInt(h));
                     hearts.makeGold(240, 400, clampInt(g));
                     manager::SoundMgr::getInstance().playSound(manager::SOUND_MANY_COIN);
                 }
             }
             PopMsg::hideLoading();
         }});
}

}  // namespace game::net
