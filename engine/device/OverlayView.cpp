#include "engine/device/OverlayView.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"

namespace engine::device {

using engine::display::Quad;
using engine::display::Sprite;
using engine::display::TextField;

namespace {

std::shared_ptr<TextField> label(const std::string& text, float x, float y, float w, float h,
                                 int size, uint32_t color) {
    auto t = std::make_shared<TextField>(w, h, text, "Verdana", size, color, true);
    t->setPosition(x, y);
    t->setTouchable(false);
    return t;
}

std::shared_ptr<Quad> box(float x, float y, float w, float h, uint32_t color, float alpha = 1) {
    auto q = std::make_shared<Quad>(w, h, color);
    q->setPosition(x, y);
    q->setAlpha(alpha);
    return q;
}

}  // namespace

std::shared_ptr<OverlayView> OverlayView::create(OverlayHost& host) {
    auto view = std::make_shared<OverlayView>(host);
    for (const auto& o : host.overlays()) view->show(o);
    return view;
}

OverlayView::OverlayView(OverlayHost& host) : _host(host) {
    setName("standInOverlays");
    _host.opened.connect(_hostLife.token(), [this](const std::shared_ptr<Overlay>& o) { show(o); });
    _host.closed.connect(_hostLife.token(), [this](const std::shared_ptr<Overlay>& o) { hide(o); });
}

OverlayView::~OverlayView() = default;

void OverlayView::dispose() {
    _hostLife.cancelOwned();
    _shown.clear();
    Sprite::dispose();
}

std::shared_ptr<Sprite> OverlayView::build(const std::shared_ptr<Overlay>& overlay) {
    const float w = _host.stageWidth();
    const float h = OverlayHost::STAGE_HEIGHT;
    auto s = std::make_shared<Sprite>();
    switch (overlay->kind()) {
        case OverlayKind::RewardedVideo:
            s->setName("overlay_video");
            s->addChild(box(0, 0, w, h, 0x101018, 0.95f));
            s->addChild(label("VIDEO", 0, 300, w, 60, 32, 0xFFFFFF));
            break;
        case OverlayKind::Interstitial:
            s->setName("overlay_interstitial");
            s->addChild(box(0, 0, w, h, 0x182030, 0.95f));
            s->addChild(label("AD", 0, 360, w, 60, 32, 0xFFFFFF));
            break;
        case OverlayKind::PurchaseConfirm:
            s->setName("overlay_purchase");
            s->addChild(box(0, 0, w, h, 0x000000, 0.6f));
            s->addChild(box(w / 2 - 200, 300, 400, 300, 0xFFFFFF));
            s->addChild(label(overlay->title(), w / 2 - 190, 340, 380, 80, 24, 0x202020));
            break;
        case OverlayKind::Toast: {
            s->setName("overlay_toast");
            s->setTouchable(false);
            s->addChild(box(w / 2 - 180, 650, 360, 60, 0x303030, 0.85f));
            s->addChild(label(overlay->title(), w / 2 - 170, 655, 340, 50, 18, 0xFFFFFF));
            return s;
        }
    }
    for (const auto& b : overlay->buttons()) {
        auto q = box(b.rect.x, b.rect.y, b.rect.width, b.rect.height,
                     b.id == "buy" || b.id == "watch" ? 0x2E8B57 : 0x8B2E2E);
        q->setName("overlay_" + b.id);
        s->addChild(q);
        s->addChild(label(b.label, b.rect.x, b.rect.y, b.rect.width, b.rect.height, 18, 0xFFFFFF));
    }
    std::weak_ptr<Overlay> weak = overlay;
    s->on<engine::display::TouchEvent>(
        engine::display::TouchEvent::TOUCH,
        [weak](engine::display::TouchEvent& e) {
            const auto& t = e.touch();
            if (t.phase() != engine::display::TouchPhase::Ended) return;
            if (auto o = weak.lock()) o->tap(t.globalX(), t.globalY());
        },
        &_hostLife);
    return s;
}

void OverlayView::show(const std::shared_ptr<Overlay>& overlay) {
    auto s = build(overlay);
    addChild(s);
    _shown.emplace_back(overlay, s);
    if (auto* p = parent()) p->setChildIndex(this, p->numChildren() - 1);
    // What the game's fingers held under it lets go, as a finger lifted there would.
    if (s->touchable())
        if (auto* st = stage()) st->releaseTouches();
}

void OverlayView::hide(const std::shared_ptr<Overlay>& overlay) {
    for (auto it = _shown.begin(); it != _shown.end(); ++it) {
        if (it->first.lock() != overlay) continue;
        auto s = std::move(it->second);
        _shown.erase(it);
        s->removeFromParent(true);
        return;
    }
}

}  // namespace engine::device
