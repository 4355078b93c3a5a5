/*
 * Maps a font id and glyph number to a slot index, which callers keep as a handle to one cell of
 * the atlas pages. A hit in acquire only adds a reference; a miss allocates a cell, evicting if it
 * must, then uploads the glyph and registers the slot. Dropping the last reference leaves the
 * glyph cached, so it can come back without rasterising until evictFor needs the room. Each
 * successful acquire needs its own release, or the slot can never be evicted.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Renderer.h"

namespace engine::render {

namespace {

struct Entry {
    // Compared by address only, never dereferenced; life tells whether that address still means
    // the same renderer.
    const Renderer* renderer;
    core::LifeToken life;
    std::shared_ptr<GlyphAtlas> atlas;
};

std::vector<Entry>& registry() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

std::shared_ptr<GlyphAtlas> GlyphAtlas::forRenderer(Renderer& renderer, int maxPages) {
    auto& entries = registry();
    // An atlas found here keeps the page limit it was made with; maxPages counts only on the first
    // call.
    for (const auto& e : entries)
        if (e.renderer == &renderer && e.life.alive()) return e.atlas;
    if (!renderer.supportsTextureRegions()) return nullptr;
    // A dead renderer's atlas goes (a new renderer may have its address).
    std::erase_if(entries, [](const Entry& e) { return !e.life.alive(); });
    auto atlas = std::make_shared<GlyphAtlas>(renderer, maxPages);
    entries.push_back({&renderer, renderer.lifeToken(), atlas});
    return atlas;
}

GlyphAtlas::GlyphAtlas(Renderer& renderer, int maxPages)
    : _renderer(renderer), _cells(renderer, maxPages) {}

// Reuses an evicted index before growing _slots, so indices held by others never shift.
int GlyphAtlas::newSlot() {
    if (!_free.empty()) {
        int s = _free.back();
        _free.pop_back();
        return s;
    }
    _slots.emplace_back();
    return int(_slots.size()) - 1;
}

bool GlyphAtlas::evictFor(int w, int h, TextAtlas::Cell& out) {
    for (;;) {
        int victim = -1;
        for (size_t i = 0; i < _slots.size(); ++i) {
            const Slot& s = _slots[i];
            // The stamp is set by acquire, not by release: with A taken at 1, B at 2 and A again
            // at 3, B goes first once both are unheld.
            if (s.used && s.refs == 0 && (victim < 0 || s.stamp < _slots[size_t(victim)].stamp))
                victim = int(i);
        }
        if (victim < 0) return false;
        Slot& s = _slots[size_t(victim)];
        _cells.release(s.cell);
        _byKey.erase(s.key);
        s = {};
        _free.push_back(victim);
        ++_evicted;
        // One freed cell may be too small, so eviction goes on until the allocation succeeds;
        // glyphs evicted before a final failure stay evicted.
        out = _cells.allocate(w, h);
        if (out.valid()) return true;
    }
}

int GlyphAtlas::acquire(const media::Font& font, uint32_t glyph, const media::Font::GlyphBox& box) {
    const Key key{font.id(), glyph};
    if (auto it = _byKey.find(key); it != _byKey.end()) {
        Slot& s = _slots[size_t(it->second)];
        ++s.refs;
        s.stamp = ++_clock;
        return it->second;
    }
    if (box.width <= 0 || box.rows <= 0) return -1;
    TextAtlas::Cell cell = _cells.allocate(box.width, box.rows);
    if (!cell.valid() && !evictFor(box.width, box.rows, cell)) return -1;
    const uint8_t* data = nullptr;
    if (_renderer.wantsPixels()) {
        media::Font::GlyphBox drawn;
        font.rasterize(glyph, _coverage, drawn);
        _cell.assign(size_t(box.width) * box.rows, 0);
        const int w = std::min(box.width, drawn.width);
        // Rows are copied one by one because the strides can differ: with a box 10 wide and a
        // drawn glyph 12 wide, row 2 goes from offset 24 to offset 20, cut to 10 bytes. What the
        // drawn glyph does not cover stays 0.
        for (int y = 0; w > 0 && y < std::min(box.rows, drawn.rows); ++y)
            std::memcpy(&_cell[size_t(y) * box.width], &_coverage[size_t(y) * drawn.width],
                        size_t(w));
        data = _cell.data();
    }
    _cells.upload(cell, data);
    ++_rasterised;
    int slot = newSlot();
    _slots[size_t(slot)] = {key, cell, 1, ++_clock, true};
    _byKey.emplace(key, slot);
    return slot;
}

void GlyphAtlas::release(int handle) {
    if (handle < 0 || handle >= int(_slots.size())) return;
    Slot& s = _slots[size_t(handle)];
    if (s.used && s.refs > 0) --s.refs;
}

const Texture* GlyphAtlas::texture(int handle) const {
    if (handle < 0 || handle >= int(_slots.size())) return nullptr;
    return _cells.texture(_slots[size_t(handle)].cell);
}

Rect GlyphAtlas::uv(int handle, float x, float y, float w, float h) const {
    if (handle < 0 || handle >= int(_slots.size())) return {};
    const TextAtlas::Cell& c = _slots[size_t(handle)].cell;
    constexpr float S = TextAtlas::PAGE_SIZE;
    // Only the origin includes the cell's place: with c.x = 100 and x = 2 the left edge is 102 /
    // S, while the width is just w / S.
    return {(c.x + x) / S, (c.y + y) / S, w / S, h / S};
}

}  // namespace engine::render
