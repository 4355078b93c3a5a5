#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/Font.h"
#include "game/Assets.h"
#include "game/cook/BubbleObj.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {
namespace {

using engine::media::Font;
using engine::media::TextLayout;
using manager::Lang;

// Every text a step or a question puts in the heroine's bubble, as the steps give them.
struct Said {
    const char* where;
    const char* ko;
    const char* en;
    const char* ja;
};
const Said SAID[] = {
    {"cutting boards", "재료를\n다듬자.", "Let's prepare\n the ingredients for cooking.",
     "材料を整えてみよう."},
    {"egg bowls", "계란을\n풀자.", "Let's whip eggs.", "卵を混ぜる."},
    {"B_1, K_1", "반죽을\n만들자.", "Let's make\n a dough.", "生地を作ろう"},
    {"L_1", "반죽을\n만들자!", "Let's make\n a dough.", "生地を作ろう."},
    {"ovens", "오븐에\n맛있게\n구워보자.", "Let's cook this\n with the oven.",
     "オーブンで焼いてみよう."},
    {"fryers", "바삭바삭\n맛있게\n튀겨보자.", "Let's fry it.", "カリカリに揚げてみよう."},
    {"H_2", "튀김가루를\n입히자!", "Let's add\n the frying powder.", "フライパンを\n加えましょう."},
    {"H_4", "빵가루를\n입히자!", "Let's put bread crumbs in it.", "パン粉を入れてみましょう."},
    {"J_1, J_11", "아이스크림을\n만들자.", "Let's make\n ice cream.", "アイスクリームを作ろう."},
    {"J_1", "반죽을\n해보자.", "Let's make\n a dough.", "生地を作ってみよう."},
    {"J_5", "빵을 잘라\n크림을 바르자!", "Cut bread and put cream on it.",
     "パンを切ってクリームを塗ろう."},
    {"J_8", "초코렛을\n녹이자.", "Melt chocolate.", "チョコレートを溶かす."},
    {"coolers", "꽁꽁~\n얼려보자~", "Freeze hard!", "かちかち~凍れ~"},
    {"I_1", "과일을\n씻어보자.", "Let's wash fruit.", "フルーツをきれいに洗ってみよう."},
    {"I_7", "믹서기로\n갈아보자.", "Put the ingredients into the blender and mix them.",
     "ミキサーで材料を粉にしてみよう."},
    {"K_15", "그릇에\n담아보자!", "Let's put\n on a plate.", "お皿に盛ってみよう."},
    {"F_10", "어묵을\n꼬치에 꽂자.", "", ""},
    {"G_8", "김띠를\n두를까?", "Shall I wear\n a laver?", "海苔を着用しますか?"},
    // H_2's Japanese as the game says it: the frying powder, not the frying pan.
    {"H_2 said", "", "", "天ぷら粉を\nつけましょう."},
};

// How Japanese breaks them: after a particle, at the start of a word, between a verb's te-form
// and the helper verb after it; never inside a word that fits a line.
const std::vector<std::string> JA_LINES[] = {
    {"材料を", "整えて", "みよう."},
    {"卵を混ぜる."},
    {"生地を", "作ろう"},
    {"生地を", "作ろう."},
    {"オーブンで", "焼いて", "みよう."},
    {"カリカリに", "揚げて", "みよう."},
    {"フライパンを", "加えましょう."},
    {"パン粉を", "入れて", "みましょう."},
    {"アイスクリームを", "作ろう."},
    {"生地を", "作って", "みよう."},
    {"パンを切って", "クリームを", "塗ろう."},
    {"チョコレートを", "溶かす."},
    {"かちかち~", "凍れ~"},
    {"フルーツを", "きれいに", "洗ってみよう."},
    {"ミキサーで", "材料を粉に", "してみよう."},
    {"お皿に", "盛って", "みよう."},
    {},
    {"海苔を", "着用しますか?"},
    {"天ぷら粉を", "つけましょう."},
};

// The texts with a line too wide for the box at the full size, or more lines than it holds
// there (three at most); every other text is drawn at the full size.
const char* const SMALLER[] = {
    "en cutting boards",  // "the ingredients" is wider than the box
    "en ovens",           // "Let's cook this", and four lines once it wraps
    "en H_4",             // "crumbs in it."
    "en I_7",             // four lines and more
    "ja H_2",             // "加えましょう."
    "ja J_1, J_11",       // "アイスクリームを"
    "ja J_5",             // "パンを切って"
    "ja J_8",             // "チョコレートを"
    "ja I_1",             // four lines at the full size
    "ja G_8",             // "着用しますか?"
    "ja H_2 said",        // "つけましょう."
};

static_assert(std::size(JA_LINES) == std::size(SAID));

struct LangCase {
    Lang lang;
    const char* name;
    const char* (*pick)(const Said&);
};
const LangCase LANGS[] = {
    {Lang::KO, "ko", [](const Said& s) { return s.ko; }},
    {Lang::EN, "en", [](const Said& s) { return s.en; }},
    {Lang::JA, "ja", [](const Said& s) { return s.ja; }},
};

std::string lineText(const engine::media::LaidLine& l) {
    std::string s;
    for (const auto& r : l.runs) s += r.text;
    return s;
}

class BubbleTextTest : public CookFixture {
  protected:
    // The bubble picture's white body, pixel by pixel.
    void readBody() {
        auto atlas = Assets::getAtlasCookUI();
        const auto frame = atlas->getFrame("speechBubble0000");
        picW = int(frame.width());
        picH = int(frame.height());
        body.assign(size_t(picW) * picH, false);
        ASSERT_TRUE(
            game::testing::pixels::eachPixel(*atlas, frame, [&](float x, float y, uint32_t p) {
                const bool white = (p & 0xff) >= 240 && (p >> 24) >= 240 &&
                                   ((p >> 16) & 0xff) >= 240 && ((p >> 8) & 0xff) >= 240;
                body[size_t(y) * picW + size_t(x)] = white;
            }));
    }
    bool inBody(int x, int y) const {
        return x >= 0 && y >= 0 && x < picW && y < picH && body[size_t(y) * picW + size_t(x)];
    }
    // How far the box can grow on every side and stay in the body (-1: not even itself).
    int clearance(int x0, int y0, int x1, int y1) const {
        for (int m = 0;; ++m) {
            for (int y = y0 - m; y < y1 + m; ++y)
                for (int x = x0 - m; x < x1 + m; ++x)
                    if (!inBody(x, y)) return m - 1;
            if (m > 40) return m;
        }
    }

