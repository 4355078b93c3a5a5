#pragma once

#include "engine/core/Owner.h"

namespace game::net {

// What asked for a like and waits for the server's answer (a board card, the random vote).
// The answer reaches it only while it lives.
class VoteCard {
  public:
    virtual ~VoteCard() = default;
    virtual void afterVote(bool accepted) = 0;
    virtual engine::core::LifeToken voteLife() const = 0;
};

}  // namespace game::net
