/*
 * Reveals a picture through a mask that brush stamps fill in, and measures coverage on a grid.
 * build makes the container once, on being added or at the first initDraw, whichever comes first.
 * Each initDraw then swaps in a picture, an empty mask and a cleared grid, and draw stamps the
 * mask and feeds newly reached cells to the current progress bar.
 */
#include "game/cook/material/DrawObj.h"

#include "game/cook/CookHost.h"
#include "game/cook/OnAdded.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

DrawObj::DrawObj(CookHost* cookObj, Act callback)
    : _cookObj(cookObj), _callback(std::move(callback)) {
    OnAdded::call(*this, [this] { build(); });
}

DrawObj::~DrawObj() = default;

void DrawObj::build() {
    if (_built || _destroyed) return;
    _built = true;
    _maskBox = addChild(std::make_shared<engine::display::Sprite>());
    _maskBox->setTouchable(false);
    setVisible(false);
}

engine::Rect DrawObj::cellRect(int i) const {
    // Cells run row by row: on a 160 x 80 picture each is 20 x 10, and cell 10 is column 2, row 1,
    // at (40, 10).
    float cw = _w / 8, ch = _h / 8;
    return {static_cast<float>(i % 8) * cw, static_cast<float>(i / 8) * ch, cw, ch};
}

int DrawObj::cellsTouched() const {
    int n = 0;
    for (bool t : _touched) n += t;
    return n;
}

void DrawObj::initDraw(engine::render::Frame texture, int tolerance) {
    build();
    if (_destroyed) return;
    setVisible(true);
    // With the default tolerance of 4 the bar fills at 60 cells, so a few missed corners don't
    // block the step.
    if (auto bar = ProgressObj::current()) bar->init(PIECE_TOTAL - tolerance);
    if (_picture) _picture->removeFromParent(true);
    _picture = _maskBox->addChild(std::make_shared<engine::display::Image>(std::move(texture)));
    _picture->setTouchable(false);
    _w = _picture->imageWidth();
    _h = _picture->imageHeight();
    if (_rt) _rt->dispose();
    // A picture less than one unit wide or high still gets a texture of at least 1 x 1.
    _rt = std::make_unique<engine::display::RenderTexture>(std::max(1, static_cast<int>(_w)),
                                                           std::max(1, static_cast<int>(_h)));
    _rt->clear();
    _mask = std::make_shared<engine::display::Image>(_rt->frame());
    _maskBox->setMask(_mask);
    _touched.fill(false);
}

void DrawObj::draw(engine::Point stagePoint, engine::display::DisplayObject& brush) {
    // Nothing to paint before initDraw (or after destroy).
    if (!_picture || !_rt || _destroyed) return;
    // The brush is moved into the mask box's space because the cell rectangles are laid out there;
    // its bounds can then be compared with them directly.
    engine::Point p = _maskBox->globalToLocal(stagePoint);
    brush.setPosition(p.x, p.y);
    _rt->draw(brush);
    engine::Rect b = brush.bounds();
    for (int i = 0; i < PIECE_TOTAL; ++i) {
        auto& t = _touched[static_cast<size_t>(i)];
        if (t || !cellRect(i).intersects(b)) continue;
        if (_cookObj) _cookObj->playSound(manager::SOUND_SAUCE_WRING_LONG);
        // Marked before the callback can run, so a cell is counted once even if the callback leads
        // to another draw.
        t = true;
        auto bar = ProgressObj::current();
        if (bar && bar->incBar()) {
            bar->clearEff();
            // The report may tear the surface down: then nothing more is counted.
            _callback();
            if (_destroyed) return;
        }
    }
}

void DrawObj::destroy() {
    if (_destroyed) return;
    _destroyed = true;
    setVisible(false);
    if (_rt) _rt->clear();
    if (_maskBox) {
        // The mask shows the render texture's frame, so it is detached before that texture is
        // disposed below.
        _maskBox->setMask(nullptr);
        _maskBox->removeChildren(0, -1, true);
        _maskBox->removeFromParent(true);
    }
    _maskBox.reset();
    _picture.reset();
    _mask.reset();
    if (_rt) _rt->dispose();
    _rt.reset();
}

}  // namespace game::cook
