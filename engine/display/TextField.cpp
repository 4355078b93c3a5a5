/*
 * Lays out a string in a box and draws it as quads from the renderer's glyph atlas or, when the
 * atlas is missing or cannot take a glyph, as one texture of its own. Setters only mark the layout
 * and the picture dirty; layout() and render() redo them when next asked. A rebuild leaves one of
 * the two forms in place and lets the other go. Each handle in _glyphs is a hold on the atlas that
 * has to be released through that same atlas.
 */
#include "engine/display/TextField.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/display/RenderSupport.h"

namespace engine::display {

namespace {
// render() cuts larger boxes to this side, for glyph quads as well as for a texture.
constexpr int MAX_TEXTURE_SIDE = 4096;
// Width for the measuring pass of an auto-sized box, meant to be out of reach of real lines.
constexpr int UNBOUNDED = 1 << 20;
}  // namespace

TextField::TextField(float width, float height, std::string text, std::string fontName,
                     int fontSize, uint32_t color, bool bold)
    : _text(std::move(text)), _boxW(std::max(0.0f, width)), _boxH(std::max(0.0f, height)) {
    _style.font = std::move(fontName);
    _style.size = std::max(1, fontSize);
    _style.color = color & 0xFFFFFF;
    _style.bold = bold;
    _style.hAlign = media::HAlign::Center;
    _style.vAlign = media::VAlign::Center;
    _style.wordWrap = true;
}

TextField::~TextField() {
    releaseGlyphs();
}

void TextField::releaseGlyphs() {
    // The handles go back before the atlas pointer is dropped, since release needs it.
    if (_atlas)
        for (const GlyphQuad& g : _glyphs) _atlas->release(g.handle);
    _glyphs.clear();
    _atlas.reset();
    _fromGlyphs = false;
}

void TextField::invalidate() {
    _layoutDirty = true;
    _textureDirty = true;
    // An auto-sized box follows the text.
    if (_autoSize != AutoSize::None) invalidateBounds();
}

void TextField::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    invalidate();
}

// An equal value returns early, so setting the same style every frame costs no new layout or
// picture.
#define TEXTFIELD_SETTER(name, field, type) \
    void TextField::name(type v) {          \
        if (field == v) return;             \
        field = std::move(v);               \
        invalidate();                       \
    }
TEXTFIELD_SETTER(setFontName, _style.font, std::string)
TEXTFIELD_SETTER(setBold, _style.bold, bool)
TEXTFIELD_SETTER(setHAlign, _style.hAlign, media::HAlign)
TEXTFIELD_SETTER(setVAlign, _style.vAlign, media::VAlign)
TEXTFIELD_SETTER(setWordWrap, _style.wordWrap, bool)
TEXTFIELD_SETTER(setAutoScale, _style.autoScale, bool)
TEXTFIELD_SETTER(setIsHtmlText, _style.html, bool)
TEXTFIELD_SETTER(setLeading, _style.leading, float)
TEXTFIELD_SETTER(setVPadding, _style.vPadding, int)
#undef TEXTFIELD_SETTER

void TextField::setAutoSize(AutoSize a) {
    if (a == _autoSize) return;
    _autoSize = a;
    invalidate();
    // Needed besides invalidate(), which leaves the bounds alone when the new mode is None,
    // although the box then goes from its measured size to the set one.
    invalidateBounds();
}

void TextField::setFontSize(int size) {
    // Clamped before the comparison, so 0 on a field of size 1 changes nothing.
    size = std::max(1, size);
    if (size == _style.size) return;
    _style.size = size;
    invalidate();
}

void TextField::setColor(uint32_t rgb) {
    // Masked before the comparison, so bits above the colour do not cause a rebuild.
    rgb &= 0xFFFFFF;
    if (rgb == _style.color) return;
    _style.color = rgb;
    invalidate();
}

// An auto-sized width comes from the layout, so asking for it may run one; a fixed width is
// returned as set, without rounding.
float TextField::boxWidth() const {
    return (_autoSize == AutoSize::Horizontal || _autoSize == AutoSize::Both)
               ? float(layout().boxWidth)
               : _boxW;
}

