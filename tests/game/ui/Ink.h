#pragma once

#include <string>
#include <vector>

#include "engine/core/Geom.h"
#include "engine/display/TextField.h"
#include "engine/media/Font.h"

namespace game::testing {

// Where a field's letters are drawn: the union of its glyphs' own pictures (not the line
// box, which leaves room above and below them), in the space of `space` (null: the stage).
inline engine::Rect inkOf(const engine::display::TextField& t,
                          const engine::display::DisplayObject* space = nullptr) {
    const auto& l = t.layout();
    auto font = engine::media::Font::get(t.fontName(), l.fontSize, t.bold());
    std::vector<engine::media::Font::PlacedGlyph> glyphs;
    engine::Rect ink;
    for (const auto& line : l.lines)
        for (const auto& run : line.runs) {
            font->placeGlyphs(run.text, glyphs);
            for (const auto& g : glyphs)
                ink = ink.united({static_cast<float>(run.x + g.x), static_cast<float>(line.y + g.y),
                                  static_cast<float>(g.box.width), static_cast<float>(g.box.rows)});
        }
    return t.getTransformationMatrix(space).transformRect(ink);
}

// The field's box, in the same space.
inline engine::Rect boxOf(const engine::display::TextField& t,
                          const engine::display::DisplayObject* space = nullptr) {
    return t.getTransformationMatrix(space).transformRect({0, 0, t.boxWidth(), t.boxHeight()});
}

// `in` lies inside `out` shrunk by `inset` on each side (half a unit of rounding allowed).
inline bool liesInside(const engine::Rect& in, const engine::Rect& out, float inset = 0) {
    constexpr float E = 0.5f;
    return in.x >= out.x + inset - E && in.y >= out.y + inset - E &&
           in.right() <= out.right() - inset + E && in.bottom() <= out.bottom() - inset + E;
}

inline std::string str(const engine::Rect& r) {
    return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
           std::to_string(int(r.width)) + "x" + std::to_string(int(r.height)) + ")";
}

}  // namespace game::testing
