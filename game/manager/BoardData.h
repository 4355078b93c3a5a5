#pragma once

#include <string>

namespace game::manager {

// One contest entry as the server lists it.
struct BoardData {
    int idx = 0;
    std::string id;  // the entrant's account number
    std::string nick;
    std::string filename;
    int vote = 0;
    std::string regdt;
};

}  // namespace game::manager
