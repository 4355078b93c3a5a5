#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::media {

enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Center, Bottom };

struct TextStyle {
    std::string font = "Verdana";
    int size = 12;
    bool bold = false;
    uint32_t color = 0x000000;  // 0xRRGGBB
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    bool wordWrap = false;    // break lines to the box width
    bool autoScale = false;   // shrink the font size until the text fits the box
    bool autoHeight = false;  // the box height follows the text
    bool html = false;        // read the <font color="#RRGGBB"> subset
    // Line height as a multiple of the size, the glyphs kept in the middle of their line;
    // 0: the font's own (which leaves room for the tallest glyph of every script).
    float leading = 0;
    int vPadding = 0;  // kept free above and below the lines (the box holds the text inside it)
};

// A run of text in one colour.
struct TextSpan {
    std::string text;
    uint32_t color = 0;
    bool operator==(const TextSpan&) const = default;
};

// Splits text with <font color="#RRGGBB">...</font> (nesting allowed; also 0xRRGGBB) and the
// entities &lt; &gt; &amp; &quot; &apos; into coloured spans. <br> is a line break; any
// other tag is dropped; broken markup is kept as plain text. Adjacent spans of one colour merge.
std::vector<TextSpan> parseFontMarkup(std::string_view text, uint32_t defaultColor);

struct LaidRun {
    std::string text;
    uint32_t color = 0;
    int x = 0;  // inside the box
    int width = 0;
};

struct LaidLine {
    std::vector<LaidRun> runs;
    int x = 0;  // left edge inside the box
    int y = 0;  // top edge inside the box
    int width = 0;
};

struct TextLayout {
    int fontSize = 0;  // after shrinking
    int lineHeight = 0;
    int boxWidth = 0;  // the box (height after auto-height)
    int boxHeight = 0;
    int textX = 0, textY = 0, textWidth = 0, textHeight = 0;  // bounds of the laid text
    bool fits = true;                                         // the text fits the box at fontSize
    bool brokeWord = false;  // a word too long for a line was broken between its characters
    std::vector<LaidLine> lines;
};

// Lays text out in a box of width x height. With wordWrap, lines break at spaces (Korean
// too), and where Japanese starts a word (see cjkBreakBefore), never before closing
// punctuation or small kana; a word longer than the line breaks between characters.
TextLayout layoutText(std::string_view text, const TextStyle& style, int width, int height);

// Draws a layout into a straight-RGBA picture of layout.boxWidth x layout.boxHeight.
void renderText(const TextLayout& layout, const TextStyle& style, uint8_t* rgba);

}  // namespace engine::media
