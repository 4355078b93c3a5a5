#pragma once
#include "server/ActionContext.h"
#include "server/ActionRequest.h"
#include "server/Reply.h"
#include "server/UploadForm.h"

namespace server {

// The contest board: lists, likes, removal, the random vote and photo uploads.
class ContestActions {
  public:
    explicit ContestActions(ActionContext& ctx) : _ctx(ctx) {}

    Reply list(const ActionRequest& r);
    Reply vote(const ActionRequest& r);
    Reply remove(const ActionRequest& r);
    Reply selectRand(const ActionRequest& r);
    // An upload of the authenticated account custno.
    Reply upload(const UploadForm& form, int64_t custno);

    // Uploads an account gets per day: the game's daily number, and one more for every fifth
    // like it gives on the board that day, as the game gives them back.
    static constexpr int64_t DAILY_UPLOADS = 10;
    static constexpr int64_t LIKES_PER_BONUS_UPLOAD = 5;

    static constexpr int PAGE_SIZE = 10;
    static constexpr int64_t MAX_SIDX = 10000000;
    // The board shows at most 99 page buttons; pages past them answer no rows.
    static constexpr int64_t SHOWN_PAGES = 99;
    static constexpr int64_t LAST_SHOWN_SIDX = (SHOWN_PAGES - 1) * PAGE_SIZE;
    static constexpr size_t PHOTO_MAX_BYTES = 1024 * 1024;
    static constexpr int PHOTO_MAX_SIDE = 2048;

    // List orders.
    static constexpr int ORDER_MY_DB = 0;
    static constexpr int ORDER_TIME = 2;
    static constexpr int ORDER_VOTE = 3;
    static constexpr int ORDER_WIN = 4;

  private:
    // Whether the account may enter one more photo today.
    static bool uploadAllowed(Database& db, int64_t custno, int64_t day);

    ActionContext& _ctx;
};

}  // namespace server
