#pragma once
#include <string>

#include "server/ActionContext.h"
#include "server/ActionRequest.h"
#include "server/Reply.h"
#include "server/UploadForm.h"

namespace server {

// Kitchens: the heroine picture and room upload, random kitchens, the ranking and likes.
class FriendActions {
  public:
    explicit FriendActions(ActionContext& ctx) : _ctx(ctx) {}

    Reply randFriend(const ActionRequest& r);
    Reply houseRank(const ActionRequest& r);
    Reply like(const ActionRequest& r);
    // An upload of the authenticated account custno.
    Reply upload(const UploadForm& form, int64_t custno);

    // cdata: {"charItem": [7 integers]}; hdata: {"houseItem": [[8 numbers], ...]}.
    static bool validCharData(const std::string& text);
    static bool validHouseData(const std::string& text);

    static constexpr int RAND_COUNT = 10;
    static constexpr int RANK_MAX = 50;
    static constexpr size_t THUMB_MAX_BYTES = 256 * 1024;
    static constexpr int THUMB_MAX_SIDE = 512;
    static constexpr size_t CDATA_MAX = 1024;
    static constexpr size_t HDATA_MAX = 64 * 1024;
    static constexpr size_t HOUSE_ITEMS_MAX = 1000;

  private:
    ActionContext& _ctx;
};

}  // namespace server
