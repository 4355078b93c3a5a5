#pragma once
// Real JPEG and PNG bytes made in the test.
#include <string>

namespace servertest {

std::string makeJpeg(int w, int h);
std::string makePng(int w, int h);

}  // namespace servertest
