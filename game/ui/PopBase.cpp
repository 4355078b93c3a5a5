/*
 * Gives popups a shared life cycle: beginParts() clears the old parts, the add helpers fill the
 * popup, popIn() shows it, and shrinkAway() animates it out and frees everything. Two flags steer
 * this: _open holds from the opening (or markOpen()) until the parts are freed, and _closing only
 * during the shrink. Taps and repeated closes are dropped by testing both. A reopening in
 * mid-shrink removes the running tween, so init() must itself reset whatever the `after` call
 * would have.
 */
#include "game/ui/PopBase.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/manager/Lang.h"
#include "game/manager/SoundMgr.h"

namespace game::ui {

using engine::core::Juggler;
namespace props = engine::display::props;

PopBase::PopBase(std::string name) {
    setName(std::move(name));
    setVisible(false);
}

// The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches exact
// types: a long or a float falls through to `def`. A double is cut towards zero, so 2.9 gives 2,
// and anyBool() reads 0.5 as false.
int PopBase::anyInt(const std::any& v, int def) {
    if (const int* i = std::any_cast<int>(&v)) return *i;
    if (const bool* b = std::any_cast<bool>(&v)) return *b ? 1 : 0;
    if (const double* d = std::any_cast<double>(&v)) return static_cast<int>(*d);
    return def;
}

bool PopBase::anyBool(const std::any& v, bool def) {
    return anyInt(v, def ? 1 : 0) != 0;
}

std::string PopBase::anyText(const std::any& v) {
    if (const std::string* s = std::any_cast<std::string>(&v)) return *s;
    if (const char* const* c = std::any_cast<const char*>(&v)) return *c ? *c : "";
    return {};
}

int PopBase::langIndex() {
    switch (manager::LangSetting::get()) {
        case manager::Lang::KO:
            return 0;
        case manager::Lang::JA:
            return 2;
        default:
            return 1;
    }
}

void PopBase::shrinkWithList(std::shared_ptr<util::ScrollSprite>& list, float toScale,
                             std::function<void()> after) {
    // Tested here as well as in shrinkAway(), because a second call would otherwise destroy the
    // list again before being turned away.
    if (_closing || !_open) return;
    if (list) list->destroy();
    // Captures the caller's pointer by reference, so `list` must outlive the shrink: a member
    // fits, a local does not.
    shrinkAway(toScale, [&list, after = std::move(after)] {
        if (list) list->disposeData();
        list.reset();
        if (after) after();
    });
}

std::shared_ptr<engine::render::TextureAtlas> PopBase::atlas() const {
    return Assets::getPopup();
}

void PopBase::clearParts() {
    // Without this a shrink still running could finish later and free the parts of the new
    // opening.
    Juggler::main().removeTweens(this);
    // Parts may be mid-dispatch (a tapped button): detach first, then free.
    auto parts = children();
    removeChildren(0, -1, false);
    for (auto& p : parts) p->dispose();
    _open = false;
    _closing = false;
}

void PopBase::beginParts(bool open) {
    clearParts();
    _open = open;
    if (!open) setVisible(false);
}

engine::display::Quad& PopBase::addBackdrop() {
    // Centred on the origin (960 / 2 = 480, 1600 / 2 = 800). Add it before the other parts, since
    // later ones lie above it.
    auto dim = addChild(std::make_shared<engine::display::Quad>(960, 1600, 0x000000));
    dim->setPosition(-480, -800);
    dim->setAlpha(0.7f);
    return *dim;
}

std::shared_ptr<engine::display::Image> PopBase::addImage(
    const std::string& frame, float x, float y, bool centred,
    engine::display::DisplayObjectContainer* to) {
    auto img = std::make_shared<engine::display::Image>(atlas()->getFrame(frame));
    if (centred) img->setPivot(img->imageWidth() / 2, img->imageHeight() / 2);
    img->setPosition(x, y);
    img->setTouchable(false);
    (to ? to : this)->addChild(img);
    return img;
}

std::shared_ptr<engine::display::Button> PopBase::addButton(
    const std::string& frame, float x, float y, std::function<void()> onTap,
    engine::display::DisplayObjectContainer* to) {
    auto b = std::make_shared<engine::display::Button>(atlas()->getFrame(frame));
    b->setName(frame);
    b->setPosition(x, y);
    b->addEventListener(
        engine::core::Event::TRIGGERED,
        [this, onTap = std::move(onTap)](engine::core::Event&) {
            if (_closing || !_open) return;
            if (onTap) onTap();
        },
        this);
    (to ? to : this)->addChild(b);
    return b;
}

std::shared_ptr<engine::display::TextField> PopBase::addText(
    float w, float h, float x, float y, int size, uint32_t color, bool bold, int jaSize,
    bool jaBold, engine::display::DisplayObjectContainer* to) {
    const bool ja = manager::LangSetting::get() == manager::Lang::JA;
    // In Japanese a positive jaSize switches size and weight together; with the default -1 both
    // stay those of the other languages.
    auto t = std::make_shared<engine::display::TextField>(w, h, "", ja ? "device" : "Verdana",
                                                          ja && jaSize > 0 ? jaSize : size, color,
                                                          ja ? (jaSize > 0 ? jaBold : bold) : bold);
    t->setPosition(x, y);
    t->setTouchable(false);
    (to ? to : this)->addChild(t);
    return t;
}

void PopBase::popIn() {
    setVisible(true);
    Juggler& j = Juggler::main();
    j.removeTweens(this);
    setScale(0.5f);
    engine::display::tween(j, *this, POP_TIME, engine::core::Ease::OutBack)
        .to(props::scale(*this), 1);
    manager::SoundMgr::getInstance().playSound(manager::SOUND_POP_OPEN);
}

void PopBase::shrinkAway(float toScale, std::function<void()> after) {
    if (_closing || !_open) return;
    _closing = true;
    manager::SoundMgr::getInstance().playSound(manager::SOUND_POP_CLOSE);
    Juggler& j = Juggler::main();
    j.removeTweens(this);
    engine::display::tween(j, *this, POP_TIME, engine::core::Ease::InBack)
        .to(props::scale(*this), toScale)
        .onComplete([this, after = std::move(after)] {
            setVisible(false);
            // `after` still finds the parts alive, but must not reopen this popup: clearParts()
            // follows and would free the new parts at once.
            if (after) after();
            // Freeing the parts cancels whatever they still owned.
            clearParts();
        });
}

}  // namespace game::ui
