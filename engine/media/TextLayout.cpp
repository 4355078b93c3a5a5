#include "engine/media/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/media/Font.h"

namespace engine::media {

namespace {

// Decodes one code point; a bad byte reads as itself (one byte, U+FFFD).
char32_t nextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = s[i];
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        unsigned char cc = s[i + k];
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    return cp;
}

bool isCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) ||  // Hangul jamo
           (c >= 0x2E80 &&
            c <= 0x9FFF) ||  // radicals, CJK punctuation, kana, compat jamo, ideographs
           (c >= 0xA960 && c <= 0xA97F) ||  // jamo extended
           (c >= 0xAC00 && c <= 0xD7FF) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full- and half-width forms
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool isHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7FF);
}

// Characters a line never starts with.
bool noBreakBefore(char32_t c) {
    static const char32_t closers[] = {
        U'、', U'。', U'，', U'．', U'・', U'：', U'；', U'？', U'！', U'ー', U'）', U'」',
        U'』', U'】', U'〉', U'》', U'〕', U'］', U'｝', U'〜', U'…',  U'ぁ', U'ぃ', U'ぅ',
        U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ',
        U'ャ', U'ュ', U'ョ', U'~',  U'!',  U'?',  U',',  U'.',  U')',  U':',  U';'};
    return std::find(std::begin(closers), std::end(closers), c) != std::end(closers);
}

// Japanese has no spaces: a line breaks where a new word most likely begins, not inside a
// run of one script. Kanji or katakana followed by kana is a word with its ending or particle;
// a run of hiragana stays whole unless a particle ends a word in it; a change to kanji or
// katakana, or what follows punctuation, may start a line.
enum class Script { Kanji, Hiragana, Katakana, Opening, Closing, Other };

Script scriptOf(char32_t c) {
    if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
        (c >= 0xF900 && c <= 0xFAFF) || c >= 0x20000 || c == U'々' || c == U'〆')
        return Script::Kanji;
    if (c >= 0x3041 && c <= 0x309F) return Script::Hiragana;
    if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
        (c >= 0xFF66 && c <= 0xFF9F))
        return Script::Katakana;
    static constexpr std::u32string_view OPENING = U"「『（【〈《〔［｛(";
    static constexpr std::u32string_view CLOSING = U"」』）】〉》〕］｝)";
    if (OPENING.find(c) != std::u32string_view::npos) return Script::Opening;
    if (CLOSING.find(c) != std::u32string_view::npos) return Script::Closing;
    return Script::Other;
}

// prev ends a word with a particle: を always; a one-kana particle after kanji or katakana.
bool particleEnds(char32_t prev2, char32_t prev) {
    if (prev == U'を') return true;
    static constexpr std::u32string_view PARTICLES = U"はがにでともへのや";
    const Script before = scriptOf(prev2);
    return (before == Script::Kanji || before == Script::Katakana) &&
           PARTICLES.find(prev) != std::u32string_view::npos;
}

// A verb's te-form ends before the helper verb that follows it ("入れて|みましょう").
bool teFormEnds(char32_t prev, char32_t cur) {
    static constexpr std::u32string_view HELPERS = U"みいおあく";
    return (prev == U'て' || prev == U'で') && HELPERS.find(cur) != std::u32string_view::npos;
}

// Whether a line may start at cur, a CJK character, after prev and prev2 (0 where there is
// none: the paragraph's start).
bool cjkBreakBefore(char32_t prev2, char32_t prev, char32_t cur) {
    if (prev == 0 || noBreakBefore(cur)) return false;
    const Script p = scriptOf(prev), c = scriptOf(cur);
    if (p == Script::Opening) return false;
    if (c == Script::Hiragana) {
        if (p == Script::Kanji || p == Script::Katakana || p == Script::Closing) return false;
        if (p == Script::Hiragana) return particleEnds(prev2, prev) || teFormEnds(prev, cur);
        return true;
    }
    if ((p == Script::Kanji || p == Script::Hiragana || p == Script::Katakana) &&
        (c == Script::Kanji || c == Script::Katakana))
        return p != c;
    return true;
}

bool parseColor(std::string_view v, uint32_t& out) {
    if (!v.empty() && v[0] == '#')
        v.remove_prefix(1);
    else if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X'))
        v.remove_prefix(2);
    if (v.size() == 3) {
        uint32_t c = 0;
        for (char ch : v) {
            if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
            uint32_t d = std::stoul(std::string(1, ch), nullptr, 16);
            c = (c << 8) | (d * 17);
        }
        out = c;
        return true;
    }
    if (v.size() != 6) return false;
    for (char ch : v)
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    out = std::stoul(std::string(v), nullptr, 16);
    return true;
}

