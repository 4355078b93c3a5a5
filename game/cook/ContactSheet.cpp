/*
 * Collects full-stage frames in memory, then writes each as a PNG, a shrunken copy of each onto
 * one sheet, and a text list. The order of the add calls fixes the numbering and the tile
 * positions.
 */
#include "game/cook/ContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/media/Bitmap.h"
#include "engine/media/PictureCodec.h"

namespace game::cook {

namespace fs = std::filesystem;

void ContactSheet::add(const std::string& label, const std::vector<uint8_t>& rgba) {
    // A full frame is 480 * 800 * 4 = 1,536,000 bytes; another size is dropped silently and takes
    // no number.
    if (rgba.size() != size_t(STAGE_W) * STAGE_H * 4) return;
    _frames.push_back({label, rgba});
}

bool ContactSheet::write(const std::string& dir, const std::string& name,
                         const std::vector<std::string>& notes) const {
    std::error_code ec;
    const fs::path frames = fs::path(dir) / name;
    fs::create_directories(frames, ec);
    if (ec) return false;
    // Tiles are 160x266: 800 / 3 rounds down, so the stage's last two pixel rows do not reach the
    // sheet.
    constexpr int TW = STAGE_W / SCALE, TH = STAGE_H / SCALE, GAP = 4;
    const int n = static_cast<int>(_frames.size());
    const int cols = std::max(1, std::min(COLUMNS, n));
    // Rounds up: 8 frames give 6 columns and (8 + 5) / 6 = 2 rows, a sheet of 988x544. With no
    // frames, one empty cell remains.
    const int rows = std::max(1, (n + cols - 1) / cols);
    engine::media::Bitmap sheet(cols * (TW + GAP) + GAP, rows * (TH + GAP) + GAP, 0x202020FF);
    std::ofstream list(fs::path(dir) / (name + ".txt"));
    bool ok = static_cast<bool>(list);
    for (int i = 0; i < n; ++i) {
        const Frame& f = _frames[static_cast<size_t>(i)];
        char index[16];
        std::snprintf(index, sizeof index, "%02d", i + 1);
        std::string file = std::string(index) + "_" + f.label;
        // Only the file name is changed; the list keeps the label as given. The index keeps files
        // with equal labels apart.
        for (char& c : file)
            if (c == '/' || c == ' ') c = '_';
        auto full = engine::media::Bitmap::fromRgba(STAGE_W, STAGE_H, f.rgba.data());
        // The write stands before ok, so one failure does not stop the later frames from being
        // written.
        ok = engine::media::PictureCodec::writePng(full, (frames / (file + ".png")).string()) && ok;
        list << index << " " << f.label << "\n";
        // A box filter over SCALE x SCALE pixels.
        const int ox = GAP + (i % cols) * (TW + GAP), oy = GAP + (i / cols) * (TH + GAP);
        for (int y = 0; y < TH; ++y)
            for (int x = 0; x < TW; ++x) {
                unsigned sum[4] = {0, 0, 0, 0};
                for (int dy = 0; dy < SCALE; ++dy)
                    for (int dx = 0; dx < SCALE; ++dx) {
                        size_t p = (size_t(y * SCALE + dy) * STAGE_W + size_t(x * SCALE + dx)) * 4;
                        for (int c = 0; c < 4; ++c) sum[c] += f.rgba[p + size_t(c)];
                    }
                uint32_t px = 0;
                // Averages the 9 samples of each colour; the alpha sum is not used, and the tile
                // pixel is set opaque.
                for (int c = 0; c < 3; ++c) px = (px << 8) | (sum[c] / (SCALE * SCALE));
                sheet.setPixel(ox + x, oy + y, (px << 8) | 0xFF);
            }
    }
    for (const auto& note : notes) list << note << "\n";
    ok = ok && static_cast<bool>(list);
    return engine::media::PictureCodec::writePng(sheet,
                                                 (fs::path(dir) / (name + ".png")).string()) &&
           ok;
}

}  // namespace game::cook
