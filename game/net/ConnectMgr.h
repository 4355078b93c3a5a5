#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Owner.h"
#include "game/net/Transport.h"
#include "game/net/VoteCard.h"
#include "game/ui/MsgData.h"

namespace game {
class Game;
class Main;
namespace screens {
class Intro;
}
}  // namespace game

namespace game::net {

// The game's client of its server: each action posts one form variable `myObject` with the
// JSON request and hands the reply's values to their owners. Every action after registration
// carries the account number and the token the registration answered.
class ConnectMgr : public engine::core::Owner {
  public:
    static constexpr const char* VER_URL = "/manager/game_action_v1.0.php";
    static constexpr const char* ACT_URL = "/game/tavo/game_action_v1.0.php";
    static constexpr const char* UPLOAD_URL = "/game/tavo/contest_upload.php";
    static constexpr const char* LUMI_SAVE_URL = "/game/tavo/lumi_upload.php";
    // Seconds of game time a request may take before it counts as a network error.
    static constexpr double DEFAULT_TIMEOUT = 30;
    // Replies nested deeper than this are malformed: no action's reply comes near it, and a
    // deep one would exhaust the stack when it is copied or freed.
    static constexpr int MAX_REPLY_DEPTH = 64;
    // A reply's JSON, or nothing when it is not JSON or nested past MAX_REPLY_DEPTH.
    static std::optional<nlohmann::json> parseReply(std::string_view body);
    // How often a held purchase report looks for the registration (seconds).
    static constexpr double REGISTRATION_POLL = 0.1;

    static ConnectMgr& getInstance();
    static void resetInstance();

    // Settings: the transport (not owned), the two base addresses, the request time limit.
    void setTransport(Transport* transport) { _transport = transport; }
    void setBaseUrls(std::string versionHost, std::string gameHost);
    void setTimeout(double seconds) { _timeout = seconds; }
    // Opens an outside link (the store page).
    void setLinkOpener(std::function<void(const std::string&)> open) {
        _openLink = std::move(open);
    }
    // The device locale's region, sent with the version check.
    void setCountry(std::string country) { _country = std::move(country); }

    void setGame(Game* game, Main* main, screens::Intro* intro);
    void chkVersion();
    void chkNewUser();
    void getGameInfo();
    void getRandSelectData();
    void linkMarket();

    // ---- the economy actions: the client names what it asks for, the server prices it ----
    // Sends the progress for a transfer code; the code comes back to the data-transfer popup.
    void getDataCode();
    // Redeems a typed code; an accepted, valid transfer is merged and the device speaks for the
    // transferred account from then on.
    void setDataCode(const std::string& code);
    // The day's attendance, asked once a run (later calls do nothing); the accepted reply opens
    // the card and pays what it answers.
    void connAttend();
    // Buys gold-pack row 0..4 with rubies.
    void chargeGold(int row);
    // Spends rubies on what `type` and `fields` name (shopId, level); `onDone` only when accepted.
    void useRuby(const std::string& type, nlohmann::json fields, std::function<void()> onDone);
    // Claims a quest's ("quest", its level index sent too) or a daily mission's ("daily") rubies.
    // `onReply(accepted)`: only an accepted claim may mark the reward taken.
    void addRubyData(int id, const std::string& type, std::function<void(bool accepted)> onReply);
    // Without the cover; the reply and a failure go unnoticed.
    void saveNick(const std::string& nick);
    const std::string& getIosUrl() const { return _iosUrl; }
    const std::string& getMoreUrl() const { return _moreUrl; }

    // ---- store purchases and rewarded videos ----
    // Reports a store purchase to be credited: Android passes noti, order, signedData and
    // signature; iOS the transaction id and the receipt. Only "TRUE" credits: Android then
    // consumes the purchase, and onAccepted runs (iOS finishes its transaction there). A
    // report made before the registration waits for the account number and token.
    void connInapp(const std::string& productId, const std::string& a1 = {},
                   const std::string& a2 = {}, const std::string& a3 = {},
                   const std::string& a4 = {}, std::function<void()> onAccepted = {});
    // A rewarded video watched to the end: the reward of the call type, then the callback.
    void rewardVideo(const std::string& videoType, const std::string& callType,
                     ui::MsgData callback = {});
    void linkMoreGames();

