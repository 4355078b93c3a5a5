#pragma once

#include <array>

namespace game::manager {

// One room record: idx, shop (-1 = storage), category, frame, x, y, depth, mirroring.
struct HouseItem {
    std::array<int, 8> v{};
    int& operator[](int i) { return v[static_cast<size_t>(i)]; }
    int operator[](int i) const { return v[static_cast<size_t>(i)]; }
    bool operator==(const HouseItem&) const = default;
};

}  // namespace game::manager
