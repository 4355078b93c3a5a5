#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/media/Bitmap.h"

namespace engine::render {

// Atlas pictures read and decoded on a worker thread before their atlases are loaded: the
// start-up names the atlases the title needs, the worker decodes their pictures while the logo
// shows, and TextureAtlas::load takes a decoded picture instead of decoding it again (waiting
// for the worker if it is still at it). The worker's pictures come back through a future;
// nothing is shared while it runs.
class PicturePreload {
  public:
    // Starts decoding the pictures of these atlas descriptions (nothing while one runs).
    static void start(std::vector<std::string> atlasXmlPaths);
    // The decoded picture of that file, once (waits for a worker still at it); nullopt when
    // no preload has it.
    static std::optional<media::Bitmap> take(const std::string& picturePath);
    // Whether a preload was started and not all its pictures were taken.
    static bool pending();
    // Stops the worker, joins it and drops what it decoded.
    static void cancel();
};

}  // namespace engine::render
