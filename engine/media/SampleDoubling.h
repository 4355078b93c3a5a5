#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::media {

// 16-bit mono samples made stereo at twice their rate, as native 16-bit bytes: each sample kept,
// the mean of it and the next one after it (the last one repeated), both channels alike. The
// sound files are mono at half the device's rate; SDL's general resampler takes milliseconds for
// each second of them, this one pass a fraction of one.
std::vector<uint8_t> monoToStereoAtTwiceTheRate(const int16_t* samples, size_t count);

}  // namespace engine::media
