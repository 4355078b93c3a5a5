/*
 * Shows a picture just taken in a photo frame, with buttons to close, save, share and upload it.
 * init() resets the popup to its hidden start state, then takePic() stores the picture and runs a
 * timed sequence of flash, falling frame and buttons. _armed is set only at the end of that
 * sequence, and the close, save and share handlers ignore taps without it. The delayed calls are
 * bound to this object, so init() and destroy() can cancel them together. The parts are built
 * once, in the constructor, and destroy() is final.
 */
#include "game/ui/PopPhoto.h"

#include "engine/core/Juggler.h"
#include "engine/display/RenderContext.h"
#include "engine/display/Tweens.h"
#include "engine/media/PictureCodec.h"
#include "engine/render/BitmapTexture.h"
#include "game/Assets.h"
#include "game/Main.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/InDeco.h"
#include "game/ui/ContestArt.h"
#include "game/ui/PhotoName.h"
#include "game/ui/PopBase.h"
#include "game/ui/UploadBtn.h"

namespace game::ui {

using engine::core::Ease;
using engine::core::Juggler;
using engine::display::Button;
using engine::display::Image;
namespace props = engine::display::props;

PopPhoto::PopPhoto(screens::InDeco* screen) : _screen(screen) {
    setName("PopPhoto");
    build();
    setVisible(false);
}

void PopPhoto::build() {
    auto deco = Assets::getAtlasDeco();
    _flash = addChild(std::make_shared<engine::display::Quad>(480, 800, 0xFFFFFF));
    _frame = addChild(std::make_shared<engine::display::Sprite>());
    _frame->addChild(std::make_shared<Image>(ContestArt::frame(deco, "photoFrame0000")));
    _frame->setTouchable(false);
    _close = addChild(std::make_shared<Button>(ContestArt::frame(deco, "xBtn0000")));
    _close->setPosition(410, 110);
    _upload = addChild(std::make_shared<UploadBtn>(this));
    // It shrinks about its middle: its pivot is there.
    _upload->setPosition(31 + _upload->pivotX(), 550 + _upload->pivotY());
    _save = addChild(
        std::make_shared<Button>(ContestArt::frame(deco, ContestArt::langFrame("saveBtn"))));
    _save->setPosition(194, 554);
    _share = addChild(
        std::make_shared<Button>(ContestArt::frame(deco, ContestArt::langFrame("shareBtn"))));
    _share->setPosition(354, 554);
    _close->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { pressClose(); }, this);
    _save->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { pressSave(); }, this);
    _share->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { pressShare(); }, this);
}

// Bare pointers, null after destroy(). The callers check _frame or _armed first, both of which
// destroy() clears.
std::vector<engine::display::DisplayObject*> PopPhoto::buttons() const {
    return {_close.get(), _save.get(), _share.get(), _upload.get()};
}

void PopPhoto::init() {
    // After destroy() there is no frame and nothing rebuilds it, so init() and takePic() do
    // nothing from then on.
    if (!_frame) return;
    Juggler& j = Juggler::main();
    // A sequence cut short by a new opening would otherwise go on and arm the buttons or hide the
    // popup in the middle of the new one.
    j.removeByTarget(this);
    for (auto* o : {static_cast<engine::display::DisplayObject*>(_flash.get()),
                    static_cast<engine::display::DisplayObject*>(_frame.get())})
        j.removeByTarget(o);
    for (auto* b : buttons()) {
        j.removeByTarget(b);
        b->setAlpha(0);
    }
    setVisible(true);
    _armed = false;
    _upload->destroyEvent();
    _frame->setAlpha(0);
    // Closing leaves the frame turned by 0.5, so it is set straight again.
    _frame->setRotation(0);
    _flash->setColor(0xFFFFFF);
    _flash->setAlpha(0);
    // Each opening can earn the save hearts once and the share hearts once.
    _saveHearts = _shareHearts = true;
    _upload->init();
}

