/*
 * Answers the requests that spend or earn rubies and those that pay out videos and contest wins.
 * Prices and rewards come from the server's own rule tables; the request only names what is
 * wanted, and its numbers are range-checked before they index a table. Each change runs in one
 * transaction that is committed only on success, so a return before the commit leaves nothing
 * behind. Claims, named by a text per purchase or reward, stop the same thing from being paid
 * twice. Replies carry the current ruby balance, refusals included, except the one for contest
 * wins.
 */
#include "server/EconomyActions.h"

#include <regex>

#include "game/rules/DecoCatalogue.h"
#include "game/rules/Economy.h"
#include "game/rules/GoldPack.h"
#include "server/JsonInput.h"
#include "server/Transaction.h"
#include "server/Wallet.h"

namespace server {

namespace {

using nlohmann::json;
namespace rules = game::rules;

Reply withBalance(Reply rep, Database& db, int64_t custno) {
    rep.result["ruby"] = Wallet::balance(db, custno);
    return rep;
}

}  // namespace

Reply EconomyActions::chargeGold(const ActionRequest& r) {
    Database& db = _ctx.db();
    // The range matches the pack table, so goldPack is asked only for rows that exist.
    auto row = JsonInput::getInt(r.obj, "charge_value", 0, rules::GOLD_PACK_COUNT - 1);
    if (!row) return withBalance(Reply::refuse(errcode::BAD_VALUE), db, r.custno);
    const rules::GoldPack* pack = rules::goldPack(static_cast<int>(*row));
    Transaction tx(db);
    if (!Wallet::debit(db, r.custno, pack->rubyPrice, _ctx.config.now(),
                       "gold pack " + std::to_string(*row)))
        return withBalance(Reply::refuse(errcode::NOT_ENOUGH_RUBY), db, r.custno);
    tx.commit();
    Reply rep;
    // The gold is only reported to the client; the server stores the ruby side alone.
    rep.result["charge_amount"] = pack->gold + pack->bonus;
    return withBalance(rep, db, r.custno);
}

Reply EconomyActions::useRuby(const ActionRequest& r) {
    Database& db = _ctx.db();
    auto type = JsonInput::getText(r.obj, "type", 32);
    Reply bad = Reply::refuse(errcode::BAD_VALUE);
    if (!type) return withBalance(bad, db, r.custno);
    bad.type = *type;
    // The price of an unlock depends on the unlocks before it: it is counted and charged in
    // one write transaction, so racing requests end as one after another would.
    Transaction tx(db);
    int64_t now = _ctx.config.now();
    int price = 0;
    std::string claimItem;  // set for purchases that are made once; a repeat is not charged again
    std::string reason;
    if (*type == "upgrade") {
        auto shop = JsonInput::getInt(r.obj, "shopId", 0, rules::SHOP_MAX_NUM - 1);
        // This is the level to be reached, so it starts at 2, and the price row is level - 2:
        // reaching level 2 costs row 0.
        auto level = JsonInput::getInt(r.obj, "level", 2, rules::SHOP_MAX_LV);
        if (!shop || !level) return withBalance(bad, db, r.custno);
        auto p = rules::shopLevelupPrice(static_cast<int>(*level) - 2);
        // Levels priced in another currency are refused, since this action charges rubies only.
        if (!p || p->currency != rules::Currency::RUBY) return withBalance(bad, db, r.custno);
        price = p->amount;
        claimItem = "upgrade:" + std::to_string(*shop) + ":" + std::to_string(*level);
        reason = claimItem;
    } else if (*type == "unlockShop") {
        auto shop =
            JsonInput::getInt(r.obj, "shopId", rules::SHOP_OPEN_AT_START, rules::SHOP_MAX_NUM - 1);
        if (!shop) return withBalance(bad, db, r.custno);
        claimItem = "unlock:" + std::to_string(*shop);
        reason = claimItem;
        // The price follows how many shops were unlocked before, not which shop is asked for.
        // After two unlocks it is the price at SHOP_OPEN_AT_START + 2, whatever shopId says.
        Statement st =
            db.prepare("SELECT COUNT(*) FROM claims WHERE custno = ? AND item LIKE 'unlock:%'");
        st.bind(1, r.custno);
        st.step();
        auto p = rules::shopUnlockPrice(rules::SHOP_OPEN_AT_START + static_cast<int>(st.getInt(0)));
        // When no further price exists, a shop unlocked earlier must still get through, so that a
        // repeated request reaches the claim check below and is accepted at 0.
        if (!p && !Wallet::claimed(db, r.custno, claimItem)) return withBalance(bad, db, r.custno);
        price = p.value_or(0);
    } else {
        // Compiled once, as building a regex is costly. The digit limits keep stoi from
        // overflowing; "deco3_12" asks for item 3, 12.
        static const std::regex DECO("^deco([0-9]{1,2})_([0-9]{1,3})$");
        std::smatch m;
        if (!std::regex_match(*type, m, DECO)) return withBalance(bad, db, r.custno);
        const rules::DecoItem* item = rules::decoItem(std::stoi(m[1].str()), std::stoi(m[2].str()));
        if (!item || item->kind != rules::DECO_RUBY) return withBalance(bad, db, r.custno);
        price = item->price;
        // claimItem stays empty here, so a decoration is charged each time it is bought.
        reason = *type;
    }
    Reply rep;
    rep.type = *type;
    // Claiming comes before the debit: only the request that makes the claim goes on to pay, and a
    // repeat needs no balance at all.
    if (!claimItem.empty() && !Wallet::claim(db, r.custno, claimItem)) {
        // Bought before: answer as accepted without charging again.
        rep.result["price"] = 0;
        return withBalance(rep, db, r.custno);
    }
    if (!Wallet::debit(db, r.custno, price, now, reason)) {
        Reply short_ = Reply::refuse(errcode::NOT_ENOUGH_RUBY);
        short_.type = *type;
        return withBalance(short_, db, r.custno);  // the claim rolls back with the transaction
    }
    tx.commit();
    rep.result["price"] = price;
    return withBalance(rep, db, r.custno);
}

Reply EconomyActions::earnRuby(const ActionRequest& r) {
    Database& db = _ctx.db();
    auto type = JsonInput::getText(r.obj, "type", 16);
    Reply bad = Reply::refuse(errcode::BAD_VALUE);
    if (!type || (*type != "quest" && *type != "daily")) return withBalance(bad, db, r.custno);
    bad.type = *type;
    int reward = 0;
    std::string item;
    if (*type == "quest") {
        auto id = JsonInput::getInt(r.obj, "id", 0, rules::QUEST_MAX_NUM - 1);
        auto level = JsonInput::getInt(r.obj, "level", 0, rules::QUEST_MAX_LV - 1);
        if (!id || !level) return withBalance(bad, db, r.custno);
        reward = rules::questReward(static_cast<int>(*id), static_cast<int>(*level));
        // No day in this name, so each quest level pays an account once for good.
        item = "quest:" + std::to_string(*id) + ":" + std::to_string(*level);
    } else {
        auto id = JsonInput::getInt(r.obj, "id", 0, rules::DAILY_NUM - 1);
        if (!id) return withBalance(bad, db, r.custno);
        reward = rules::dailyReward(static_cast<int>(*id));
        // The day number is part of the name, so the same daily task can be claimed again on the
        // next day.
        item = "daily:" + std::to_string(*id) + ":" + std::to_string(_ctx.config.today());
    }
    // Checked before the transaction, so a task without a reward leaves no claim behind.
    if (reward <= 0) return withBalance(bad, db, r.custno);
    Transaction tx(db);
    // The claim and the credit are committed together: a failure between them cannot use up the
    // reward unpaid, nor pay it without the claim.
    if (!Wallet::claim(db, r.custno, item)) {
        Reply again = Reply::refuse(errcode::ALREADY_DONE);
        again.type = *type;
        again.result["reward"] = 0;
        return withBalance(again, db, r.custno);
    }
    Wallet::credit(db, r.custno, reward, _ctx.config.now(), item);
    tx.commit();
    Reply rep;
    rep.type = *type;
    rep.result["reward"] = reward;
    return withBalance(rep, db, r.custno);
}

Reply EconomyActions::videoReward(const ActionRequest& r) {
    Database& db = _ctx.db();
    // A missing or unusable type becomes an empty string, which matches no name below and gets the
    // limit 0, the mark for a refusal.
    std::string callType = JsonInput::getText(r.obj, "call_type", 16).value_or("");
    int limit = callType == "cook"     ? VIDEO_LIMIT_COOK
                : callType == "double" ? VIDEO_LIMIT_DOUBLE
                : callType == "ruby"   ? VIDEO_LIMIT_RUBY
                                       : 0;
    if (!limit) {
        Reply bad = Reply::refuse(errcode::BAD_VALUE);
        bad.result = {{"call_type", ""}, {"reward", 0}};
        return withBalance(bad, db, r.custno);
    }
    // Read once, so that the day counted and the time of the credit agree even when midnight
    // passes in between.
    int64_t now = _ctx.config.now();
    int64_t day = _ctx.config.dayOf(now);
    Transaction tx(db);
    int64_t used = 0;
    {
        Statement st = db.prepare(
            "SELECT cnt FROM video_counts WHERE custno = ? AND day = ? AND call_type = ?");
        st.bind(1, r.custno).bind(2, day).bind(3, callType);
        if (st.step()) used = st.getInt(0);
    }
    // With a limit of 10, the tenth video finds used at 9, is paid and reports count 10; the
    // eleventh finds 10 and is refused. Reading and raising the count in one transaction keeps
    // parallel requests from both taking the last place.
    if (used >= limit) {
        Reply full = Reply::refuse(errcode::LIMIT_REACHED);
        full.result = {{"call_type", callType}, {"reward", 0}, {"count", used}, {"limit", limit}};
        return withBalance(full, db, r.custno);
    }
    {
        // The first video of a day inserts the row with 1; later ones hit the key and add one.
        Statement st = db.prepare(
            "INSERT INTO video_counts(custno, day, call_type, cnt) VALUES (?, ?, ?, 1) "
            "ON CONFLICT(custno, day, call_type) DO UPDATE SET cnt = cnt + 1");
        st.bind(1, r.custno).bind(2, day).bind(3, callType);
        st.run();
        // Earlier days no longer matter for a limit, so the account's old rows are dropped here
        // and the table stays small.
        Statement old = db.prepare("DELETE FROM video_counts WHERE custno = ? AND day < ?");
        old.bind(1, r.custno).bind(2, day);
        old.run();
    }
    // The other types are counted against their limits but earn no rubies.
    int reward = callType == "ruby" ? VIDEO_RUBY_REWARD : 0;
    Wallet::credit(db, r.custno, reward, now, "video " + callType);
    tx.commit();
    Reply rep;
    rep.result = {
        {"call_type", callType}, {"reward", reward}, {"count", used + 1}, {"limit", limit}};
    return withBalance(rep, db, r.custno);
}

Reply EconomyActions::dayKingReward(const ActionRequest& r) {
    Database& db = _ctx.db();
    Transaction tx(db);
    // The update is both check and payment mark: it touches only wins not yet paid, so a repeated
    // call matches no row and answers zeros. Three open wins give cnt 3 and three times each
    // reward.
    Statement st =
        db.prepare("UPDATE kings SET paid = 1 WHERE custno = ? AND paid = 0 AND idx IS NOT NULL");
    st.bind(1, r.custno);
    st.run();
    // Must directly follow the update, as a later write on this connection would replace the
    // count.
    int paid = db.changes();
    tx.commit();
    Reply rep;
    rep.result = {{"cnt", paid},
                  {"heart", paid * rules::DAYKING_REWARD_HEART},
                  {"gold", paid * rules::DAYKING_REWARD_GOLD}};
    return rep;
}

}  // namespace server
