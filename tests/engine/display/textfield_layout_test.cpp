#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/Font.h"
#include "engine/media/TextLayout.h"

using namespace engine::media;

namespace {

TextStyle style(int size = 16) {
    TextStyle s;
    s.size = size;
    s.hAlign = HAlign::Left;
    s.vAlign = VAlign::Top;
    return s;
}

std::string lineText(const LaidLine& l) {
    std::string s;
    for (const auto& r : l.runs) s += r.text;
    return s;
}

std::vector<std::string> linesOf(const TextLayout& t) {
    std::vector<std::string> out;
    for (const auto& l : t.lines) out.push_back(lineText(l));
    return out;
}

}  // namespace

TEST(TextMarkup, FontColorSubset) {
    struct Case {
        const char* input;
        std::vector<TextSpan> expected;
    };
    const uint32_t D = 0x4F1A17;
    const Case cases[] = {
        {"plain", {{"plain", D}}},
        {"a<font color=\"#FF0000\">red</font>b", {{"a", D}, {"red", 0xFF0000}, {"b", D}}},
        {"<font color='#00ff00'>g<font color=\"#0000FF\">b</font>g</font>",
         {{"g", 0x00FF00}, {"b", 0x0000FF}, {"g", 0x00FF00}}},
        {"<FONT COLOR=\"0x112233\">x</FONT>", {{"x", 0x112233}}},
        {"<font color=\"#f00\">x</font>", {{"x", 0xFF0000}}},
        // A bad colour keeps the surrounding one; a stray close tag is ignored.
        {"<font color=\"#zzz\">x</font></font>y", {{"xy", D}}},
        {"1 &lt; 2 &amp;&amp; 3 &gt; 2 &quot;q&quot; &nope;", {{"1 < 2 && 3 > 2 \"q\" &nope;", D}}},
        {"a<b>bold</b><br>c", {{"abold\nc", D}}},
        // Unclosed tag: kept as text rather than lost.
        {"broken <font color=", {{"broken <font color=", D}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseFontMarkup(c.input, D), c.expected) << c.input;
}

TEST(TextFont, KoreanJapaneseAndLatinMeasureAndDraw) {
    struct Case {
        const char* font;
        const char* text;
    };
    const Case cases[] = {
        {"Verdana", "Hello"}, {"Verdana", "안녕하세요"}, {"_sans", "こんにちは日本"}};
    for (const auto& c : cases) {
        for (bool bold : {false, true}) {
            FontPtr f = Font::get(c.font, 18, bold);
            ASSERT_TRUE(f->valid()) << "Noto Sans CJK is missing";
            int w = f->measure(c.text);
            EXPECT_GT(w, 18) << c.text;
            EXPECT_GT(f->lineHeight(), 18);
            std::vector<uint8_t> px(size_t(w) * f->lineHeight() * 4, 0);
            f->drawText(c.text, 0xFF0000, px.data(), w, f->lineHeight(), 0, 0);
            int inked = 0;
            for (size_t i = 3; i < px.size(); i += 4) inked += px[i] > 128;
            EXPECT_GT(inked, 20) << c.text << " drew no glyphs";
        }
    }
    EXPECT_EQ(Font::get("Verdana", 18, false), Font::get("Verdana", 18, false));
    EXPECT_NE(Font::get("Verdana", 18, false), Font::get("Verdana", 18, true));
}

TEST(TextLayoutWrap, BreaksAtSpacesBetweenCjkAndInsideLongWords) {
    FontPtr f = Font::get("Verdana", 16, false);
    TextStyle s = style();
    s.wordWrap = true;
    int two = f->measure("aaa bbb");

    EXPECT_EQ(linesOf(layoutText("aaa bbb ccc ddd", s, two + 2, 500)),
              (std::vector<std::string>{"aaa bbb", "ccc ddd"}));
    // No wrap: only explicit breaks.
    TextStyle noWrap = style();
    EXPECT_EQ(linesOf(layoutText("aaa bbb ccc\nddd", noWrap, two, 500)),
              (std::vector<std::string>{"aaa bbb ccc", "ddd"}));
    EXPECT_EQ(linesOf(layoutText("a\r\n\nb", noWrap, 100, 500)),
              (std::vector<std::string>{"a", "", "b"}));

    // Japanese without spaces wraps between characters, never before 。
    int three = f->measure("あいう");
    auto ja = linesOf(layoutText("あいうえお。かき", s, three + 1, 500));
    EXPECT_GE(ja.size(), 3u);
    for (const auto& l : ja) {
        EXPECT_LE(f->measure(l), three + 1 + f->measure("。")) << l;
        EXPECT_NE(l.rfind("。", 0), 0u) << "line starts with closing punctuation";
    }
    std::string joined;
    for (const auto& l : ja) joined += l;
    EXPECT_EQ(joined, "あいうえお。かき");

    // Korean breaks at its spaces, not inside a word; a word too long for any line breaks
    // between syllables.
    EXPECT_EQ(
        linesOf(layoutText("빵을 잘라 크림을 바르자!", s, f->measure("크림을 바르") + 1, 500)),
        (std::vector<std::string>{"빵을 잘라", "크림을", "바르자!"}));
    EXPECT_EQ(linesOf(layoutText("꽁꽁~ 얼려보자~", s, f->measure("얼려보자~") + 1, 500)),
              (std::vector<std::string>{"꽁꽁~", "얼려보자~"}));
    auto ko = layoutText("가나다라마바사아", s, f->measure("가나다"), 500);
    EXPECT_GE(ko.lines.size(), 3u);
    for (const auto& l : ko.lines) EXPECT_LE(l.width, f->measure("가나다"));

    // A word longer than the line breaks between its letters.
    auto lng = layoutText("abcdefghijklmnop", s, f->measure("abcde"), 500);
    EXPECT_GE(lng.lines.size(), 3u);
    for (const auto& l : lng.lines) EXPECT_LE(l.width, f->measure("abcde"));

    // Colour changes inside a word do not make a break point.
    TextStyle html = s;
    html.html = true;
    auto col =
        layoutText("xx ab<font color=\"#ff0000\">cd</font>", html, f->measure("xx abc"), 500);
    EXPECT_EQ(linesOf(col), (std::vector<std::string>{"xx", "abcd"}));
    ASSERT_EQ(col.lines[1].runs.size(), 2u);
    EXPECT_EQ(col.lines[1].runs[1].color, 0xFF0000u);
    EXPECT_EQ(col.lines[1].runs[1].x, col.lines[1].runs[0].x + col.lines[1].runs[0].width);
}

// A wrapped line is drawn as one run: measured that way it stays within the box, for long
// help texts of every language (pieces measured apart and added up lose a fraction each).
TEST(TextLayoutWrap, EveryLineDrawnWholeFitsTheWidth) {
    const std::vector<std::string> texts = {
        "- 음식점 레벨이 오르면 자동 요리 시간이 짧아집니다.\n- 5레벨마다 별이 하나씩 늘어납니다.",
        "- A higher restaurant level makes automatic cooking shorter. Every 5 levels the "
        "restaurant earns one more star.",
        "- お店のレベルが上がると自動料理の時間が短くなります。5レベルごとに星が一つ増えます。"};
    int lines = 0;
    for (int size : {15, 18, 20})
        for (const auto& t : texts) {
            auto s = style(size);
            s.wordWrap = true;
            const auto laid = layoutText(t, s, 367, 0);
            auto font = Font::get(s.font, laid.fontSize, s.bold);
            for (const auto& l : laid.lines) {
                EXPECT_LE(font->measure(lineText(l)), 367) << size << ": " << lineText(l);
                EXPECT_EQ(l.width, font->measure(lineText(l)));
                ++lines;
            }
        }
    EXPECT_GT(lines, 9);
}

// Japanese breaks where a word begins: after a particle, at a change to kanji or katakana,
// after punctuation; not inside a run of one script or between a word and its kana ending,
// and never before small kana, a long-vowel mark or closing punctuation.
TEST(TextLayoutWrap, JapaneseBreaksBetweenWordsNotInsideThem) {
    FontPtr f = Font::get("Verdana", 20, false);
    struct Case {
        const char* text;
        const char* widthOf;  // the box is as wide as this and a little more
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"生地を作ろう", "生地を作", {"生地を", "作ろう"}},
        {"ピザ生地", "ピザ生", {"ピザ", "生地"}},
        {"ソースをぬりましょう。", "ソースをぬりまし", {"ソースを", "ぬりましょう。"}},
        {"チーズがのったピザ", "チーズがのっ", {"チーズが", "のったピザ"}},
        {"「ピザ」を焼こう", "「ピザ」を焼", {"「ピザ」を", "焼こう"}},
        {"卵を混ぜる。", "卵を混ぜる。", {"卵を混ぜる。"}},
        // A verb's te-form ends before the helper verb after it.
        {"入れてみましょう.", "みましょう.", {"入れて", "みましょう."}},
        {"焼いてみよう.", "みよう.", {"焼いて", "みよう."}},
        {"捨ててください", "ください", {"捨てて", "ください"}},
    };
    for (const auto& c : cases) {
        TextStyle s = style(20);
        s.wordWrap = true;
        EXPECT_EQ(linesOf(layoutText(c.text, s, f->measure(c.widthOf) + 1, 500)), c.lines)
            << c.text;
    }
    // A run too long for any line breaks between characters, still never before small kana,
    // a long-vowel mark or a closing mark.
    TextStyle s = style(20);
    s.wordWrap = true;
    for (int chars = 2; chars <= 5; ++chars) {
        const std::string run = "カップケーキッチョコレート」";
        const auto laid = linesOf(layoutText(run, s, f->measure("カ") * chars + 1, 500));
        std::string joined;
        for (const auto& l : laid) {
            joined += l;
            for (const char* closer : {"ー", "ッ", "ョ", "」"})
                EXPECT_NE(l.rfind(closer, 0), 0u) << chars << ": " << l;
        }
        EXPECT_EQ(joined, run);
    }
}

// A text that shrinks to fit is shrunk before a word of it is broken inside, down to two thirds
// of its size; past that it is broken to fit.
TEST(TextLayoutShrink, ShrinksRatherThanBreakAWord) {
    const std::string name = "ベーコンエッグバーガー";
    TextStyle s = style(24);
    s.wordWrap = true;
    s.autoScale = true;
    const int at20 = Font::get("Verdana", 20, false)->measure(name);
    auto whole = layoutText(name, s, at20 + 1, 200);
    EXPECT_TRUE(whole.fits);
    EXPECT_EQ(linesOf(whole), std::vector<std::string>{name});
    EXPECT_LE(whole.fontSize, 20);
    EXPECT_GE(whole.fontSize, 19);
    const std::string english = "Supercalifragilistic";
    auto word = layoutText(english, s, Font::get("Verdana", 18, false)->measure(english) + 1, 200);
    EXPECT_EQ(linesOf(word), std::vector<std::string>{english});
    // Too narrow even at two thirds: the word is broken at that size, not shrunk to nothing.
    auto broken =
        layoutText(name, s, Font::get("Verdana", 16, false)->measure("ベーコン") + 1, 200);
    EXPECT_TRUE(broken.fits);
    EXPECT_EQ(broken.fontSize, 16);
    EXPECT_GT(broken.lines.size(), 1u);
}

TEST(TextLayoutAlign, OffsetsInsideTheBox) {
    FontPtr f = Font::get("Verdana", 20, true);
    int w = f->measure("Hi");
    int lh = f->lineHeight();
    struct Case {
        HAlign h;
        VAlign v;
        int x, y;
    };
    const int W = 200, H = 100;
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0},
        {HAlign::Center, VAlign::Center, (W - w) / 2, (H - lh) / 2},
        {HAlign::Right, VAlign::Bottom, W - w, H - lh},
    };
    for (const auto& c : cases) {
        TextStyle s;
        s.size = 20;
        s.bold = true;
        s.hAlign = c.h;
        s.vAlign = c.v;
        auto t = layoutText("Hi", s, W, H);
        ASSERT_EQ(t.lines.size(), 1u);
        EXPECT_EQ(t.lines[0].x, c.x);
        EXPECT_EQ(t.lines[0].y, c.y);
        EXPECT_EQ(t.textX, c.x);
        EXPECT_EQ(t.textWidth, w);
        EXPECT_EQ(t.lines[0].runs[0].x, c.x);
    }
    // Two centred lines each centre on their own width.
    TextStyle s;
    s.size = 20;
    s.bold = true;
    auto t = layoutText("Hi\nHello there", s, W, H);
    ASSERT_EQ(t.lines.size(), 2u);
    EXPECT_EQ(t.lines[1].x, (W - f->measure("Hello there")) / 2);
    EXPECT_EQ(t.lines[1].y - t.lines[0].y, lh);
    EXPECT_EQ(t.textY, (H - 2 * lh) / 2);
}

