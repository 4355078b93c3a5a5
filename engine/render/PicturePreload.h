#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/media/Bitmap.h"

namespace engine::render {

// Atlas pictures read and decoded on worker threads before their atlases are loaded: the
// start-up names the atlases the title needs, the workers decode their pictures while the logo
// shows, and TextureAtlas::load takes a decoded picture instead of decoding it again (waiting
// for a worker still at it). The workers' pictures come back through futures; nothing else is
// shared while they run.
class PicturePreload {
  public:
    // Decoding threads at most.
    static constexpr int WORKERS = 2;

    // Queues the pictures of these atlas descriptions, after those already queued (a picture
    // already queued is not queued twice).
    static void start(std::vector<std::string> atlasXmlPaths);
    // The decoded picture of that file, once: waits for a worker still at it, or decodes it here
    // when no worker has begun it; nullopt when no preload has it or it cannot be decoded.
    static std::optional<media::Bitmap> take(const std::string& picturePath);
    // Whether that picture is queued and not taken yet.
    static bool has(const std::string& picturePath);
    // Whether that picture is decoded (or failed) and not taken yet: take() would not wait.
    static bool ready(const std::string& picturePath);
    // Whether a preload was started and not all its pictures were taken.
    static bool pending();
    // Stops the workers, joins them and drops what they decoded.
    static void cancel();
    // Gives the heaps' free pages back to the system on a thread of its own (decoded pictures
    // come from the workers' heaps, which keep their pages until trimmed).
    static void trim();
};

}  // namespace engine::render
