/*
 * Shows a placeholder until a fetched picture replaces it, at an unchanged display size. load and
 * clear both advance _channel, and a result is used only while its number is current, so the
 * latest call wins.
 */
#include "game/util/LoadImage.h"

#include "engine/display/RenderContext.h"
#include "engine/media/PictureCodec.h"
#include "engine/render/BitmapTexture.h"
#include "game/util/ImageFetch.h"

namespace game::util {

LoadImage::LoadImage(engine::render::Frame placeholder) : Image(std::move(placeholder)) {}

void LoadImage::clear(engine::render::Frame placeholder) {
    // Makes any load still under way stale, so its picture cannot replace the placeholder.
    ++_channel;
    _loaded = false;
    const float w = width(), h = height();
    setFrame(std::move(placeholder));
    setWidth(w);
    setHeight(h);
}

void LoadImage::load(const std::string& address) {
    // If load 1 answers after load 2 has begun, 1 no longer equals _channel and its bytes are
    // dropped.
    const uint64_t channel = ++_channel;
    ImageFetch::fetch(
        address, token(),
        [this, channel](const std::vector<uint8_t>& bytes) {
            if (channel != _channel) return;  // replaced by a later load
            auto bitmap = engine::media::PictureCodec::decode(bytes);
            // Undecodable bytes leave the present picture and _loaded as they were.
            if (!bitmap) return;
            const float w = width(), h = height();
            setTexture(engine::render::BitmapTexture::toTexture(engine::display::currentRenderer(),
                                                                *bitmap));
            setWidth(w);
            setHeight(h);
            _loaded = true;
        },
        [] {});
}

}  // namespace game::util
