#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Geom.h"
#include "engine/media/Font.h"
#include "engine/render/TextAtlas.h"
#include "engine/render/Texture.h"

namespace engine::render {

class Renderer;

// Glyph pictures shared by every text field of a renderer: a glyph of one font (face, size,
// style) is rasterised once, into a cell of the atlas pages, and stays there while any text
// shows it; a text change so costs only the glyphs that are new to the atlas, and text draws
// from the same few textures as every other text, so it batches.
//
// Glyphs are white with their coverage as alpha; text tints them with its colour. Text holds a
// reference on each glyph it shows. When the pages are full, a new page is added (up to the
// page limit); past it, glyphs no text holds are evicted, least recently placed first, so a
// cell is never reused while something still draws it. When even that is not enough, acquire
// fails and the text draws on its own.
class GlyphAtlas {
  public:
    // The atlas of that renderer (made on first use, with at most maxPages pages; forgotten
    // when the renderer dies); null when the renderer cannot update part of a texture.
    static std::shared_ptr<GlyphAtlas> forRenderer(Renderer& renderer,
                                                   int maxPages = TextAtlas::MAX_PAGES);

    explicit GlyphAtlas(Renderer& renderer, int maxPages = TextAtlas::MAX_PAGES);

    // A reference on the glyph's cell (rasterised on first use); -1 when it cannot be placed.
    int acquire(const media::Font& font, uint32_t glyph, const media::Font::GlyphBox& box);
    void release(int handle);

    const Texture* texture(int handle) const;
    // The part of the glyph's cell from (x, y) of size w x h in glyph pixels, in 0..1.
    Rect uv(int handle, float x, float y, float w, float h) const;

    // Glyphs in the pages, held or not (tests).
    int glyphCount() const { return static_cast<int>(_byKey.size()); }
    // Glyphs rasterised so far (tests: a glyph is rasterised once).
    int rasterised() const { return _rasterised; }
    int evicted() const { return _evicted; }
    int pageCount() const { return _cells.pageCount(); }

  private:
    struct Key {
        uint64_t font;
        uint32_t glyph;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<uint64_t>()(k.font * 1000003u ^ k.glyph);
        }
    };
    struct Slot {
        Key key{};
        TextAtlas::Cell cell;
        int refs = 0;
        uint64_t stamp = 0;  // when it was last placed or taken
        bool used = false;
    };
    // Frees unheld glyphs until a cell of w x h fits; false when none is left to free.
    bool evictFor(int w, int h, TextAtlas::Cell& out);
    int newSlot();

    Renderer& _renderer;
    TextAtlas _cells;
    std::unordered_map<Key, int, KeyHash> _byKey;
    std::vector<Slot> _slots;
    std::vector<int> _free;
    std::vector<uint8_t> _coverage, _cell;  // as rasterised; cut to the cell
    uint64_t _clock = 0;
    int _rasterised = 0;
    int _evicted = 0;
};

}  // namespace engine::render
