#include "game/ui/PopPhoto.h"

#include "engine/display/RenderContext.h"
#include "engine/media/PictureCodec.h"
#include "engine/render/BitmapTexture.h"
#include "game/Assets.h"
#include "game/screens/InDeco.h"

namespace game::ui {

namespace display = engine::display;

PopPhoto::PopPhoto(screens::InDeco* screen) : _screen(screen) {
    setName("popPhoto");
    setVisible(false);
    addEventListener(
        engine::core::Event::ADDED_TO_STAGE, [this](engine::core::Event&) { build(); }, this);
}

void PopPhoto::build() {
    if (_built) return;
    _built = true;
    // Takes every touch meant for the screen beneath while shown.
    _shade = addChild(std::make_shared<display::Quad>(480, 800, 0x000000));
    _shade->setAlpha(0);
    _photo = addChild(std::make_shared<display::Image>(engine::render::Frame{}));
    _photo->setPosition(PHOTO_X, PHOTO_Y);
    _photo->setTouchable(false);
    _photo->setVisible(false);
    _close =
        addChild(std::make_shared<display::Button>(Assets::getAtlasDeco()->getFrame("xBtn0000")));
    _close->setPosition(410, 110);
    _close->setVisible(false);
    _close->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { close(); }, this);
}

void PopPhoto::init() {
    build();
    setVisible(true);
    _shade->setAlpha(0);
    _photo->setVisible(false);
    _close->setVisible(false);
}

void PopPhoto::takePic(const engine::media::Bitmap& picture) {
    build();
    _picture = picture;
    _photo->setTexture(
        engine::render::BitmapTexture::toTexture(display::currentRenderer(), *_picture));
    _photo->readjustSize();
    _photo->setVisible(true);
    _shade->setAlpha(0.6f);
    _close->setVisible(true);
}

std::vector<uint8_t> PopPhoto::getJpg() const {
    if (!_picture) return {};
    return engine::media::PictureCodec::encodeJpeg(*_picture,
                                                   engine::media::PictureCodec::JPEG_QUALITY);
}

void PopPhoto::close() {
    if (!visible()) return;
    setVisible(false);
    if (_screen) _screen->showCanvas();
}

void PopPhoto::destroy() {
    setVisible(false);
    _picture.reset();
    if (_close) _close->removeEventListenersOf(this);
    removeChildren(0, -1, true);
    _shade.reset();
    _photo.reset();
    _close.reset();
    _built = false;
}

}  // namespace game::ui
