#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace game::manager {

// One contest entry: a row of the board, a photo saved on the device or the day's cooking
// king. Everything but the like count is fixed once built.
struct BoardData {
    // The date part of a registration time ("2015-01-01 10:00:00" keeps "2015-01-01").
    static constexpr size_t REGDT_LEN = 10;

    BoardData() = default;
    BoardData(int idx, std::string custno, std::string nick, std::string filename, int vote,
              std::string regdt);
    // A server row; numbers may come as numbers or numeric texts. `custnoKey` names the owner's
    // account number ("custno" on the board, "id" for the cooking king).
    static BoardData fromRow(const nlohmann::json& row, const char* custnoKey = "custno");
    // A whole number from a number or a numeric text (cut, clamped to 32 bits); else 0.
    static int wholeOf(const nlohmann::json& v);

    int idx = 0;
    std::string custno;  // empty for a local photo
    std::string nick;
    std::string filename;  // image-folder path, or the local file for a device photo
    int vote = 0;
    std::string regdt;
};

}  // namespace game::manager