    // ---- decorations ----
    // Pays rubies for a decoration ("deco" + category + "_" + frame); the callback gets the
    // reply's errcode, then a balance the reply carries is shown.
    void useRubyForItem(const std::string& type, int ruby,
                        std::function<void(const std::string& errcode)> callback);
    // The heroine's thumbnail with the current shop's cdata and hdata texts.
    void saveDecoData(const std::vector<uint8_t>& png, const std::string& cdata,
                      const std::string& hdata);
    // ---- friends ----
    // A batch of random kitchens for FriendMgr (under the cover).
    void getRandFriend();
    // The kitchen ranking and the player's own rank, likes and shop for FriendMgr.
    void getHouseRank();
    // Likes a random kitchen, without the cover; `onReply(accepted)` gets the server's
    // decision, and a failed request counts as refused.
    void saveFriLike(int idx, int like, std::function<void(bool accepted)> onReply = {});

    // The maker's more-games page (a setting; empty opens nothing).
    void setMoreGamesPage(std::string url) { _moreGamesPage = std::move(url); }

    // ---- the contest ----
    // One page of an order (sidx = page x 10); the whole reply goes to the board's cache.
    void getListData(int lType, int sidx);
    // Likes an entry: "vote" from a board card, "rand_vote" from the random vote. Only a
    // "vote" the server accepted counts this run; the card learns the answer either way.
    void voteData(int idx, VoteCard* card = nullptr, const std::string& flag = {});
    void removeData(int idx);
    // Enters a dish photo (JPEG bytes) in the contest; the hearts come with an accepted one.
    void uploadData(const std::string& fileName, const std::vector<uint8_t>& jpeg);
    // Pays the cooking-king wins the server answers, once.
    void getDayKingReward();

    // The registration reply has been handled.
    bool registered() const { return _registered; }
    const std::string& authToken() const { return _token; }
    size_t inFlight() const { return _requests.size(); }

  private:
    ConnectMgr() = default;
    struct Handlers {
        std::function<void(const nlohmann::json& info, const nlohmann::json& result)> onReply;
        bool lowersOnError = true;
        // A network error is only traced: no cover to lower, no message.
        bool quiet = false;
        // Told of a quiet request's network error.
        std::function<void()> onQuietFail;
    };
    // Sends one request; `flag` names it in the trace. The reply reaches onReply only when it
    // is the envelope; anything else, an I/O error and the time limit end the run's network.
    void send(const std::string& url, const std::string& flag, nlohmann::json request, Handlers h);
    void post(const std::string& url, const std::string& flag,
              const engine::net::HttpRequest::Fields& fields,
              const std::optional<engine::net::HttpFilePart>& file, Handlers h);
    void finish(uint64_t id);
    void fail(const std::string& flag, const std::string& why);
    nlohmann::json actionBase(const std::string& flag) const;
    std::string withRan(const std::string& url) const;
    void afterRegistration(std::function<void()> fn);

    Transport* _transport = nullptr;
    std::string _verHost, _gameHost;
    double _timeout = DEFAULT_TIMEOUT;
    std::function<void(const std::string&)> _openLink;
    std::string _country;
    Game* _game = nullptr;
    Main* _main = nullptr;
    screens::Intro* _intro = nullptr;
    nlohmann::json _connObj;
    std::string _iosUrl, _moreUrl;
    std::string _moreGamesPage;
    std::string _token;
    bool _registered = false;
    bool _attendSent = false;
    uint64_t _nextId = 1;
    struct Live {
        uint64_t transportId = 0;
        uint64_t timer = 0;
    };
    std::map<uint64_t, Live> _requests;
};

}  // namespace game::net
