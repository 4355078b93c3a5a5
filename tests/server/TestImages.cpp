#include "TestImages.h"

#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace servertest {

namespace {

void append(void* ctx, void* data, int size) {
    static_cast<std::string*>(ctx)->append(static_cast<const char*>(data),
                                           static_cast<size_t>(size));
}

std::vector<unsigned char> pixels(int w, int h, int comp) {
    std::vector<unsigned char> p(static_cast<size_t>(w * h * comp));
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<unsigned char>((i * 37) & 0xFF);
    return p;
}

}  // namespace

std::string makeJpeg(int w, int h) {
    std::string out;
    auto p = pixels(w, h, 3);
    stbi_write_jpg_to_func(append, &out, w, h, 3, p.data(), 90);
    return out;
}

std::string makePng(int w, int h) {
    std::string out;
    auto p = pixels(w, h, 4);
    stbi_write_png_to_func(append, &out, w, h, 4, p.data(), w * 4);
    return out;
}

}  // namespace servertest
