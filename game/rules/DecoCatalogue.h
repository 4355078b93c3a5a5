#pragma once
// The decoration price list: every outfit and room item with its currency, price and level.
#include <array>
#include <span>

namespace game::rules {

inline constexpr int DECO_CATE_COUNT = 17;
inline constexpr int DECO_CATE_FASHION_COUNT = 7;
inline constexpr int DECO_GOLD = 0;
inline constexpr int DECO_RUBY = 1;

struct DecoItem {
    int cate;
    int frm;
    int kind;   // DECO_GOLD or DECO_RUBY
    int price;  // in that currency
    int lv;     // lowest player level, 0 to 9
};

// Frames per category, in category order.
const std::array<int, DECO_CATE_COUNT>& decoFrameCounts();
// All rows, by category then frame.
std::span<const DecoItem> decoCatalogue();
// The row of that category and frame, or nullptr.
const DecoItem* decoItem(int cate, int frm);

}  // namespace game::rules
