#pragma once
#include <optional>

#include "server/ActionContext.h"
#include "server/ActionRequest.h"
#include "server/Reply.h"

namespace server {

// Registration, game information, attendance, nickname and data transfer.
class AccountActions {
  public:
    explicit AccountActions(ActionContext& ctx) : _ctx(ctx) {}

    Reply newUser(const ActionRequest& r);
    // The game information from the caller's read transaction; nullopt when answering it
    // needs a write (the day's first visit, or counters to hand over).
    std::optional<Reply> gameInfoRead(const ActionRequest& r);
    // The game information in a write transaction of its own.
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
    // The game information; with mayWrite false, nullopt when answering it needs a write.
    std::optional<Reply> gameInfoOf(Database& db, const ActionRequest& r, int64_t now,
                                    bool mayWrite);

    ActionContext& _ctx;
};

}  // namespace server
