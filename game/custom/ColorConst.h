#pragma once

#include <array>

namespace game::custom {

// Particle tints that steps hand to the kitchen tools: red, green, blue, alpha, each 0..1.
// Read only; every tool shares the same arrays. (ORNAGE is spelt as every caller spells it.)
struct ColorConst {
    using Color = std::array<float, 4>;
    static constexpr Color WHITE = {1, 1, 0.9f, 1};
    static constexpr Color YELLOW = {1, 0.9f, 0, 1};
    static constexpr Color PINK = {1, 0.6f, 0.6f, 1};
    static constexpr Color GREEN = {0, 0.6f, 0, 1};
    static constexpr Color RED = {1, 0, 0, 1};
    static constexpr Color BROWN = {0.4f, 0, 0, 1};
    static constexpr Color CARAMEL = {0.9f, 0.5f, 0.2f, 0.5f};
    static constexpr Color PURPLE = {0.8f, 0, 1, 1};
    static constexpr Color BLUE = {0, 0.5f, 1, 1};
    static constexpr Color ICE_BLUE = {0.4f, 0.9f, 1, 0.6f};
    static constexpr Color ORNAGE = {1, 0.6f, 0, 1};
    static constexpr Color IVORY = {1, 0.9f, 0.7f, 1};
    static constexpr Color YELLOW_GREEN = {0.6f, 1, 0.2f, 1};
};

}  // namespace game::custom