void PopPhoto::takePic(const engine::media::Bitmap& picture) {
    if (!_frame) return;
    // A copy is kept for saving, sharing and the JPEG, apart from the texture made for display.
    _picture = picture;
    _flash->setColor(0xFFFFFF);
    _flash->setAlpha(1);
    manager::SoundMgr::getInstance().playSound(manager::SOUND_CAMERA);
    auto tex =
        engine::render::BitmapTexture::toTexture(engine::display::currentRenderer(), picture);
    // The first picture creates the image, and later ones only swap its texture. The pivot is
    // taken once, with the photo already inside and before any scale or turn has been applied, so
    // that the frame's size is its plain one.
    if (!_photo) {
        _photo = _frame->addChild(std::make_shared<Image>(tex));
        _photo->setPosition(27, 27);
        _photo->setTouchable(false);
        _frame->setPivot(_frame->width() / 2, _frame->height() / 2);
    } else {
        _photo->setTexture(tex);
        _photo->readjustSize();
    }
    Juggler& j = Juggler::main();
    // The white flash holds for 0.3 s and then fades for 0.5 s, ending at 0.8 s, just when the
    // next step takes over.
    engine::display::delayedCall(j, *this, 0.3, [this, &j] {
        engine::display::tween(j, *_flash, 0.5, Ease::OutCirc).to(props::alpha(*_flash), 0.1f);
    });
    engine::display::delayedCall(j, *this, 0.8, [this, &j] {
        // Removes what is left of the white fade, which would otherwise compete with the new tween
        // for the same alpha. The quad now turns black and serves as the dim behind the frame.
        j.removeByTarget(_flash.get());
        _flash->setColor(0x000000);
        engine::display::tween(j, *_flash, 0.3).to(props::alpha(*_flash), 0.6f);
        // The frame falls from y 220 to 320 while it shrinks from 1.2 to 1 and fades in, done at
        // about 1.3 s.
        _frame->setPosition(240, 220);
        _frame->setScale(1.2f);
        engine::display::tween(j, *_frame, 0.5, Ease::OutBounce)
            .to(props::y(*_frame), 320)
            .to(props::scale(*_frame), 1)
            .to(props::alpha(*_frame), 1);
        manager::SoundMgr::getInstance().playSound(manager::SOUND_PHOTO_OPEN);
    });
    engine::display::delayedCall(j, *this, BUTTONS_AT, [this, &j] {
        for (auto* b : buttons()) engine::display::tween(j, *b, 0.3).to(props::alpha(*b), 1);
        // Armed as the fade-in begins, so a tap on a button that is still half transparent already
        // counts.
        _armed = true;
        _upload->initEvent();
    });
}

// Encodes anew on each call; the result is empty when no picture has been taken.
std::vector<uint8_t> PopPhoto::getJpg() const {
    if (!_picture) return {};
    return engine::media::PictureCodec::encodeJpeg(*_picture, JPEG_QUALITY);
}

void PopPhoto::pressClose() {
    if (!_armed) return;
    // Disarmed first, so a second tap during the closing steps does nothing.
    _armed = false;
    auto& sound = manager::SoundMgr::getInstance();
    sound.playSound(manager::SOUND_BTN_CLICK);
    sound.playSound(manager::SOUND_PHOTO_CLOSE);
    _upload->destroyEvent();
    Juggler& j = Juggler::main();
    for (auto* b : buttons()) engine::display::tween(j, *b, 0.3).to(props::alpha(*b), 0);
    engine::display::tween(j, *_frame, 0.4, Ease::InCirc)
        .to(props::y(*_frame), 700)
        .to(props::rotation(*_frame), 0.5f);
    // The steps overlap: the dim fades from 0.2 to 0.5 s, the canvas comes back at 0.3 s behind
    // it, and the popup hides at 0.5 s, when the fade ends.
    engine::display::delayedCall(j, *this, 0.2, [this, &j] {
        engine::display::tween(j, *_flash, 0.3).to(props::alpha(*_flash), 0);
    });
    engine::display::delayedCall(j, *this, 0.3, [this] {
        if (_screen) _screen->showCanvas();
    });
    engine::display::delayedCall(j, *this, 0.5, [this] { setVisible(false); });
}

void PopPhoto::pressSave() {
    if (!_armed || !_picture) return;
    manager::SoundMgr::getInstance().playSound(manager::SOUND_SAVE);
    const std::string saved = manager::SaveMgr::getInstance().saveFileImage(
        *_picture, PhotoName::next("FOOD_", _lastSaveMs));
    // The album of iOS answers no path; a save there does not fail.
    const bool ok = !saved.empty() || Main::PLATFORM == Main::IOS;
    // The flag is spent only on a success: after a failed save the next good one still pays, and
    // the one after that gives nothing.
    if (ok && _saveHearts) {
        _saveHearts = false;
        manager::HeartMgr::getInstance().makeHeart(240, 400, manager::HeartMgr::PHOTO_SAVE_HEART);
    }
}

void PopPhoto::pressShare() {
    if (!_armed || !_picture) return;
    manager::SoundMgr::getInstance().playSound(manager::SOUND_SAVE);
    // Here the result is a plain yes or no, so iOS needs no exception as it does for saving.
    const bool ok = manager::SaveMgr::getInstance().shareImage(
        *_picture, PhotoName::next("FOOD_", _lastSaveMs));
    if (ok && _shareHearts) {
        _shareHearts = false;
        manager::HeartMgr::getInstance().makeHeart(240, 400, manager::HeartMgr::PHOTO_SHARE_HEART);
    }
}

void PopPhoto::destroy() {
    setVisible(false);
    _armed = false;
    Juggler& j = Juggler::main();
    j.removeByTarget(this);
    // Tweens on the parts have the parts as their targets, so cancelling by this object alone
    // would leave them running; they go before the parts are released.
    for (const auto& o : children()) j.removeByTarget(o.get());
    if (_frame) j.removeByTarget(_frame.get());
    _picture.reset();
    // Guarded because a second destroy() finds the button already gone.
    if (_upload) _upload->destroy();
    removeChildren(0, -1, true);
    _flash.reset();
    _frame.reset();
    _photo.reset();
    _close.reset();
    _save.reset();
    _share.reset();
    _upload.reset();
}

}  // namespace game::ui
