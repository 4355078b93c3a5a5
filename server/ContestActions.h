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

    static constexpr int PAGE_SIZE = 10;
    static constexpr int64_t MAX_SIDX = 10000000;
    static constexpr size_t PHOTO_MAX_BYTES = 1024 * 1024;
    static constexpr int PHOTO_MAX_SIDE = 2048;

    // List orders.
    static constexpr int ORDER_MY_DB = 0;
    static constexpr int ORDER_TIME = 2;
    static constexpr int ORDER_VOTE = 3;
    static constexpr int ORDER_WIN = 4;

  private:
    ActionContext& _ctx;
};

}  // namespace server
