#pragma once

namespace game::path {

struct ANode;

// An entry of the propagation stack of a cheaper cost.
struct ANodeS {
    ANode* node = nullptr;
    ANodeS* nextNode = nullptr;
};

}  // namespace game::path
