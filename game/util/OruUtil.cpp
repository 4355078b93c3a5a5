/*
 * Stateless helpers for geometry, screen capture and text. The text helpers work on UTF-8:
 * cleanNick walks its input through nextCodePoint, so it cuts and trims whole characters, while
 * escapeMarkup goes byte by byte. Bad input is skipped or gives a default result.
 */
#include "game/util/OruUtil.h"

#include <cmath>
#include <cstdint>

#include "engine/display/RenderTexture.h"
#include "engine/display/Stage.h"

namespace game::util {

double OruUtil::getDistance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

engine::media::Bitmap OruUtil::captureStage(engine::display::Stage& stage, int x, int y, int width,
                                            int height) {
    engine::media::Bitmap out(width, height, 0xFFFFFFFF);
    if (width <= 0 || height <= 0) return out;
    const int sw = static_cast<int>(stage.stageWidth()), sh = static_cast<int>(stage.stageHeight());
    engine::display::RenderTexture surface(sw, sh);
    // The colour is packed as RGBA, so the stage's RGB moves up a byte and the low byte makes it
    // opaque.
    surface.clear((stage.color() << 8) | 0xFF);
    surface.draw(stage);
    std::vector<uint8_t> px = surface.readPixels();
    // A short read gives the all-white bitmap, since the loops below index the full sw * sh * 4
    // bytes.
    if (px.size() < static_cast<size_t>(sw) * static_cast<size_t>(sh) * 4) return out;
    for (int row = 0; row < height; ++row) {
        const int sy = y + row;
        // With y = -10, rows 0 to 9 lie above the stage and keep the white fill.
        if (sy < 0 || sy >= sh) continue;
        for (int col = 0; col < width; ++col) {
            const int sx = x + col;
            if (sx < 0 || sx >= sw) continue;
            const uint8_t* s = &px[(static_cast<size_t>(sy) * sw + sx) * 4];
            uint8_t* d = out.data() + (static_cast<size_t>(row) * width + col) * 4;
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            d[3] = 0xFF;
        }
    }
    return out;
}

// The lead byte gives the length and its low bits, then each following byte adds six: E3 80 80 has
// length 3, starts as 3 and ends as 0x3000. Callers keep i below s.size().
long OruUtil::nextCodePoint(const std::string& s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return -1;
    }
    long cp = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 2) {
            // Steps over the lead byte alone, as the byte that broke the sequence may start a
            // character of its own.
            ++i;
            return -1;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += len;
    return cp;
}

std::string OruUtil::cleanNick(const std::string& text) {
    std::vector<std::string> chars;
    for (size_t i = 0; i < text.size();) {
        size_t start = i;
        long cp = nextCodePoint(text, i);
        if (cp < 0) continue;
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029) continue;
        chars.push_back(text.substr(start, i - start));
    }
    // Blank means the ASCII space or the ideographic space U+3000.
    auto blank = [](const std::string& c) { return c == " " || c == "\xE3\x80\x80"; };
    while (!chars.empty() && blank(chars.front())) chars.erase(chars.begin());
    while (!chars.empty() && blank(chars.back())) chars.pop_back();
    // The cut may leave a blank last, as when the 12th character is a space inside the name, so
    // the end is trimmed again.
    if (chars.size() > static_cast<size_t>(NICK_MAX)) chars.resize(NICK_MAX);
    while (!chars.empty() && blank(chars.back())) chars.pop_back();
    std::string out;
    for (auto& c : chars) out += c;
    return out;
}

// One pass, so an ampersand it writes is not escaped again; text already escaped is, "&lt;"
// becoming "&amp;lt;".
std::string OruUtil::escapeMarkup(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

std::string OruUtil::withCommas(long long n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out;
    int k = 0;
    // Builds from the last digit forward, with a comma before every fourth: 1234567 gives
    // 1,234,567.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, ++k) {
        if (k && k % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
    }
    return n < 0 ? "-" + out : out;
}

}  // namespace game::util
