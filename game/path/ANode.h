#pragma once

#include <array>

namespace game::path {

// One cell reached by a search. `degree` is the cost of the way back to the goal along
// prev_node; value_factor = distance + degree orders the open list.
struct ANode {
    int gx = 0, gy = 0;
    double degree = 0;
    int distance = 0;
    double value_factor = 0;
    ANode* prev_node = nullptr;
    ANode* next_node = nullptr;
    // Neighbours by direction, filled when this node is expanded.
    std::array<ANode*, 8> direct{};
};

}  // namespace game::path
