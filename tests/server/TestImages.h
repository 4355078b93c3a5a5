#pragma once
// Real JPEG and PNG bytes made in the test, hostile ones among them, and a decoder to look at
// what the server stored.
#include <string>
#include <vector>

namespace servertest {

std::string makeJpeg(int w, int h);
std::string makePng(int w, int h);

// A w x h RGBA PNG whose image data goes on with `inflated` bytes of compressed zeros.
std::string makePngInflateBomb(int w, int h, size_t inflated);
// A progressive JPEG whose first scan is repeated until it has `scans` scans.
std::string makeJpegScanBomb(int w, int h, int scans);

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};
// Width 0 when the bytes are not a picture.
Decoded decodeImage(const std::string& bytes);

}  // namespace servertest
