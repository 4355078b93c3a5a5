/*
 * Names the integer codes for the size, hAlign and vAlign arguments of banner calls; those are
 * plain ints, so the compiler does not notice swapped arguments.
 */
#pragma once

namespace game::adoru {

// Size and alignment codes of the ad plug-in's banner calls.
class AdParams {
  public:
    static constexpr int SIZE_BANNER = 1;
    static constexpr int SIZE_MEDIUM_RECTANGLE = 2;
    static constexpr int SIZE_FULL_BANNER = 3;
    static constexpr int SIZE_LEADERBOARD = 4;
    static constexpr int SIZE_SMART_BANNER = 5;
    static constexpr int SIZE_WIDE_SKYSCRAPER = 6;
    // The alignment codes do not run in sequence, so pick them by name.
    static constexpr int HALIGN_LEFT = 9;
    static constexpr int HALIGN_CENTER = 14;
    static constexpr int HALIGN_RIGHT = 11;
    static constexpr int VALIGN_TOP = 10;
    static constexpr int VALIGN_MIDDLE = 15;
    static constexpr int VALIGN_BOTTOM = 12;
};

}  // namespace game::adoru
