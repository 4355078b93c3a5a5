#pragma once

#include <string>
#include <vector>

namespace game::cook {

// Which of the dishes' own atlases each step scene draws from: the shop cooking atlases
// ("Cook11"), the tools ("ToolR", "ToolS") and the cutting board ("Cut"). What the table, the
// chrome and the shared effects draw from is every step's and not listed.
class StepAtlases {
  public:
    // Those of a step; a name not listed gets its shop's cooking atlases, both tools and, on a
    // cutting board, the board's.
    static std::vector<std::string> of(const std::string& step);
};

}  // namespace game::cook
