#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Geom.h"
#include "engine/core/Owner.h"
#include "engine/render/Texture.h"

namespace engine::render {

class Renderer;

// Pages for rasterised text (the glyph atlas's cells): coverage pictures packed on shelves of a few
// large textures, each with a transparent border of one pixel, so filtering never picks up a
// neighbour; a page whose cells are all released is cut into shelves afresh. Needs a renderer
// that can update part of a texture.
class TextAtlas {
  public:
    static constexpr int PAGE_SIZE = 1024;
    static constexpr int MAX_PAGES = 8;

    struct Cell {
        int page = -1;
        int shelf = -1;
        int x = 0, y = 0;  // the text's top left in the page (inside the border)
        int width = 0, height = 0;
        bool valid() const { return page >= 0; }
    };

    // A cell for a picture of width x height; invalid when it does not fit a page or every
    // page is full.
    Cell allocate(int width, int height);
    void release(const Cell& cell);
    // Uploads white of these alphas, one byte a pixel of the cell's size (the border is cleared
    // with it); the pages keep nothing else.
    void upload(const Cell& cell, const uint8_t* alpha);

    const Texture* texture(const Cell& cell) const;
    // The cell's part of its page, in 0..1.
    Rect uv(const Cell& cell) const;

    int pageCount() const { return static_cast<int>(_pages.size()); }
    // Cells in use (tests).
    int cellsInUse() const { return _inUse; }

    explicit TextAtlas(Renderer& renderer, int maxPages = MAX_PAGES);

  private:
    struct Span {
        int x, width;
    };
    struct Shelf {
        int y, height, end = 0;   // end: first free column at the right
        std::vector<Span> freed;  // released cells, reused by text of the shelf's height
    };
    struct Page {
        TexturePtr texture;
        std::vector<Shelf> shelves;
        int nextY = 0;
        int inUse = 0;  // an empty page is cut into shelves afresh
    };
    bool place(Page& page, int pageIndex, int w, int h, Cell& out);

    Renderer& _renderer;
    int _maxPages;
    std::vector<Page> _pages;
    std::vector<uint8_t> _scratch;
    int _inUse = 0;
};

}  // namespace engine::render