float TextField::boxHeight() const {
    return (_autoSize == AutoSize::Vertical || _autoSize == AutoSize::Both)
               ? float(layout().boxHeight)
               : _boxH;
}

void TextField::setBoxWidth(float w) {
    setBoxSize(w, _boxH);
}
void TextField::setBoxHeight(float h) {
    setBoxSize(_boxW, h);
}

void TextField::setBoxSize(float w, float h) {
    w = std::max(0.0f, w);
    h = std::max(0.0f, h);
    if (w == _boxW && h == _boxH) return;
    _boxW = w;
    _boxH = h;
    invalidate();
    // invalidate() skips the bounds of a fixed box, but here the box itself has changed.
    invalidateBounds();
}

// Works on a copy of the style, so the switches auto-sizing needs never reach the user's settings.
// The result is cached until the next invalidate().
const media::TextLayout& TextField::layout() const {
    if (!_layoutDirty) return _layout;
    media::TextStyle s = _style;
    bool autoW = _autoSize == AutoSize::Horizontal || _autoSize == AutoSize::Both;
    bool autoH = _autoSize == AutoSize::Vertical || _autoSize == AutoSize::Both;
    s.autoHeight = autoH;
    int w = int(std::ceil(_boxW)), h = int(std::ceil(_boxH));
    if (autoW) {
        // One line per explicit break; the box is as wide as the widest line.
        s.wordWrap = false;
        s.autoScale = false;
        media::TextLayout probe = media::layoutText(_text, s, UNBOUNDED, autoH ? 0 : h);
        int widest = 0;
        for (const auto& l : probe.lines) widest = std::max(widest, l.width);
        w = widest;
    }
    _layout = media::layoutText(_text, s, w, h);
    _layoutDirty = false;
    return _layout;
}

Rect TextField::textBounds() const {
    const auto& l = layout();
    return {float(l.textX), float(l.textY), float(l.textWidth), float(l.textHeight)};
}

DisplayObject::Extent TextField::localExtent(Rect& out) const {
    bool autoW = _autoSize == AutoSize::Horizontal || _autoSize == AutoSize::Both;
    bool autoH = _autoSize == AutoSize::Vertical || _autoSize == AutoSize::Both;
    // Fixed sides are rounded up as in layout(): a box 100.2 wide is painted 101 wide, and culling
    // by the exact size could drop a visible edge.
    out = {0, 0, autoW ? boxWidth() : std::ceil(_boxW), autoH ? boxHeight() : std::ceil(_boxH)};
    return Extent::Some;
}

bool TextField::getLocalRect(Rect& out) const {
    out = {0, 0, boxWidth(), boxHeight()};
    return true;
}

namespace {
// The rasterised text on its way to a texture; kept, so text changes reuse it.
std::vector<uint8_t>& scratch() {
    // One buffer for all text fields, so its content holds only until the next text is rasterised.
    static std::vector<uint8_t> px;
    return px;
}
std::vector<media::Font::PlacedGlyph>& placedScratch() {
    static std::vector<media::Font::PlacedGlyph> g;
    return g;
}
}  // namespace

// Any glyphs still in _glyphs must come from this atlas, as they are released to it; render() sees
// to that beforehand. On failure no handles are left held, neither old nor new.
bool TextField::placeGlyphs(render::GlyphAtlas& atlas, int w, int h) {
    const media::TextLayout& l = layout();
    std::vector<GlyphQuad> quads;
    quads.reserve(_glyphs.size());
    auto font = media::Font::get(_style.font, l.fontSize, _style.bold);
    auto& placed = placedScratch();
    bool ok = true;
    for (const media::LaidLine& line : l.lines) {
        for (const media::LaidRun& run : line.runs) {
            font->placeGlyphs(run.text, placed);
            for (const auto& g : placed) {
                // Clipped to the box, as a picture of the box would be.
                float x0 = float(run.x + g.x), y0 = float(line.y + g.y);
                float x1 = x0 + float(g.box.width), y1 = y0 + float(g.box.rows);
                // A glyph 10 wide at x -3 is drawn from 0 with width 7, and its uv starts 3 into
                // the glyph.
                float cx0 = std::max(x0, 0.0f), cy0 = std::max(y0, 0.0f);
                float cx1 = std::min(x1, float(w)), cy1 = std::min(y1, float(h));
                // Glyphs wholly outside the box, or without area, take no place in the atlas.
                if (cx1 <= cx0 || cy1 <= cy0) continue;
                int handle = atlas.acquire(*font, g.glyph, g.box);
                // A negative handle means the atlas did not take the glyph. The whole text is then
                // given up rather than drawn in part.
                if (handle < 0) {
                    ok = false;
                    break;
                }
                quads.push_back({handle,
                                 {cx0, cy0, cx1 - cx0, cy1 - cy0},
                                 atlas.uv(handle, cx0 - x0, cy0 - y0, cx1 - cx0, cy1 - cy0),
                                 run.color});
            }
            if (!ok) break;
        }
        if (!ok) break;
    }
    // The old glyphs go after the new ones are held, so glyphs both show are kept.
    for (const GlyphQuad& g : _glyphs) atlas.release(g.handle);
    _glyphs.clear();
    if (!ok) {
        for (const GlyphQuad& g : quads) atlas.release(g.handle);
        return false;
    }
    _glyphs = std::move(quads);
    return true;
}

