/*
 * Fetches and decodes one picture, keeps the bitmap and puts it into the caller's image at the
 * size that image already had.
 */
#include "game/util/ImageLoader.h"

#include "engine/display/RenderContext.h"
#include "engine/media/PictureCodec.h"
#include "engine/render/BitmapTexture.h"
#include "game/util/ImageFetch.h"

namespace game::util {

ImageLoader::ImageLoader(const std::string& address, std::shared_ptr<engine::display::Image> image)
    : _image(image) {
    engine::core::LifeToken imageLife = image ? image->token() : engine::core::LifeToken();
    ImageFetch::fetch(
        address, token(),
        [this, imageLife](const std::vector<uint8_t>& bytes) {
            auto bitmap = engine::media::PictureCodec::decode(bytes);
            if (!bitmap) return;
            // Kept before the image is checked, so getBitData has the bitmap even if the image is
            // gone.
            _bitmap = *bitmap;
            auto img = _image.lock();
            if (!img || !imageLife.alive()) return;
            // A new texture may bring its own size: a 200 pixel wide picture in an image 80 wide
            // must still show at 80.
            const float w = img->width(), h = img->height();
            img->setTexture(engine::render::BitmapTexture::toTexture(
                engine::display::currentRenderer(), *bitmap));
            img->setWidth(w);
            img->setHeight(h);
        },
        [] {});
}

}  // namespace game::util
