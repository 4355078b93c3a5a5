/*
 * Each input sample becomes four output values: a stereo frame of the sample, then one of its
 * midpoint.
 */
#include "engine/media/SampleDoubling.h"

#include <cstring>

namespace engine::media {

std::vector<uint8_t> monoToStereoAtTwiceTheRate(const int16_t* samples, size_t count) {
    std::vector<uint8_t> out(count * 4 * sizeof(int16_t));
    int16_t* to = reinterpret_cast<int16_t*>(out.data());
    for (size_t i = 0; i < count; ++i) {
        const int32_t here = samples[i], next = i + 1 < count ? samples[i + 1] : samples[i];
        // Halved while still 32 bits wide: 30000 and 32000 give 31000 without overflow.
        const auto between = static_cast<int16_t>((here + next) / 2);
        to[0] = to[1] = static_cast<int16_t>(here);
        to[2] = to[3] = between;
        to += 4;
    }
    return out;
}

}  // namespace engine::media