namespace {
void expectSameLayout(const TextLayout& a, const TextLayout& b) {
    EXPECT_EQ(a.fontSize, b.fontSize);
    EXPECT_EQ(a.textX, b.textX);
    EXPECT_EQ(a.textY, b.textY);
    EXPECT_EQ(a.textWidth, b.textWidth);
    EXPECT_EQ(a.textHeight, b.textHeight);
    ASSERT_EQ(a.lines.size(), b.lines.size());
    for (size_t i = 0; i < a.lines.size(); ++i) {
        EXPECT_EQ(a.lines[i].x, b.lines[i].x) << "line " << i;
        EXPECT_EQ(a.lines[i].y, b.lines[i].y) << "line " << i;
        EXPECT_EQ(a.lines[i].width, b.lines[i].width) << "line " << i;
        ASSERT_EQ(a.lines[i].runs.size(), b.lines[i].runs.size()) << "line " << i;
        for (size_t k = 0; k < a.lines[i].runs.size(); ++k) {
            EXPECT_EQ(a.lines[i].runs[k].text, b.lines[i].runs[k].text) << "line " << i;
            EXPECT_EQ(a.lines[i].runs[k].x, b.lines[i].runs[k].x) << "line " << i;
        }
    }
}
}  // namespace

TEST(TextLayoutShrink, FontShrinksUntilTextFits) {
    const std::string longText = "The quick brown fox jumps over the lazy dog again and again";
    struct Case {
        bool wrap;
        int width, height;
    };
    for (const Case c : {Case{false, 150, 40}, Case{true, 140, 100}, Case{true, 105, 24}}) {
        TextStyle s = style(24);
        s.wordWrap = c.wrap;
        s.autoScale = true;
        auto t = layoutText(longText, s, c.width, c.height);
        EXPECT_TRUE(t.fits);
        EXPECT_LT(t.fontSize, 24);
        int widest = 0;
        for (const auto& l : t.lines) widest = std::max(widest, l.width);
        EXPECT_LE(widest, c.width);
        EXPECT_LE(int(t.lines.size()) * t.lineHeight, c.height);
        // One size up would not have fitted: the shrink stops at the first size that fits.
        TextStyle bigger = s;
        bigger.size = t.fontSize + 1;
        bigger.autoScale = false;
        EXPECT_FALSE(layoutText(longText, bigger, c.width, c.height).fits);
        // Laid out whole, as that size lays it out on its own (the sizes tried before it stop
        // laying lines once the box is full).
        TextStyle same = s;
        same.size = t.fontSize;
        same.autoScale = false;
        expectSameLayout(t, layoutText(longText, same, c.width, c.height));
    }
    // Too much for the box at any size: the smallest, with every line laid.
    TextStyle tiny = style(24);
    tiny.wordWrap = true;
    tiny.autoScale = true;
    auto least = layoutText(longText, tiny, 30, 8);
    EXPECT_FALSE(least.fits);
    tiny.size = least.fontSize;
    tiny.autoScale = false;
    expectSameLayout(least, layoutText(longText, tiny, 30, 8));
    std::string laid;
    for (const auto& l : least.lines)
        for (const auto& r : l.runs) laid += r.text;
    std::erase(laid, ' ');
    std::string all = longText;
    std::erase(all, ' ');
    EXPECT_EQ(laid, all);
    // Text that fits keeps its size; without shrinking an overflow is reported.
    TextStyle s = style(24);
    s.autoScale = true;
    EXPECT_EQ(layoutText("Hi", s, 200, 50).fontSize, 24);
    s.autoScale = false;
    auto over = layoutText(longText, s, 150, 40);
    EXPECT_EQ(over.fontSize, 24);
    EXPECT_FALSE(over.fits);
}

