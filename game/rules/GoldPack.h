#pragma once
// The purchase popup's packs: gold bought with rubies, and the store's ruby packs.
#include <array>
#include <string_view>

namespace game::rules {

inline constexpr int GOLD_PACK_COUNT = 5;
inline constexpr int RUBY_PACK_COUNT = 5;

struct GoldPack {
    int rubyPrice;
    int gold;
    int bonus;  // extra gold on top of `gold`
};

struct RubyPack {
    const char* productId;
    int shownPrice;  // in the store's currency, for display
    int rubies;
    int bonus;  // extra rubies on top of `rubies`
};

// Gold-tab row 0 to 4, or nullptr.
const GoldPack* goldPack(int row);
// Ruby-tab row 0 to 4 (largest pack first), or nullptr.
const RubyPack* rubyPackByRow(int row);
// The ruby pack sold under that store product id, or nullptr.
const RubyPack* rubyPackByProduct(std::string_view productId);

}  // namespace game::rules
