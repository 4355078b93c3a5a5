#pragma once

#include <string>

#include "game/manager/BoardData.h"

namespace game::manager {

// One entry of the street's mailbox.
struct MailEvent {
    std::string type;  // "king"
    BoardData dat;
};

}  // namespace game::manager
