/*
 * Wires a tool's body and guide to the stage, runs its entrance and takes it apart again. Touches
 * on the body and each frame are passed to the derived tool through onTouch and onFrame. setParts
 * has to come before startTool, which uses both parts without checking them. The _destroyed flag
 * stops both handlers once endTool has run.
 */
#include "game/cook/material/CookTool.h"

#include "engine/core/Juggler.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

CookTool::CookTool() {
    setVisible(false);
}

CookTool::~CookTool() = default;

std::optional<engine::Point> CookTool::tightPaintMiddle() const {
    const auto* img = dynamic_cast<const engine::display::Image*>(_body.get());
    if (!img) return std::nullopt;
    const auto& f = img->frame();
    // A picture whose paint fills its frame is stored whole.
    if (f.frameWidth <= 0 || f.frameHeight <= 0)
        return engine::Point{f.width() / 2, f.height() / 2};
    // The paint's offset inside the frame counts too: an offset of 10 and a paint width of 40 give
    // x = 10 + 20 = 30.
    return engine::Point{f.offsetX + f.region.width / 2, f.offsetY + f.region.height / 2};
}

bool CookTool::guideShown() const {
    return _guide && _guide->visible() && visible();
}

void CookTool::setParts(std::shared_ptr<engine::display::DisplayObject> body,
                        std::shared_ptr<engine::display::Image> guide, float guideRadians,
                        float guideX, float guideY) {
    _body = std::move(body);
    _guide = std::move(guide);
    _body->addEventListener(
        engine::display::TouchEvent::TOUCH,
        [this](engine::core::Event& e) {
            const auto* t = static_cast<engine::display::TouchEvent&>(e).getTouch(_body.get());
            if (!t || _destroyed) return;
            // onTouch may lead to the last outside reference being dropped; this one keeps the
            // tool alive until the handler returns.
            auto keep = weak_from_this().lock();
            onTouch(*t);
        },
        this);
    _guide->alignPivotCenter();
    _guide->setRotation(guideRadians);
    _guide->setPosition(guideX, guideY);
    _guide->setTouchable(false);
    _guide->setVisible(false);
}

void CookTool::startTool(float bodyRadians, double slide) {
    auto& j = Juggler::main();
    setVisible(true);
    setTouchable(false);
    _guide->setVisible(false);
    _body->setRotation(bodyRadians);
    _body->setAlpha(1);
    _body->setPosition(0, 0);
    engine::display::tween(j, *_body, slide).fromTo(props::x(*_body), SLIDE_FROM, 0);
    // The call is registered on the tool itself, so endTool's removeByTarget(this) drops it before
    // it could reach a guide already released.
    engine::display::delayedCall(j, *this, slide, [this] {
        _guide->setVisible(true);
        setTouchable(true);
    });
    _frameListener = addEventListener(
        engine::core::Event::ENTER_FRAME,
        [this](engine::core::Event&) {
            if (_destroyed) return;
            auto keep = weak_from_this().lock();
            onFrame();
        },
        this);
}

void CookTool::fadeBody() {
    engine::display::tween(Juggler::main(), *_body, FADE_OUT).to(props::alpha(*_body), 0);
}

bool CookTool::endTool() {
    if (_destroyed) return false;
    // Set before anything is released, so a nested call made during the tear-down returns false
    // instead of releasing twice.
    _destroyed = true;
    setVisible(false);
    setTouchable(false);
    if (_frameListener) removeEventListener(_frameListener);
    _frameListener = 0;
    Juggler::main().removeByTarget(this);
    cancelOwned();
    removeChildren(0, -1, true);
    _body.reset();
    _guide.reset();
    return true;
}

}  // namespace game::cook