void TextField::drawOwnTexture(render::Renderer& r, int w, int h) {
    // Size-only back ends get no pixels, so headless runs skip the rasterising.
    const uint8_t* data = nullptr;
    if (r.wantsPixels()) {
        auto& px = scratch();
        // Zeroed each time, as the buffer still holds the previous text. The size_t cast keeps the
        // product from overflowing int.
        px.assign(size_t(w) * h * 4, 0);
        // A copy, because the box is cut to the texture's size while the cached layout must keep
        // its own.
        media::TextLayout clipped = layout();
        clipped.boxWidth = w;
        clipped.boxHeight = h;
        media::renderText(clipped, _style, px.data());
        data = px.data();
    }
    // A texture of the same size is refilled in place; any other size needs a new one.
    if (_texture && _texture->width() == w && _texture->height() == h)
        r.updateTexture(*_texture, data);
    else
        _texture = r.createTexture(w, h, data);
}

void TextField::render(RenderSupport& support, float alpha) {
    const media::TextLayout& l = layout();
    int w = std::min(l.boxWidth, MAX_TEXTURE_SIDE), h = std::min(l.boxHeight, MAX_TEXTURE_SIDE);
    if (w <= 0 || h <= 0 || _text.empty()) return;
    render::Renderer& r = support.renderer();
    // The address alone is not enough: a new renderer may sit where a destroyed one was, so the
    // life token is checked too.
    if ((_texture || _atlas) && (_textureOwner != &r || !_textureOwnerLife.alive())) {
        // Drawn by another renderer now: its pictures mean nothing here.
        _texture.reset();
        releaseGlyphs();
        _textureDirty = true;
    }
    // _fromGlyphs tells a text with no visible glyphs, such as spaces, from one with no picture
    // yet; without it such a text would be rebuilt on every render.
    if (_textureDirty || (!_texture && !_fromGlyphs)) {
        auto atlas = render::GlyphAtlas::forRenderer(r);
        // Must come before placeGlyphs, which would otherwise release the old handles to the wrong
        // atlas.
        if (atlas != _atlas) releaseGlyphs();
        if (atlas && placeGlyphs(*atlas, w, h)) {
            _atlas = atlas;
            _fromGlyphs = true;
            _texture.reset();
        } else {
            releaseGlyphs();
            drawOwnTexture(r, w, h);
        }
        _textureOwner = &r;
        _textureOwnerLife = r.lifeToken();
        _textureDirty = false;
        ++_redraws;
    }
    if (_texture) {
        // The text colours are already in the pixels, so the quad is plain white.
        support.drawRect({0, 0, float(w), float(h)}, _texture.get(), {0, 0, 1, 1}, 0xFFFFFF, alpha);
        return;
    }
    for (const GlyphQuad& g : _glyphs)
        support.drawRect(g.box, _atlas->texture(g.handle), g.uv, g.color, alpha);
}

void TextField::dispose() {
    _texture.reset();
    releaseGlyphs();
    _textureOwner = nullptr;
    // Left dirty, so a later render would build the picture again.
    _textureDirty = true;
    DisplayObject::dispose();
}

}  // namespace engine::display
