#pragma once

#include <cstdint>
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
//
// Several batches may run side by side, each on a worker of its own; a picture is taken from
// whichever batch has it.
class PicturePreload {
  public:
    // Starts decoding the pictures of these atlas descriptions (nothing while one runs).
    static void start(std::vector<std::string> atlasXmlPaths);
    // A batch of its own beside any running: the worker reads the descriptions (so the caller's
    // frame parses nothing) and decodes their pictures in the order given. Its id, 0 when
    // there is nothing to decode.
    static uint64_t begin(std::vector<std::string> atlasXmlPaths);
    // The decoded picture of that file, once (waits for a worker still at it); nullopt when
    // no preload has it.
    static std::optional<media::Bitmap> take(const std::string& picturePath);
    // Whether loading the atlas of this description now takes a picture without waiting: its
    // picture is decoded, or no batch is decoding it.
    static bool ready(const std::string& atlasXmlPath);
    // Whether a preload was started and not all its pictures were taken.
    static bool pending();
    static bool pending(uint64_t batch);
    // The descriptions of a batch whose pictures were not taken yet, in the order given.
    static std::vector<std::string> queued(uint64_t batch);
    // Stops the workers, joins them and drops what they decoded.
    static void cancel();
    // The same for one batch.
    static void cancel(uint64_t batch);
};

}  // namespace engine::render