std::string lower(std::string_view s) {
    std::string o(s);
    for (char& c : o) c = char(std::tolower(static_cast<unsigned char>(c)));
    return o;
}

// The value of attribute `name` inside a tag body, quoted or bare.
bool attribute(std::string_view tag, std::string_view name, std::string& value) {
    std::string low = lower(tag);
    size_t p = 0;
    while ((p = low.find(name, p)) != std::string::npos) {
        size_t q = p + name.size();
        bool boundary = p == 0 || std::isspace(static_cast<unsigned char>(low[p - 1]));
        while (q < low.size() && low[q] == ' ') ++q;
        if (!boundary || q >= low.size() || low[q] != '=') {
            p = q;
            continue;
        }
        ++q;
        while (q < low.size() && low[q] == ' ') ++q;
        if (q < low.size() && (low[q] == '"' || low[q] == '\'')) {
            char quote = low[q];
            size_t end = low.find(quote, q + 1);
            if (end == std::string::npos) return false;
            value = std::string(tag.substr(q + 1, end - q - 1));
        } else {
            size_t end = q;
            while (end < low.size() && !std::isspace(static_cast<unsigned char>(low[end]))) ++end;
            value = std::string(tag.substr(q, end - q));
        }
        return true;
    }
    return false;
}

struct Atom {
    std::string text;
    uint32_t color = 0;
    bool breakBefore = false;  // a line may start here
    bool space = false;
};

void appendSpan(std::vector<TextSpan>& spans, std::string_view text, uint32_t color) {
    if (text.empty()) return;
    if (!spans.empty() && spans.back().color == color)
        spans.back().text += text;
    else
        spans.push_back({std::string(text), color});
}

// One paragraph (no line breaks) into atoms.
std::vector<Atom> atomize(const std::vector<TextSpan>& spans) {
    std::vector<Atom> atoms;
    enum { NONE, WORD, SPACE, CJK } last = NONE;
    char32_t prev = 0, prev2 = 0;
    for (const TextSpan& span : spans) {
        size_t i = 0;
        while (i < span.text.size()) {
            size_t start = i;
            char32_t cp = nextCodePoint(span.text, i);
            std::string_view ch(span.text.data() + start, i - start);
            bool space = cp == U' ' || cp == U'\t' || cp == 0x3000;
            if (space) {
                if (last == SPACE && atoms.back().color == span.color) {
                    atoms.back().text += ch;
                } else {
                    atoms.push_back({std::string(ch), span.color, false, true});
                }
                last = SPACE;
            } else if (isCjk(cp)) {
                // Korean breaks between words, at its spaces, as Latin does.
                const bool inWord = isHangul(cp) && (last == WORD || isHangul(prev));
                atoms.push_back({std::string(ch), span.color,
                                 last != NONE && !inWord && cjkBreakBefore(prev2, prev, cp),
                                 false});
                last = CJK;
            } else {
                bool continues = last == WORD;
                if (continues && atoms.back().color == span.color) {
                    atoms.back().text += ch;
                } else {
                    // A word may start after a space or a CJK character, but not before
                    // closing punctuation.
                    bool brk = (last == SPACE || last == CJK) && !noBreakBefore(cp);
                    atoms.push_back({std::string(ch), span.color, brk, false});
                }
                last = WORD;
            }
            prev2 = std::exchange(prev, cp);
        }
    }
    return atoms;
}

// Splits an atom into one atom per character (for words wider than the line).
std::vector<Atom> perCharacter(const Atom& a) {
    std::vector<Atom> out;
    size_t i = 0;
    while (i < a.text.size()) {
        size_t start = i;
        nextCodePoint(a.text, i);
        out.push_back({a.text.substr(start, i - start), a.color, true, false});
    }
    return out;
}

struct Line {
    std::vector<Atom> atoms;
};

// Merges atoms into coloured runs, dropping the spaces at the end of the line.
LaidLine finishLine(std::vector<Atom> atoms, const Font& font) {
    while (!atoms.empty() && atoms.back().space) atoms.pop_back();
    LaidLine line;
    for (const Atom& a : atoms) {
        if (!line.runs.empty() && line.runs.back().color == a.color)
            line.runs.back().text += a.text;
        else
            line.runs.push_back({a.text, a.color, 0, 0});
    }
    int x = 0;
    for (LaidRun& r : line.runs) {
        r.x = x;
        r.width = font.measure(r.text);
        x += r.width;
    }
    line.width = x;
    return line;
}

