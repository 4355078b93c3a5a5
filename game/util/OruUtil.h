#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/media/Bitmap.h"

namespace engine::display {
class Stage;
}

namespace game::util {

// Small static helpers shared by the screens.
class OruUtil {
  public:
    static constexpr int NICK_MAX = 12;

    static double getDistance(double x1, double y1, double x2, double y2);

    // Removes the first element equal to the value; later ones stay.
    template <class T, class V>
    static void find_delete(std::vector<T>& list, const V& value) {
        auto it = std::find(list.begin(), list.end(), value);
        if (it != list.end()) list.erase(it);
    }

    // An opaque bitmap of the stage region, drawn afresh at one stage unit per pixel;
    // anything of the region outside the stage stays white.
    static engine::media::Bitmap captureStage(engine::display::Stage& stage, int x, int y,
                                              int width, int height);

    // A nickname as it may be stored and sent: control characters dropped, blanks trimmed at
    // both ends, at most 12 characters (invalid UTF-8 bytes are dropped too).
    static std::string cleanNick(const std::string& text);
    // Text safe inside a field that reads <font color> markup: &, < and > are escaped.
    static std::string escapeMarkup(const std::string& text);
    // The UTF-8 code point at i, advancing i past it; a bad byte gives -1 and is stepped over.
    static long nextCodePoint(const std::string& s, size_t& i);
    // Whole number with "," between groups of three digits.
    static std::string withCommas(long long n);
};

}  // namespace game::util
