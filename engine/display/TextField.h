#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/media/TextLayout.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture.h"

namespace engine::display {

// A box of text drawn from a font. The text is laid out (wrapped, aligned, shrunk) inside
// width x height and drawn glyph by glyph from the renderer's glyph atlas, clipped to the box;
// the glyphs are placed again only when the text or its format changed, and only glyphs new to
// the atlas are rasterised, so a text change is cheap and text fields batch with one another.
// Where the atlas cannot hold the glyphs (or the renderer has none) the whole box is drawn into
// a texture of its own instead. Takes touches on its whole box.
//
// Defaults: font "Verdana" 12, black, not bold, centred both ways, wrapping at the box
// width, no shrinking, fixed size.
class TextField : public DisplayObject {
  public:
    enum class AutoSize : uint8_t {
        None,
        Vertical,    // the height follows the text
        Horizontal,  // the width follows the text (one line per explicit break)
        Both,
    };

    TextField(float width, float height, std::string text = "", std::string fontName = "Verdana",
              int fontSize = 12, uint32_t color = 0x000000, bool bold = false);
    ~TextField() override;

    const std::string& text() const { return _text; }
    void setText(std::string text);
    const std::string& fontName() const { return _style.font; }
    void setFontName(std::string name);
    int fontSize() const { return _style.size; }
    void setFontSize(int size);
    bool bold() const { return _style.bold; }
    void setBold(bool b);
    uint32_t color() const { return _style.color; }
    void setColor(uint32_t rgb);
    media::HAlign hAlign() const { return _style.hAlign; }
    void setHAlign(media::HAlign a);
    media::VAlign vAlign() const { return _style.vAlign; }
    void setVAlign(media::VAlign a);
    bool wordWrap() const { return _style.wordWrap; }
    void setWordWrap(bool w);
    // Shrink the font size until the text fits the box.
    bool autoScale() const { return _style.autoScale; }
    void setAutoScale(bool s);
    // Line height as a multiple of the font size (0: the font's own).
    float leading() const { return _style.leading; }
    void setLeading(float l);
    // Room kept free above and below the lines, inside the box.
    int vPadding() const { return _style.vPadding; }
    void setVPadding(int p);
    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize a);
    // Reads the <font color="#RRGGBB"> subset.
    bool isHtmlText() const { return _style.html; }
    void setIsHtmlText(bool h);

    // The box (changing it re-lays the text; unlike setWidth it does not scale).
    float boxWidth() const;
    float boxHeight() const;
    void setBoxWidth(float w);
    void setBoxHeight(float h);
    void setBoxSize(float w, float h);

    // The laid-out text: the font size after shrinking and the text's bounds in local units.
    const media::TextLayout& layout() const;
    int fontSizeUsed() const { return layout().fontSize; }
    Rect textBounds() const;

    // Times the text was placed again (tests check that unchanged text is not redrawn).
    int redrawCount() const { return _redraws; }
    // Whether the last frame drew it from the glyph atlas (else from a texture of its own).
    bool drawsFromGlyphs() const { return _fromGlyphs; }

    void render(RenderSupport& support, float alpha) override;
    void dispose() override;
    // The drawn picture: the box rounded up to whole pixels.
    Extent localExtent(Rect& out) const override;

  protected:
    bool getLocalRect(Rect& out) const override;

  private:
    void invalidate();
    void releaseGlyphs();
    // Places the glyphs of the layout in the atlas; false (nothing held) when they do not fit.
    bool placeGlyphs(render::GlyphAtlas& atlas, int w, int h);
    void drawOwnTexture(render::Renderer& r, int w, int h);

    std::string _text;
    media::TextStyle _style;
    AutoSize _autoSize = AutoSize::None;
    float _boxW, _boxH;

    mutable bool _layoutDirty = true;
    mutable media::TextLayout _layout;
    bool _textureDirty = true;
    render::TexturePtr _texture;
    struct GlyphQuad {
        int handle;
        Rect box;  // in the field, clipped to the box
        Rect uv;
        uint32_t color;
    };
    std::shared_ptr<render::GlyphAtlas> _atlas;
    std::vector<GlyphQuad> _glyphs;
    bool _fromGlyphs = false;
    const render::Renderer* _textureOwner = nullptr;
    core::LifeToken _textureOwnerLife;  // a later renderer may reuse a dead one's address
    int _redraws = 0;
};
using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace engine::display
