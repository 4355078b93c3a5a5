#include "game/cook/BubbleObj.h"

#include "engine/core/Clock.h"
#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "engine/media/Font.h"
#include "game/Assets.h"
#include "game/cook/OnAdded.h"
#include "game/manager/Lang.h"

namespace game::cook {

using engine::core::Ease;
using engine::core::Juggler;
namespace props = engine::display::props;

namespace {
// The glyphs a bubble's text most likely has, in two halves, measured ahead at each size it may
// shrink to (half a size a frame). Korean has too many syllables to guess: only its sizes are
// made.
constexpr const char* LATIN[2] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,!?'",
                                  "abcdefghijklmnopqrstuvwxyz"};
constexpr const char* KANA[2] = {
    "あいうえおかがきぎくぐけげこごさざしじすずせぜそぞただちっつてでと",
    "どなにぬねのはばぱひびふぶへべほぼまみむめもゃやゅゆょよらりるれろわをんー。、！？"};
constexpr const char* NONE[2] = {"", ""};
}  // namespace

BubbleObj::BubbleObj() {
    setVisible(false);
    setTouchable(false);
    setPivot(PIVOT_X, PIVOT_Y);
    OnAdded::call(*this, [this] { draw(); });
}

BubbleObj::~BubbleObj() = default;

void BubbleObj::draw() {
    if (_built) return;
    _built = true;
    _pic = addChild(std::make_shared<engine::display::Image>(
        Assets::getAtlasCookUI()->getFrame("speechBubble0000")));
    _pic->setTouchable(false);
    bool ja = manager::LangSetting::get() == manager::Lang::JA;
    _txt = addChild(std::make_shared<engine::display::TextField>(
        TEXT_W, TEXT_H, _text, ja ? "device" : "Verdana", FONT_SIZE, 0x533286, true));
    _txt->setAutoScale(true);
    _txt->setWordWrap(true);
    // The font's own line height leaves room for every script's tallest glyph: three lines of
    // it at the full size would not fit the box, so most texts of three lines would shrink.
    _txt->setLeading(LEADING);
    // The box reaches down almost to the body's border: a full box would set its last line
    // on it.
    _txt->setVPadding(V_PADDING);
    _txt->setTouchable(false);
    _txt->setPosition(static_cast<float>(static_cast<int>((_pic->imageWidth() - TEXT_W) / 2)),
                      static_cast<float>(static_cast<int>((_pic->imageHeight() - TEXT_H) / 2)));
    prepareSizes(ja);
}

void BubbleObj::prepareSizes(bool ja) {
    const char* const* common = manager::LangSetting::get() == manager::Lang::KO ? NONE
                                : ja                                             ? KANA
                                                                                 : LATIN;
    // From the frame after the one that built the bubble, which has enough of its own.
    constexpr int HALVES = 2 * (FONT_SIZE - SMALLEST_PREPARED + 1);
    engine::display::repeatCall(
        Juggler::afterDraw(), *this, engine::core::FRAME_TIME,
        [font = std::string(ja ? "device" : "Verdana"), common, step = -2]() mutable {
            if (++step < 0 || step >= HALVES) return;
            engine::media::Font::get(font, FONT_SIZE - step / 2, true)->measure(common[step % 2]);
        },
        HALVES + 1);
}

const std::string& BubbleObj::text() const {
    return _text;
}

void BubbleObj::show(const std::string& text) {
    if (text.empty()) return;
    draw();
    // A shrink still under way would hide the new text at its end.
    Juggler::main().removeByTarget(this);
    setVisible(true);
    _text = text;
    if (_txt) {
        bool ja = manager::LangSetting::get() == manager::Lang::JA;
        _txt->setFontName(ja ? "device" : "Verdana");
        _txt->setText(text);
    }
    setScale(1);
    engine::display::tween(Juggler::main(), *this, POP_TIME, Ease::OutBack)
        .fromTo(props::scale(*this), SMALL, 1);
}

void BubbleObj::hide() {
    if (scaleX() != 1.0f) return;
    engine::display::tween(Juggler::main(), *this, POP_TIME, Ease::InBack)
        .to(props::scale(*this), SMALL)
        .onComplete([this] { setVisible(false); });
}

void BubbleObj::destroy() {
    Juggler::main().removeByTarget(this);
    Juggler::afterDraw().removeByTarget(this);
    setVisible(false);
    removeChildren(0, -1, true);
    _pic.reset();
    _txt.reset();
    _built = false;
}

void BubbleObj::dispose() {
    destroy();
    Sprite::dispose();
}

}  // namespace game::cook
