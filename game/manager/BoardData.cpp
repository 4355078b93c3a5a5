/*
 * Turns a JSON row of the board into a BoardData, tolerating missing or mistyped members by using
 * 0 or empty text instead of failing.
 */
#include "game/manager/BoardData.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/util/OruUtil.h"

namespace game::manager {

// Accepts numbers and texts that start with one, dropping the fraction: 3.9 gives 3, "12abc" gives
// 12, and "abc" gives 0.
int BoardData::wholeOf(const nlohmann::json& v) {
    double d = 0;
    if (v.is_number()) {
        d = v.get<double>();
    } else if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (std::from_chars(s.data(), s.data() + s.size(), d).ec != std::errc()) return 0;
    } else {
        return 0;
    }
    // Converting NaN or an out-of-range double to int is undefined behaviour, so those cases are
    // settled before the cast: 3e9 becomes INT_MAX.
    if (!std::isfinite(d)) return 0;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}

namespace {
// Numbers are accepted as text too, so an id sent as 42 or "42" reads the same.
std::string textOf(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    if (it->is_number()) return it->dump();
    return {};
}
}  // namespace

// regdt keeps at most its first REGDT_LEN characters; a shorter one is kept whole.
BoardData::BoardData(int idx_, std::string custno_, std::string nick_, std::string filename_,
                     int vote_, std::string regdt_)
    : idx(idx_),
      custno(std::move(custno_)),
      nick(std::move(nick_)),
      filename(std::move(filename_)),
      vote(vote_),
      regdt(regdt_.substr(0, std::min(regdt_.size(), REGDT_LEN))) {}

// The caller names the member that holds custno; the other keys are fixed.
BoardData BoardData::fromRow(const nlohmann::json& row, const char* custnoKey) {
    if (!row.is_object()) return {};
    auto num = [&](const char* key) {
        auto it = row.find(key);
        return it == row.end() ? 0 : wholeOf(*it);
    };
    // Other players' names are cleaned here for every view, as the ranking cleans its own.
    return BoardData(num("idx"), textOf(row, custnoKey),
                     util::OruUtil::cleanNick(textOf(row, "nick")), textOf(row, "filename"),
                     num("vote"), textOf(row, "regdt"));
}

}  // namespace game::manager
