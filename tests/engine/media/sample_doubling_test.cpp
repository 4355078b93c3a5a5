// The sound files' mono samples made the device's stereo at twice their rate in one pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/media/SampleDoubling.h"

namespace engine::media {
namespace {

std::vector<int16_t> doubled(const std::vector<int16_t>& in) {
    const auto bytes = monoToStereoAtTwiceTheRate(in.data(), in.size());
    std::vector<int16_t> out(bytes.size() / sizeof(int16_t));
    if (!bytes.empty()) std::memcpy(out.data(), bytes.data(), bytes.size());
    return out;
}

TEST(SampleDoublingTest, EachSampleThenTheMeanToTheNextOnBothChannels) {
    struct Case {
        const char* what;
        std::vector<int16_t> in, out;  // out: left, right, left, right, ...
    };
    const Case cases[] = {
        {"nothing", {}, {}},
        {"one sample: held", {7}, {7, 7, 7, 7}},
        {"a rise and a fall",
         {0, 100, -100},
         {0, 0, 50, 50, 100, 100, 0, 0, -100, -100, -100, -100}},
        // The extremes add past 16 bits before they are halved.
        {"the extremes",
         {32767, 32767, -32768},
         {32767, 32767, 32767, 32767, 32767, 32767, 0, 0, -32768, -32768, -32768, -32768}},
        {"an odd sum rounds toward zero",
         {-100, 32767},
         {-100, -100, 16333, 16333, 32767, 32767, 32767, 32767}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(doubled(c.in), c.out);
    }
}

}  // namespace
}  // namespace engine::media