    std::vector<bool> body;
    int picW = 0, picH = 0;
};

// Where the bubble's text puts its ink: each line's box of glyph pictures, in the bubble
// picture's pixels, and whether every glyph lies whole inside the text box.
struct InkLine {
    std::string text;
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
};
std::vector<InkLine> inkOf(const engine::display::TextField& tf, bool& clipped) {
    const TextLayout& l = tf.layout();
    auto font = Font::get(tf.fontName(), l.fontSize, tf.bold());
    std::vector<Font::PlacedGlyph> placed;
    std::vector<InkLine> out;
    clipped = false;
    const int ox = int(tf.x()), oy = int(tf.y());
    for (const auto& line : l.lines) {
        InkLine ink{lineText(line)};
        for (const auto& run : line.runs) {
            font->placeGlyphs(run.text, placed);
            for (const auto& g : placed) {
                const int gx = run.x + g.x, gy = line.y + g.y;
                if (gx < 0 || gy < 0 || gx + g.box.width > l.boxWidth ||
                    gy + g.box.rows > l.boxHeight)
                    clipped = true;
                ink.x0 = std::min(ink.x0, ox + gx);
                ink.y0 = std::min(ink.y0, oy + gy);
                ink.x1 = std::max(ink.x1, ox + gx + g.box.width);
                ink.y1 = std::max(ink.y1, oy + gy + g.box.rows);
            }
        }
        out.push_back(ink);
    }
    return out;
}

// Whether every line ends where the text has a space or a line break (Korean and English
// break between words, never inside one), and nothing was lost on the way.
bool breaksBetweenWords(const std::string& text, const std::vector<InkLine>& lines) {
    size_t at = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        std::string want = lines[k].text;
        while (!want.empty() && want.front() == ' ') want.erase(0, 1);
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n')) ++at;
        if (text.compare(at, want.size(), want) != 0) return false;
        at += want.size();
        if (at < text.size() && text[at] != ' ' && text[at] != '\n') return false;
    }
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n')) ++at;
    return at == text.size();
}

// Every text a player reads in the bubble, in each language: its lines keep clear of the body's
// border and corners, no glyph is cut by the box, a text that fits at the full size is drawn at
// it (and one that does not, at the largest size it fits at), and lines break between words.
TEST_F(BubbleTextTest, EveryTextReadsInsideTheBodyAtTheLargestSizeThatFits) {
    readBody();
    constexpr int MARGIN = 6;  // white around every line's ink, in pixels
    int checked = 0;
    for (const auto& lc : LANGS) {
        manager::LangSetting::set(lc.lang);
        auto b = root->addChild(std::make_shared<BubbleObj>());
        for (const Said& s : SAID) {
            const std::string text = lc.pick(s);
            if (text.empty()) continue;
            SCOPED_TRACE(std::string(lc.name) + " " + s.where + ": " + text);
            b->show(text);
            auto* tf = b->textField();
            ASSERT_NE(tf, nullptr);
            bool clipped = false;
            const auto lines = inkOf(*tf, clipped);
            EXPECT_FALSE(clipped);
            for (const auto& l : lines)
                EXPECT_GE(clearance(l.x0, l.y0, l.x1, l.y1), MARGIN) << "line " << l.text;
            std::vector<std::string> laid;
            for (const auto& l : lines) laid.push_back(l.text);
            // The text's own size, 24, unless the text does not fit the box at it; then the
            // largest that fits with its words whole.
            const int size = tf->fontSizeUsed();
            const std::string key = std::string(lc.name) + " " + s.where;
            const bool smaller =
                std::find(std::begin(SMALLER), std::end(SMALLER), key) != std::end(SMALLER);
            if (smaller)
                EXPECT_LT(size, BubbleObj::FONT_SIZE);
            else
                EXPECT_EQ(size, BubbleObj::FONT_SIZE) << ::testing::PrintToString(laid);
            EXPECT_FALSE(tf->layout().brokeWord);
            if (size < BubbleObj::FONT_SIZE) {
                engine::display::TextField bigger(BubbleObj::TEXT_W, BubbleObj::TEXT_H, text,
                                                  tf->fontName(), size + 1, tf->color(), true);
                bigger.setLeading(tf->leading());
                bigger.setVPadding(tf->vPadding());
                const auto& at = bigger.layout();
                EXPECT_FALSE(at.fits && !at.brokeWord) << "fits at " << size + 1;
            }
            if (lc.lang == Lang::JA)
                EXPECT_EQ(laid, JA_LINES[&s - SAID]);
            else
                EXPECT_TRUE(breaksBetweenWords(text, lines)) << ::testing::PrintToString(laid);
            ++checked;
        }
        b->removeFromParent(true);
    }
    EXPECT_EQ(checked, 53);
}

}  // namespace
}  // namespace game::cook::testing
