#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/AccountActions.h"
#include "server/ActionContext.h"
#include "server/Auth.h"
#include "server/ContestActions.h"
#include "server/EconomyActions.h"
#include "server/FriendActions.h"
#include "server/PurchaseActions.h"
#include "server/ReceiptVerifier.h"
#include "server/Reply.h"
#include "server/UploadForm.h"

namespace server {

// Decodes requests, checks the account, runs the action and always answers an envelope.
class ActionService {
  public:
    explicit ActionService(ActionContext& ctx);

    static constexpr size_t MAX_REQUEST_BYTES = 1024 * 1024;

    // The version service: the text of `myObject`.
    Reply version(std::string_view myObject);
    // The action service: the text of `myObject`, from the client address peer.
    Reply action(std::string_view myObject, const std::string& peer = {});
    Reply contestUpload(const UploadForm& form);
    Reply roomUpload(const UploadForm& form);

  private:
    using Handler = std::function<Reply(const ActionRequest&)>;
    // Checks the credentials itself, in the statement that reads the reply, and sets account
    // to the one they match; nullopt when the handler must go on to write. It reads nothing
    // else of the request.
    using ReadHandler =
        std::function<std::optional<Reply>(const Auth::Credentials&, int64_t& account)>;
    struct Entry {
        Handler handler;
        bool needsAccount;
        ReadHandler read;  // tried first, when set
    };
    // Runs body; an internal failure is logged under the action's name and answers failure
    // (nothing was committed).
    template <class Body>
    Reply guarded(const std::string& action, const Body& body,
                  const char* failure = errcode::INTERNAL);
    // The account of an upload's custno and token; nullopt when they do not match.
    std::optional<int64_t> uploader(const UploadForm& form);

    ActionContext& _ctx;
    ReceiptVerifier _receipts;
    AccountActions _account;
    EconomyActions _economy;
    ContestActions _contest;
    FriendActions _friend;
    PurchaseActions _purchase;
    std::map<std::string, Entry> _actions;
};

}  // namespace server