// A set line height keeps each line's glyphs in its middle; padding keeps the lines clear of
// the box's top and bottom, for fitting as for placing.
TEST(TextLayoutHeight, LeadingAndPaddingPlaceTheLines) {
    TextStyle s = style(24);
    s.vAlign = VAlign::Center;
    auto own = layoutText("A\nB\nC", s, 200, 200);
    s.leading = 1.25f;
    auto tight = layoutText("A\nB\nC", s, 200, 200);
    EXPECT_EQ(tight.lineHeight, 30);
    ASSERT_EQ(tight.lines.size(), 3u);
    EXPECT_EQ(tight.lines[2].y - tight.lines[0].y, 60);
    EXPECT_EQ(tight.textHeight, 90);
    // The middle line's glyphs stay where the font's own line height puts them: the block
    // shrinks about its middle.
    EXPECT_NEAR(tight.lines[1].y, own.lines[1].y, 1);

    // Three lines of 30 fit a box of 96, not the 88 left inside a padding of 4.
    s.autoScale = true;
    s.wordWrap = true;
    EXPECT_EQ(layoutText("A\nB\nC", s, 200, 96).fontSize, 24);
    s.vPadding = 4;
    auto padded = layoutText("A\nB\nC", s, 200, 96);
    EXPECT_LT(padded.fontSize, 24);
    EXPECT_LE(padded.textHeight, 88);
    EXPECT_GE(padded.textY, 4);
    EXPECT_LE(padded.textY + padded.textHeight, 92);
    s.autoScale = false;
    s.vAlign = VAlign::Top;
    EXPECT_EQ(layoutText("A", s, 200, 96).textY, 4);
    s.vAlign = VAlign::Bottom;
    EXPECT_EQ(layoutText("A", s, 200, 96).textY, 96 - 4 - 30);
    s.autoHeight = true;
    EXPECT_EQ(layoutText("A\nB", s, 200, 0).boxHeight, 60 + 8);
}

