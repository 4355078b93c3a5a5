#include "server/ActionService.h"

#include <mutex>
#include <stdexcept>

#include "server/Auth.h"
#include "server/DbError.h"
#include "server/JsonInput.h"

namespace server {

ActionService::ActionService(ActionContext& ctx)
    : _ctx(ctx),
      _receipts(ctx.config.receiptVerifyUrl, ctx.config.iosBundleId),
      _account(ctx),
      _economy(ctx),
      _contest(ctx),
      _friend(ctx),
      _purchase(ctx, _receipts) {
    auto add = [this](const char* flag, bool needsAccount, Handler h) {
        _actions[flag] = {std::move(h), needsAccount, nullptr};
    };
    add("new_user_db", false, [this](const ActionRequest& r) { return _account.newUser(r); });
    add("game_info", true, [this](const ActionRequest& r) { return _account.gameInfo(r); });
    _actions["game_info"].read = [this](const Auth::Credentials& who, int64_t& account) {
        return _account.gameInfoRead(who, account);
    };
    add("attend", true, [this](const ActionRequest& r) { return _account.attend(r); });
    add("saveNick", true, [this](const ActionRequest& r) { return _account.saveNick(r); });
    add("get_data_code", true, [this](const ActionRequest& r) { return _account.getDataCode(r); });
    add("set_data_code", true, [this](const ActionRequest& r) { return _account.setDataCode(r); });
    add("chargeGold", true, [this](const ActionRequest& r) { return _economy.chargeGold(r); });
    add("useRuby", true, [this](const ActionRequest& r) { return _economy.useRuby(r); });
    add("earnRuby", true, [this](const ActionRequest& r) { return _economy.earnRuby(r); });
    add("video_reward", true, [this](const ActionRequest& r) { return _economy.videoReward(r); });
    add("dayking_reward", true,
        [this](const ActionRequest& r) { return _economy.dayKingReward(r); });
    add("contestList", true, [this](const ActionRequest& r) { return _contest.list(r); });
    add("vote", true, [this](const ActionRequest& r) { return _contest.vote(r); });
    add("rand_vote", true, [this](const ActionRequest& r) { return _contest.vote(r); });
    add("removeContest", true, [this](const ActionRequest& r) { return _contest.remove(r); });
    add("selectRand", true, [this](const ActionRequest& r) { return _contest.selectRand(r); });
    add("get_rand_friend", true, [this](const ActionRequest& r) { return _friend.randFriend(r); });
    add("get_house_rank", true, [this](const ActionRequest& r) { return _friend.houseRank(r); });
    add("save_fri_like", true, [this](const ActionRequest& r) { return _friend.like(r); });
}

template <class Body>
Reply ActionService::guarded(const std::string& action, const Body& body, const char* failure) {
    // The transaction, if any, rolled back on the way out. The texts logged are SQLite's and
    // our own: values travel as bound parameters, so no token, receipt or code is among them.
    try {
        return body();
    } catch (const DbError& e) {
        _ctx.failures.report(action, std::string("database: ") + e.what());
    } catch (const std::exception& e) {
        _ctx.failures.report(action, e.what());
    }
    return Reply::refuse(failure);
}

Reply ActionService::version(std::string_view myObject) {
    Reply rep;
    auto obj = JsonInput::parse(myObject, MAX_REQUEST_BYTES);
    if (!obj || !obj->is_object()) rep = Reply::refuse(errcode::MALFORMED);
    // The version and the links are answered to every caller, so that an old client still
    // learns that it must update.
    rep.result = {{"version", _ctx.config.currentVersion},
                  {"ios_url", _ctx.config.iosUrl},
                  {"more_url", _ctx.config.moreUrl},
                  {"full_banner_prob", _ctx.config.interstitialProbability}};
    return rep;
}

Reply ActionService::action(std::string_view myObject, const std::string& peer) {
    // The game writes its requests as flat objects: their members are read where they lie, and
    // a tree is built only for an action that reads more than its credentials.
    std::optional<JsonInput::Flat> flat;
    if (myObject.size() <= MAX_REQUEST_BYTES) flat = JsonInput::flat(myObject);
    std::optional<nlohmann::json> obj;
    if (!flat) {
        obj = JsonInput::parse(myObject, MAX_REQUEST_BYTES);
        if (!obj || !obj->is_object()) return Reply::refuse(errcode::MALFORMED);
    }
    auto tree = [&]() -> const nlohmann::json& {
        if (!obj) obj = JsonInput::parse(myObject, MAX_REQUEST_BYTES);
        if (!obj || !obj->is_object()) throw std::logic_error("a flat request that is no object");
        return *obj;
    };
    std::string flag, type;
    if (flat) {
        flag = flat->text("flag", 32).value_or("");
        type = flat->text("type", 32).value_or("");
    } else {
        flag = JsonInput::getText(*obj, "flag", 32).value_or("");
        type = JsonInput::getText(*obj, "type", 32).value_or("");
    }
    Reply rep;
    auto it = _actions.find(flag);
    if (flag == "inapp") {
        // The game takes any other code as final and consumes the purchase: a failure here
        // must leave it pending, to be reported again.
        rep = guarded(
            flag, [&] { return _purchase.inapp(tree()); }, errcode::PURCHASE_INVALID);
        if (rep.errcode == errcode::PURCHASE_INVALID) rep.result["ruby"] = 0;
    } else if (it == _actions.end()) {
        rep = Reply::refuse(errcode::UNKNOWN_ACTION);
    } else {
        rep = guarded(flag, [&] {
            Database& db = _ctx.db();
            std::lock_guard<std::mutex> lock(db.mutex());
            const Entry& entry = it->second;
            int64_t account = 0;
            if (entry.read || entry.needsAccount) {
                auto who = flat ? Auth::credentials(*flat) : Auth::credentials(*obj);
                if (!who) return Reply::refuse(errcode::UNAUTHORIZED);
                if (entry.read) {
                    // Mostly a read: the token is checked in the statement that reads the reply.
                    if (auto rep = entry.read(*who, account)) return std::move(*rep);
                } else {
                    auto device = Auth::check(db, *who);
                    if (device) account = device->custno;
                }
                if (!account) return Reply::refuse(errcode::UNAUTHORIZED);
            }
            return entry.handler(ActionRequest{tree(), flag, account, peer});
        });
    }
    if (rep.flag.empty()) rep.flag = flag;
    if (rep.type.empty()) rep.type = type;
    return rep;
}

std::optional<int64_t> ActionService::uploader(const UploadForm& form) {
    const std::string* custno = form.field("custno");
    const std::string* token = form.field("token");
    if (!custno || !token) return std::nullopt;
    std::lock_guard<std::mutex> lock(_ctx.db().mutex());
    auto device = Auth::check(_ctx.db(), *custno, *token);
    if (!device) return std::nullopt;
    return device->custno;
}

// Uploads are authenticated before their pictures are decoded: strangers cost no decoding.
Reply ActionService::contestUpload(const UploadForm& form) {
    return guarded("contest_upload", [&] {
        auto custno = uploader(form);
        return custno ? _contest.upload(form, *custno) : Reply::refuse(errcode::UNAUTHORIZED);
    });
}

Reply ActionService::roomUpload(const UploadForm& form) {
    return guarded("room_upload", [&] {
        auto custno = uploader(form);
        return custno ? _friend.upload(form, *custno) : Reply::refuse(errcode::UNAUTHORIZED);
    });
}

}  // namespace server
