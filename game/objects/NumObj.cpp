/*
 * Shows a number as a row of paused clips, one per decimal place. The constructor resolves the
 * style to a texture prefix and an overlap, builds the clips and spaces them; after that setNum()
 * limits the value and redraw() decides which places show, where they stand and which frame each
 * holds. text() reads the result back from the clips themselves, so it reports what is displayed
 * and not the stored number.
 */
#include "game/objects/NumObj.h"

#include <array>
#include <cmath>
#include <string>

#include "game/Assets.h"

namespace game::objects {

namespace {

// Indexed by the Style value, so the rows must stay in the order of the enum.
constexpr std::array<NumObj::StyleInfo, NumObj::STYLE_COUNT> STYLES = {{
    {"main", "numObjWS", 2},   {"main", "numObjWM", 11},  {"main", "numObjWB", 2},
    {"main", "numObjRB", 11},  {"street", "numObjWS", 2}, {"street", "numObjWM", 2},
    {"street", "numObjYS", 2}, {"street", "numObjYM", 2}, {"popup", "numObjYS", 2},
    {"popup", "numObjYM", 2},  {"popup", "numObjYB", 2},  {"popup", "numObjVM", 2},
    {"popup", "numObjWS", 2},  {"popup", "numObjWM", 2},  {"popup", "numObjWB", 2},
    {"popup", "numObjOM", 2},  {"deco", "numObjWS", 2},   {"lumi", "numObjYM", 3},
    {"lumi", "numObjYB", 2},   {"cookUI", "numObjWS", 2},
}};

// A name that matches none of the tests gets the main atlas.
std::shared_ptr<engine::render::TextureAtlas> atlasOf(const std::string& which) {
    if (which == "street") return Assets::getStreet();
    if (which == "popup") return Assets::getPopup();
    if (which == "deco") return Assets::getAtlasDeco();
    if (which == "lumi") return Assets::getLumi();
    if (which == "cookUI") return Assets::getAtlasCookUI();
    return Assets::getAtlas();
}

}  // namespace

// A style out of range falls back to IWS instead of reading past the table.
const NumObj::StyleInfo& NumObj::styleInfo(int style) {
    if (style < 0 || style >= STYLE_COUNT) style = IWS;
    return STYLES[static_cast<size_t>(style)];
}

NumObj::NumObj(int places, int style, bool showAll, int align)
    : NumObj(places, style, showAll, align, nullptr) {}

NumObj::NumObj(int places, int style, bool showAll, int align,
               std::shared_ptr<engine::render::TextureAtlas> from)
    : _style(style < 0 || style >= STYLE_COUNT ? IWS : style), _showAll(showAll), _align(align) {
    // At least one clip must exist, because the spacing is measured on the first.
    if (places < 1) places = 1;
    const StyleInfo& s = styleInfo(_style);
    auto frames = (from ? from : atlasOf(s.atlas))->getFrames(s.prefix);
    if (frames.empty())
        frames.push_back(engine::render::TextureAtlas::missingFrame(s.atlas, s.prefix));
    for (int k = 0; k < places; ++k) {
        auto clip = std::make_shared<engine::display::MovieClip>(frames, 0);
        clip->pause();
        clip->setTouchable(false);
        _clips.push_back(addChild(clip));
    }
    // Digits 20 wide with an overlap of 2 stand 18 apart; with three places the units go to x = 36
    // and the hundreds to 0.
    _step = _clips[0]->imageWidth() - static_cast<float>(s.overlap);
    for (int k = 0; k < places; ++k)
        _clips[static_cast<size_t>(k)]->setPosition(_step * static_cast<float>(places - 1 - k), 0);
    setNum(0);
}

void NumObj::setNum(double value) {
    // Negative numbers are out of range; they show as 0 rather than garbage digits.
    if (!(value > 0)) value = 0;
    // The limit is the largest int, which keeps the cast below in range.
    if (value > 2147483647.0) value = 2147483647.0;
    _num = static_cast<int>(std::trunc(value));
    redraw();
}

void NumObj::redraw() {
    const int n = places();
    if (!_showAll) {
        int hidden = 0;
        long long pow10 = 1;
        // Ends at the weight of the leftmost place, 1000 for four places. The type is wider than
        // int because ten places and more pass its range.
        for (int k = 1; k < n; ++k) pow10 *= 10;
        for (int k = n - 1; k >= 0; --k, pow10 /= 10) {
            auto& clip = *_clips[static_cast<size_t>(k)];
            // Units always show, so zero reads as 0 and not as nothing.
            bool shown = k == 0 || _num >= pow10;
            clip.setVisible(shown);
            if (!shown) {
                ++hidden;
                continue;
            }
            float slot = static_cast<float>(n - 1 - k);
            // For 42 in four places two are hidden: the 4 in slot 2 moves to 0 when left aligned,
            // to 1 when centred, and stays at 2 otherwise.
            if (_align == LEFT)
                clip.setX(_step * (slot - static_cast<float>(hidden)));
            else if (_align == CENTER)
                clip.setX(_step * (slot - static_cast<float>(hidden) / 2.0f));
            else
                clip.setX(_step * slot);
        }
    }
    long long rest = _num;
    // Digits beyond the last place are dropped: 1234 in three places shows 234.
    for (int k = 0; k < n; ++k) {
        _clips[static_cast<size_t>(k)]->setCurrentFrame(static_cast<int>(rest % 10));
        rest /= 10;
    }
}

std::string NumObj::text() const {
    std::string out;
    for (int k = places() - 1; k >= 0; --k) {
        const auto& clip = *_clips[static_cast<size_t>(k)];
        if (clip.visible()) out += static_cast<char>('0' + clip.currentFrame());
    }
    return out;
}

void NumObj::dispose() {
    removeChildren(0, -1, true);
    // Drops the held references too; places() is 0 from here on.
    _clips.clear();
    Sprite::dispose();
}

}  // namespace game::objects