TEST(TextLayoutHeight, AutoHeightFollowsTheLines) {
    TextStyle s = style(18);
    s.wordWrap = true;
    s.autoHeight = true;
    auto one = layoutText("short", s, 367, 10);
    auto many = layoutText("many words that need more than a single line of this width to show", s,
                           120, 10);
    EXPECT_EQ(one.boxHeight, one.lineHeight);
    EXPECT_GT(many.lines.size(), 2u);
    EXPECT_EQ(many.boxHeight, int(many.lines.size()) * many.lineHeight);
    EXPECT_TRUE(many.fits);
}

TEST(TextLayoutRender, DrawsColouredRunsWhereLaidOut) {
    TextStyle s = style(20);
    s.html = true;
    auto t = layoutText("<font color=\"#ff0000\">AAAA</font><font color=\"#0000ff\">BBBB</font>", s,
                        200, 40);
    std::vector<uint8_t> px(size_t(t.boxWidth) * t.boxHeight * 4, 0);
    renderText(t, s, px.data());
    ASSERT_EQ(t.lines[0].runs.size(), 2u);
    int split = t.lines[0].runs[1].x;
    int redLeft = 0, blueRight = 0, wrong = 0;
    for (int y = 0; y < t.boxHeight; ++y)
        for (int x = 0; x < t.boxWidth; ++x) {
            const uint8_t* p = &px[(size_t(y) * t.boxWidth + x) * 4];
            if (p[3] < 200) continue;
            bool red = p[0] > 200 && p[2]<60, blue = p[2]> 200 && p[0] < 60;
            if (red && x < split) ++redLeft;
            if (blue && x >= split) ++blueRight;
            if ((red && x >= split + 2) || (blue && x < split - 2)) ++wrong;
        }
    EXPECT_GT(redLeft, 30);
    EXPECT_GT(blueRight, 30);
    EXPECT_EQ(wrong, 0);
}

TEST(TextLayoutEdge, EmptyZeroBoxAndBadUtf8DoNotBreak) {
    TextStyle s = style();
    s.wordWrap = true;
    s.autoScale = true;
    auto empty = layoutText("", s, 100, 20);
    EXPECT_EQ(empty.lines.size(), 1u);
    EXPECT_EQ(empty.textWidth, 0);
    auto zero = layoutText("abc def", s, 0, 0);
    EXPECT_FALSE(zero.lines.empty());
    renderText(zero, s, nullptr);
    std::string bad = "ab\xff\xfe\xc3 cd\xe3\x81";
    auto t = layoutText(bad, s, 50, 100);
    std::vector<uint8_t> px(size_t(t.boxWidth) * t.boxHeight * 4, 0);
    renderText(t, s, px.data());
}
