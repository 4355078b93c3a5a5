/*
 * Lets the player draw on a bitmap by stamping a brush or an eraser along the path of a touch.
 * init() makes the canvas in screen pixels with an overlay that shows it in stage units, and
 * showEvent() and hideEvent() turn drawing on and off. Touches on the invisible zone are converted
 * to canvas pixels and end in stampAt(). The brush is prepared in advance by makeStamp(), which
 * has to run after each change of mode, size or colour.
 */
#include "game/objects/deco/DrawTest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <pugixml.hpp>

#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "game/Assets.h"

namespace game::objects::deco {

namespace display = engine::display;
using engine::media::Bitmap;

DrawTest::DrawTest() {
    setName("drawTest");
    setVisible(false);
}

// Ignores sizes that are not positive. The value is read only in init(), so it must be set before
// that.
void DrawTest::setViewport(int width, int height) {
    if (width > 0 && height > 0) _viewport = std::array<int, 2>{width, height};
}

void DrawTest::build() {
    if (_built) return;
    _built = true;
    // Invisible, yet it takes the touches of the whole canvas area.
    _zone = addChild(std::make_shared<display::Quad>(AREA_W, AREA_H, 0xFFFFFF));
    // The alpha is set on the zone alone, so the other children stay visible.
    _zone->setAlpha(0);
    _zone->setName("drawZone");
}

// Loads the brush sheet and the name and rectangle of each brush. If the XML is absent or
// unreadable the table stays empty, makeStamp() finds no brush, and drawing leaves no mark.
void DrawTest::readSheet() {
    _regions.clear();
    _sheet = Assets::getBitmap2("StickerSheetImage");
    auto xml = Assets::getXml("StickerSheetXml");
    if (!xml) return;
    pugi::xml_document doc;
    if (!doc.load_string(xml->c_str())) return;
    for (auto sub : doc.child("TextureAtlas").children("SubTexture")) {
        engine::Rect r{sub.attribute("x").as_float(), sub.attribute("y").as_float(),
                       sub.attribute("width").as_float(), sub.attribute("height").as_float()};
        _regions[sub.attribute("name").as_string()] = r;
    }
}

void DrawTest::init() {
    build();
    setVisible(true);
    // No touches are taken until showEvent().
    setTouchable(false);
    _mode = DRAW;
    _size = 0;
    _color = DEFAULT_COLOR;
    _stamps = 0;
    // The size comes from setViewport() if given, else from the stage, else from the logical size,
    // which makes both scales 1.
    int vw = static_cast<int>(STAGE_W), vh = static_cast<int>(STAGE_H);
    if (_viewport) {
        vw = (*_viewport)[0];
        vh = (*_viewport)[1];
    } else if (auto* s = stage()) {
        vw = s->stageWidth();
        vh = s->stageHeight();
    }
    // Stage units per canvas pixel: a view twice as wide as STAGE_W gives 0.5. Dividing by it
    // leads to pixels, multiplying leads back.
    _sx = STAGE_W / static_cast<float>(vw);
    _sy = STAGE_H / static_cast<float>(vh);
    const int cw = vw, ch = static_cast<int>(std::floor(vh * HEIGHT_RATE));
    _canvas = std::make_shared<Bitmap>(cw, ch);
    // An overlay left from an earlier init() would stay above the stage with the old canvas.
    if (_overlay) _overlay->removeFromParent(true);
    _overlay = std::make_shared<display::BitmapImage>(_canvas, cw * _sx, ch * _sy);
    _overlay->setName("drawOverlay");
    _overlay->setTouchable(false);
    // The overlay lies above everything the stage shows, as a native layer would.
    if (auto* s = stage())
        s->addChild(_overlay);
    else
        addChild(_overlay);
    readSheet();
    makeStamp();
}

void DrawTest::destory() {
    setVisible(false);
    // Needs _zone to detach the listener, so it comes before the zone is released.
    hideEvent();
    if (_overlay) {
        // The overlay may be a child of the stage, where removeChildren() below would not reach
        // it.
        _overlay->removeFromParent(true);
        _overlay.reset();
    }
    _canvas.reset();
    _stamp = Bitmap();
    _sheet.reset();
    _regions.clear();
    removeChildren(0, -1, true);
    _zone.reset();
    _built = false;
}

void DrawTest::setType(int mode) {
    if (mode != DRAW && mode != ERASE) return;
    _mode = mode;
    makeStamp();
}

void DrawTest::setColor(uint32_t rgb) {
    // Choosing a colour also leaves the eraser.
    _mode = DRAW;
    _color = rgb & 0xFFFFFF;
    makeStamp();
}

void DrawTest::setBrush(int size) {
    if (size < 0 || size >= BRUSH_NUM) return;
    _size = size;
    makeStamp();
}

void DrawTest::showEvent() {
    _mode = DRAW;
    makeStamp();
    setTouchable(true);
    // Repeated calls set drawing mode again but add only one listener.
    if (_zoneListener || !_zone) return;
    _zoneListener = _zone->addEventListener(
        display::TouchEvent::TOUCH,
        [this](engine::core::Event& e) {
            auto* te = dynamic_cast<display::TouchEvent*>(&e);
            const display::Touch* t = te ? te->getTouch(_zone.get()) : nullptr;
            if (!t) return;
            if (t->phase() == display::TouchPhase::Began)
                touchBegan(t->getLocation(_zone.get()));
            else if (t->phase() == display::TouchPhase::Moved)
                touchMoved(t->getPreviousLocation(_zone.get()), t->getLocation(_zone.get()));
        },
        this);
}

// Stops the input only; the drawing stays on the canvas and in view.
void DrawTest::hideEvent() {
    setTouchable(false);
    if (_zoneListener && _zone) _zone->removeEventListener(_zoneListener);
    _zoneListener = 0;
}

void DrawTest::showCanvas() {
    if (_overlay) _overlay->setVisible(true);
}

void DrawTest::hideCanvas() {
    if (_overlay) _overlay->setVisible(false);
}

// Returns a copy in logical size, whatever the screen's resolution, or a fresh bitmap of that size
// before init().
Bitmap DrawTest::getCanvas() const {
    Bitmap out(static_cast<int>(AREA_W), static_cast<int>(AREA_H));
    if (!_canvas) return out;
    if (_sx == 1 && _sy == 1)
        out.copyFrom(*_canvas, 0, 0);
    else
        out.drawScaled(*_canvas, 0, 0, _sx, _sy, true, false);
    return out;
}

std::array<int, 2> DrawTest::toPixel(engine::Point at) const {
    // Far-off points are kept finite before the cast; they stamp nothing anyway.
    auto px = [](float v, float s) {
        // With a scale of 0.5, position 100 becomes pixel 200.
        double p = static_cast<double>(v) / s;
        if (!std::isfinite(p)) p = 0;
        return static_cast<int>(std::clamp(p, -1.0e6, 1.0e6));
    };
    return {px(at.x, _sx), px(at.y, _sy)};
}

void DrawTest::touchBegan(engine::Point at) {
    if (!_canvas) return;
    auto [x, y] = toPixel(at);
    stampAt(x, y);
}

// Walks from one point to the other a pixel at a time along the longer axis, so a fast move leaves
// no gaps. Each axis adds its distance to a counter and steps when that exceeds n. From (0, 0) to
// (4, 2), n is 4 and the stamps fall on (0, 0) twice, then (1, 0), (2, 1) and (3, 1).
void DrawTest::touchMoved(engine::Point from, engine::Point to) {
    if (!_canvas) return;
    auto [x0, y0] = toPixel(from);
    auto [x1, y1] = toPixel(to);
    const int dx = x1 - x0, dy = y1 - y0;
    const int adx = std::abs(dx), ady = std::abs(dy);
    const int n = std::max(adx, ady);
    // For a distance of zero the sign does not matter, as that counter never exceeds n.
    const int stepX = dx > 0 ? 1 : -1, stepY = dy > 0 ? 1 : -1;
    int ex = 0, ey = 0;
    // n + 1 stamps; the end point itself comes with the next move.
    for (int t = 0; t <= n; ++t) {
        stampAt(x0, y0);
        ex += adx;
        ey += ady;
        if (ex > n) {
            ex -= n;
            x0 += stepX;
        }
        if (ey > n) {
            ey -= n;
            y0 += stepY;
        }
    }
}

void DrawTest::stampAt(int x, int y) {
    // Counts every call, even one that draws nothing.
    ++_stamps;
    if (_mode == ERASE) {
        const int half = ERASER_SIZE / 2;
        _canvas->fillRect(x - half, y - half, ERASER_SIZE, ERASER_SIZE, 0);
        // Marks the same square that was cleared, so the overlay shows the change.
        if (_overlay) _overlay->markDirty(x - half, y - half, ERASER_SIZE, ERASER_SIZE);
        return;
    }
    if (_stamp.empty()) return;
    const int w = _stamp.width(), h = _stamp.height();
    _canvas->blendFrom(_stamp, x - w / 2, y - h / 2);
    if (_overlay) _overlay->markDirty(x - w / 2, y - h / 2, w, h);
}

void DrawTest::makeStamp() {
    // Cleared first, so every early return below leaves an empty stamp, which stampAt() skips.
    _stamp = Bitmap();
    if (!_sheet) return;
    char name[16];
    // Size 2 looks up "penObj0002".
    std::snprintf(name, sizeof name, "penObj%04d", _size);
    auto it = _regions.find(name);
    if (it == _regions.end()) return;
    const engine::Rect& r = it->second;
    Bitmap brush = _sheet->crop(static_cast<int>(r.x), static_cast<int>(r.y),
                                static_cast<int>(r.width), static_cast<int>(r.height));
    // The brush keeps its logical size on every screen.
    const int w = static_cast<int>(std::floor(brush.width() / _sx));
    const int h = static_cast<int>(std::floor(brush.height() / _sy));
    // At a scale of 0.5 a brush 20 pixels wide becomes 40; one whose size does not change is moved
    // without resampling.
    _stamp = (w == brush.width() && h == brush.height()) ? std::move(brush)
                                                         : Bitmap::scaled(brush, w, h, true);
    // The colour goes on the stamp, not on the sheet, so the next brush is again cut from the
    // original picture.
    if (_mode == DRAW) _stamp.recolor(_color);
}

}  // namespace game::objects::deco
