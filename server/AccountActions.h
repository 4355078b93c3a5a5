#pragma once
#include <optional>

#include "server/ActionContext.h"
#include "server/ActionRequest.h"
#include "server/Auth.h"
#include "server/Reply.h"

namespace server {

// Registration, game information, attendance, nickname and data transfer.
class AccountActions {
  public:
    explicit AccountActions(ActionContext& ctx) : _ctx(ctx) {}

    Reply newUser(const ActionRequest& r);
    // The game information for the account whose token the credentials carry, read in one
    // statement: UNAUTHORIZED when no device of it holds that token; otherwise account is
    // set, and nullopt means that answering needs a write (the day's first visit, or counters
    // to hand over), which gameInfo() then does.
    std::optional<Reply> gameInfoRead(const Auth::Credentials& who, int64_t& account);
    // The game information of the checked account r.custno, in a write transaction.
    Reply gameInfo(const ActionRequest& r);
    Reply attend(const ActionRequest& r);
    Reply saveNick(const ActionRequest& r);
    Reply getDataCode(const ActionRequest& r);
    Reply setDataCode(const ActionRequest& r);

    // The day's cooking king, chosen once per day from the previous day's entries.
    static void ensureKing(Database& db, int64_t day);
    static bool validNick(const std::string& nick);

    static constexpr const char* CODE_ALPHABET = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    static constexpr size_t CODE_LENGTH = 8;
    static constexpr size_t SAVE_TEXT_MAX = 256 * 1024;

  private:
    // The reply from a row of the game information's columns starting at column first;
    // nullopt when the day's king is not chosen yet. *handOver: counters wait to be reset.
    std::optional<Reply> gameInfoOf(const Statement& st, int first, int64_t now,
                                    bool* handOver) const;

    ActionContext& _ctx;
};

}  // namespace server