// Stops once there are more than maxLines lines (a layout that cannot fit its box). Says in
// splitWord whether a word too long for any line was broken between its characters.
std::vector<LaidLine> breakLines(const std::vector<std::vector<TextSpan>>& paragraphs,
                                 const Font& font, bool wrap, int maxWidth, size_t maxLines,
                                 bool& splitWord) {
    splitWord = false;
    std::vector<LaidLine> lines;
    for (const auto& para : paragraphs) {
        if (lines.size() > maxLines) break;
        std::vector<Atom> atoms = atomize(para);
        if (!wrap) {
            lines.push_back(finishLine(atoms, font));
            continue;
        }
        // Group atoms into unbreakable words (with their trailing spaces).
        std::vector<std::vector<Atom>> words;
        for (Atom& a : atoms) {
            if (words.empty() || a.breakBefore) words.emplace_back();
            words.back().push_back(std::move(a));
        }
        std::vector<Atom> current;
        // The line's text so far, trailing spaces included: a word fits when the line with it
        // measures within the width as one run, the way it is drawn (widths of the pieces
        // added up lose a fraction of a pixel each).
        std::string currentText;
        auto solidText = [](const std::vector<Atom>& w) {
            std::string solid, all;
            for (const Atom& a : w) {
                all += a.text;
                if (!a.space) solid = all;
            }
            return solid;
        };
        auto widthOf = [&](const std::vector<Atom>& w) { return font.measure(solidText(w)); };
        auto place = [&](std::vector<Atom>& word) {
            if (!current.empty() && font.measure(currentText + solidText(word)) > maxWidth) {
                lines.push_back(finishLine(std::move(current), font));
                current.clear();
                currentText.clear();
            }
            for (Atom& a : word) {
                currentText += a.text;
                current.push_back(std::move(a));
            }
        };
        for (auto& word : words) {
            if (lines.size() > maxLines) return lines;
            if (maxWidth > 0 && widthOf(word) > maxWidth) {
                // Too long for any line: break it between characters, keeping a character
                // no line starts with on the line before.
                splitWord = true;
                std::vector<std::vector<Atom>> pieces;
                for (const Atom& a : word) {
                    if (a.space) {
                        pieces.push_back({a});
                        continue;
                    }
                    for (Atom& c : perCharacter(a)) {
                        size_t at = 0;
                        const bool joins = !pieces.empty() && !pieces.back().back().space &&
                                           noBreakBefore(nextCodePoint(c.text, at));
                        if (joins)
                            pieces.back().push_back(std::move(c));
                        else
                            pieces.push_back({std::move(c)});
                    }
                }
                for (auto& piece : pieces) place(piece);
            } else {
                place(word);
            }
        }
        lines.push_back(finishLine(std::move(current), font));
    }
    return lines;
}

std::vector<std::vector<TextSpan>> paragraphsOf(std::string_view text, const TextStyle& style) {
    std::vector<TextSpan> spans;
    if (style.html)
        spans = parseFontMarkup(text, style.color);
    else
        spans.push_back({std::string(text), style.color});
    std::vector<std::vector<TextSpan>> paras(1);
    for (const TextSpan& s : spans) {
        size_t start = 0;
        for (size_t i = 0; i <= s.text.size(); ++i) {
            if (i == s.text.size() || s.text[i] == '\n' || s.text[i] == '\r') {
                if (i > start)
                    appendSpan(paras.back(), std::string_view(s.text).substr(start, i - start),
                               s.color);
                if (i == s.text.size()) break;
                if (s.text[i] == '\r' && i + 1 < s.text.size() && s.text[i + 1] == '\n') ++i;
                paras.emplace_back();
                start = i + 1;
            }
        }
    }
    return paras;
}

}  // namespace

