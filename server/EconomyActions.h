#pragma once
#include "server/ActionContext.h"
#include "server/ActionRequest.h"
#include "server/Reply.h"

namespace server {

// Everything that moves rubies inside the game: gold packs, ruby spending priced by the
// server, quest and daily rewards, video rewards and the cooking king's wins.
class EconomyActions {
  public:
    explicit EconomyActions(ActionContext& ctx) : _ctx(ctx) {}

    Reply chargeGold(const ActionRequest& r);
    Reply useRuby(const ActionRequest& r);
    Reply earnRuby(const ActionRequest& r);
    Reply videoReward(const ActionRequest& r);
    Reply dayKingReward(const ActionRequest& r);

    static constexpr int VIDEO_RUBY_REWARD = 2;
    static constexpr int VIDEO_LIMIT_COOK = 5;
    static constexpr int VIDEO_LIMIT_DOUBLE = 30;
    static constexpr int VIDEO_LIMIT_RUBY = 10;

  private:
    ActionContext& _ctx;
};

}  // namespace server
