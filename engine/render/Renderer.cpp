/*
 * Holds the renderer code that is the same for all back ends: the software check reads
 * driverText(), coverage updates are widened to RGBA and passed to updateTextureRegion(), and
 * colour matrices are plain arithmetic.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine::render {

bool Renderer::isSoftware() const {
    std::string t = driverText();
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char ch) { return std::tolower(ch); });
    return t.find("software") != std::string::npos;
}

void Renderer::updateCoverageRegion(Texture& texture, int x, int y, int width, int height,
                                    const uint8_t* alpha) {
    if (!alpha || width <= 0 || height <= 0)
        return updateTextureRegion(texture, x, y, width, height, nullptr);
    // Starts as opaque white, then every fourth byte is replaced: alpha 128 gives 255, 255, 255,
    // 128.
    std::vector<uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4, 255);
    for (std::size_t i = 0; i < std::size_t(width) * std::size_t(height); ++i)
        rgba[i * 4 + 3] = alpha[i];
    updateTextureRegion(texture, x, y, width, height, rgba.data());
}

ColorMatrix ColorMatrix::brightness(float amount) {
    ColorMatrix c;
    c.m[4] = c.m[9] = c.m[14] = amount;
    return c;
}

ColorMatrix ColorMatrix::greyscale() {
    constexpr float r = 0.299f, g = 0.587f, b = 0.114f;
    ColorMatrix c;
    c.m = {r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0};
    return c;
}

ColorMatrix ColorMatrix::concat(const ColorMatrix& o) const {
    // Treat each as a 5x5 matrix with an implicit last row (0 0 0 0 1).
    ColorMatrix out;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += m[row * 5 + k] * o.m[k * 5 + col];
            // The implicit last row carries this matrix's own offset through:
            // brightness(0.2).concat(brightness(0.1)) gives 1 * 0.1 + 0.2 = 0.3.
            if (col == 4) v += m[row * 5 + 4];
            out.m[row * 5 + col] = v;
        }
    }
    return out;
}

}  // namespace engine::render