std::vector<TextSpan> parseFontMarkup(std::string_view text, uint32_t defaultColor) {
    std::vector<TextSpan> spans;
    std::vector<uint32_t> colors{defaultColor};
    std::string plain;
    auto flush = [&] {
        appendSpan(spans, plain, colors.back());
        plain.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '<') {
            size_t end = text.find('>', i);
            if (end == std::string_view::npos) {
                plain += text.substr(i);
                break;
            }
            std::string_view body = text.substr(i + 1, end - i - 1);
            std::string low = lower(body);
            while (!low.empty() && (low.back() == '/' || low.back() == ' ')) low.pop_back();
            std::string name = low.substr(0, low.find(' '));
            if (name == "font") {
                uint32_t col = colors.back();
                std::string value;
                if (attribute(body, "color", value)) parseColor(value, col);
                flush();
                colors.push_back(col);
            } else if (name == "/font") {
                flush();
                if (colors.size() > 1) colors.pop_back();
            } else if (name == "br") {
                plain += '\n';
            }
            // Other tags are dropped.
            i = end + 1;
        } else if (c == '&') {
            static const std::pair<const char*, char> entities[] = {
                {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool matched = false;
            for (auto [name, ch] : entities) {
                std::string_view n(name);
                if (text.substr(i, n.size()) == n) {
                    plain += ch;
                    i += n.size();
                    matched = true;
                    break;
                }
            }
            if (!matched) {
                plain += c;
                ++i;
            }
        } else {
            plain += c;
            ++i;
        }
    }
    flush();
    return spans;
}

TextLayout layoutText(std::string_view text, const TextStyle& style, int width, int height) {
    auto paragraphs = paragraphsOf(text, style);
    width = std::max(width, 0);
    height = std::max(height, 0);
    const int pad =
        style.autoHeight ? std::max(0, style.vPadding) : std::clamp(style.vPadding, 0, height / 2);
    // The height the lines may take.
    const int room = height - 2 * pad;
    TextLayout out;
    int size = std::max(1, style.size);
    constexpr int MIN_SIZE = 4;
    // A text that shrinks to fit is shrunk, down to two thirds of its size, before a word of it
    // is broken between its characters (a name wrapped inside a word reads as two).
    const int wholeWordsDownTo = std::max(MIN_SIZE, (std::max(1, style.size) * 2 + 2) / 3);
    // How far a line's glyphs are drawn above its top, so that a line narrower than the font's
    // keeps them in its middle.
    int raise = 0;
    for (;;) {
        FontPtr font = Font::get(style.font, size, style.bold);
        out.fontSize = size;
        out.lineHeight = style.leading > 0
                             ? std::max(1, int(std::lround(float(size) * style.leading)))
                             : font->lineHeight();
        raise = (font->lineHeight() - out.lineHeight) / 2;
        // Where a smaller size is tried next, the lines past what the box holds are not laid.
        const bool shrinks = style.autoScale && !style.autoHeight && size > MIN_SIZE;
        const size_t maxLines = shrinks && out.lineHeight > 0 ? size_t(room / out.lineHeight)
                                                              : std::numeric_limits<size_t>::max();
        bool splitWord = false;
        out.lines = breakLines(paragraphs, *font, style.wordWrap, width, maxLines, splitWord);
        int widest = 0;
        for (const LaidLine& l : out.lines) widest = std::max(widest, l.width);
        int blockHeight = int(out.lines.size()) * out.lineHeight;
        bool fitsWidth = widest <= width;
        bool fitsHeight = style.autoHeight || blockHeight <= room;
        out.fits = fitsWidth && fitsHeight;
        out.brokeWord = splitWord;
        if (out.fits && shrinks && splitWord && size > wholeWordsDownTo) {
            --size;
            continue;
        }
        if (out.fits || !style.autoScale || size <= MIN_SIZE) break;
        --size;
    }
    int blockHeight = int(out.lines.size()) * out.lineHeight;
    out.boxWidth = width;
    out.boxHeight = style.autoHeight ? blockHeight + 2 * pad : height;
    int top = pad;
    if (style.vAlign == VAlign::Center)
        top = (out.boxHeight - blockHeight) / 2;
    else if (style.vAlign == VAlign::Bottom)
        top = out.boxHeight - pad - blockHeight;
    int left = width, right = 0;
    for (size_t k = 0; k < out.lines.size(); ++k) {
        LaidLine& l = out.lines[k];
        if (style.hAlign == HAlign::Center)
            l.x = (width - l.width) / 2;
        else if (style.hAlign == HAlign::Right)
            l.x = width - l.width;
        l.y = top + int(k) * out.lineHeight - raise;
        for (LaidRun& r : l.runs) r.x += l.x;
        if (l.width > 0) {
            left = std::min(left, l.x);
            right = std::max(right, l.x + l.width);
        }
    }
    if (right > left) {
        out.textX = left;
        out.textWidth = right - left;
    }
    out.textY = top;
    out.textHeight = blockHeight;
    return out;
}

void renderText(const TextLayout& layout, const TextStyle& style, uint8_t* rgba) {
    if (!rgba || layout.boxWidth <= 0 || layout.boxHeight <= 0) return;
    FontPtr font = Font::get(style.font, layout.fontSize, style.bold);
    for (const LaidLine& l : layout.lines)
        for (const LaidRun& r : l.runs)
            font->drawText(r.text, r.color, rgba, layout.boxWidth, layout.boxHeight, r.x, l.y);
}

}  // namespace engine::media
