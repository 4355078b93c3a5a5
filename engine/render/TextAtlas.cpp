/*
 * Packs text cells into shelves on a few square pages. allocate() tries the existing pages in
 * order through place() and adds a page only when none has room; upload() then fills the cell, and
 * release() returns its columns to the shelf. Cells refer to pages and shelves by index, so they
 * stay usable when the vectors grow. The counts of cells in use decide when a page's shelves can
 * be thrown away.
 */
#include "engine/render/TextAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Renderer.h"

namespace engine::render {

namespace {

constexpr int BORDER = 1;
// Shelves come in heights of whole steps, so text of nearby sizes shares them.
constexpr int SHELF_STEP = 8;

}  // namespace

TextAtlas::TextAtlas(Renderer& renderer, int maxPages)
    : _renderer(renderer), _maxPages(std::clamp(maxPages, 1, MAX_PAGES)) {}

// Looks for room in a released span, then at a shelf's right end, then on a new shelf. Only
// shelves of exactly the rounded height are used: a text 18 high needs 20 with its borders, so it
// goes on a shelf of 24. Nothing changes when it returns false.
bool TextAtlas::place(Page& page, int pageIndex, int w, int h, Cell& out) {
    const int cw = w + 2 * BORDER, ch = h + 2 * BORDER;
    const int shelfHeight = (ch + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto take = [&](int shelfIndex, int x) {
        out = {pageIndex, shelfIndex, x + BORDER, page.shelves[size_t(shelfIndex)].y + BORDER,
               w,         h};
        ++_inUse;
        ++page.inUse;
        return true;
    };
    for (size_t s = 0; s < page.shelves.size(); ++s) {
        Shelf& shelf = page.shelves[s];
        if (shelf.height != shelfHeight) continue;
        for (size_t i = 0; i < shelf.freed.size(); ++i) {
            Span span = shelf.freed[i];
            if (span.width < cw) continue;
            // A wider span is used from its left: 32 columns taken from {0, 40} leave {32, 8}.
            if (span.width == cw)
                shelf.freed.erase(shelf.freed.begin() + long(i));
            else
                shelf.freed[i] = {span.x + cw, span.width - cw};
            return take(int(s), span.x);
        }
        if (shelf.end + cw <= PAGE_SIZE) {
            int x = shelf.end;
            shelf.end += cw;
            return take(int(s), x);
        }
    }
    if (cw > PAGE_SIZE || page.nextY + shelfHeight > PAGE_SIZE) return false;
    page.shelves.push_back({page.nextY, shelfHeight, cw, {}});
    page.nextY += shelfHeight;
    return take(int(page.shelves.size()) - 1, 0);
}

TextAtlas::Cell TextAtlas::allocate(int width, int height) {
    Cell cell;
    if (width <= 0 || height <= 0 || width + 2 * BORDER > PAGE_SIZE ||
        height + 2 * BORDER > PAGE_SIZE)
        return cell;
    for (size_t p = 0; p < _pages.size(); ++p)
        if (place(_pages[p], int(p), width, height, cell)) return cell;
    if (int(_pages.size()) >= _maxPages) return cell;
    Page page;
    page.texture = _renderer.createCoverageTexture(PAGE_SIZE, PAGE_SIZE);
    if (!page.texture) return cell;
    _pages.push_back(std::move(page));
    // Cannot fail on an empty page: the size was checked above, and PAGE_SIZE is a multiple of
    // SHELF_STEP, so rounding the height up stays within it.
    place(_pages.back(), int(_pages.size()) - 1, width, height, cell);
    return cell;
}

// Give each cell back once only, as the counts drop without a check that it is still held.
void TextAtlas::release(const Cell& cell) {
    if (!cell.valid() || cell.page >= int(_pages.size())) return;
    Page& page = _pages[size_t(cell.page)];
    if (cell.shelf < 0 || cell.shelf >= int(page.shelves.size())) return;
    Shelf& shelf = page.shelves[size_t(cell.shelf)];
    int x = cell.x - BORDER, w = cell.width + 2 * BORDER;
    --_inUse;
    // With no cell left, the shelves can go and the next ones may have other heights; the texture
    // stays for reuse.
    if (--page.inUse == 0) {
        page.shelves.clear();
        page.nextY = 0;
        return;
    }
    // The last cell on a shelf just moves the end back; one further left becomes a span, which is
    // not joined to its neighbours.
    if (x + w == shelf.end) {
        shelf.end = x;
    } else {
        shelf.freed.push_back({x, w});
    }
}

void TextAtlas::upload(const Cell& cell, const uint8_t* alpha) {
    if (!cell.valid() || cell.page >= int(_pages.size())) return;
    const int cw = cell.width + 2 * BORDER, ch = cell.height + 2 * BORDER;
    const uint8_t* data = nullptr;
    if (alpha) {
        // The cell with its cleared border: whatever a released cell left there goes.
        _scratch.assign(size_t(cw) * ch, 0);
        for (int y = 0; y < cell.height; ++y)
            std::memcpy(&_scratch[size_t(y + BORDER) * cw + BORDER], alpha + size_t(y) * cell.width,
                        size_t(cell.width));
        // Stays null when no alphas are given, which makes the whole cell transparent, border
        // included.
        data = _scratch.data();
    }
    _renderer.updateCoverageRegion(*_pages[size_t(cell.page)].texture, cell.x - BORDER,
                                   cell.y - BORDER, cw, ch, data);
}

const Texture* TextAtlas::texture(const Cell& cell) const {
    if (!cell.valid() || cell.page >= int(_pages.size())) return nullptr;
    return _pages[size_t(cell.page)].texture.get();
}

Rect TextAtlas::uv(const Cell& cell) const {
    // A float, so the integer divisions below keep their fractions: x = 512 gives 0.5.
    constexpr float S = PAGE_SIZE;
    return {cell.x / S, cell.y / S, cell.width / S, cell.height / S};
}

}  // namespace engine::render
