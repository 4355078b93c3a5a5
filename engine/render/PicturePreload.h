#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/Bitmap.h"
#include "engine/render/TextureAtlas.h"

namespace engine::render {

// Atlas pictures read and decoded on worker threads before their atlases are loaded: the
// start-up names the atlases the title needs, the workers decode their pictures while the logo
// shows, and TextureAtlas::load takes a decoded picture instead of decoding it again (waiting
// for a worker still at it). The workers read the descriptions first (so the frame that queues
// them parses nothing), then decode the pictures in the order queued. The pictures come back
// through futures; nothing else is shared while they run.
//
// Pictures may be queued as a batch of their own (a screen's pictures decoded while the cover
// before it shows), told apart and cancelled without touching the others.
class PicturePreload {
  public:
    // Decoding threads at most.
    static constexpr int WORKERS = 2;
    // Bytes of pictures decoding or decoded and not taken yet, at most (a picture's size read
    // from its file's header): the workers wait for a take (or a drop) before beginning one that
    // would go past it, unless none waits. A few small pictures, or one or two atlases, ahead.
    static constexpr std::size_t AHEAD_BYTES = 16u << 20;
    // Sets that limit (0: AHEAD_BYTES).
    static void limitAhead(std::size_t bytes);

    // Queues the pictures of these atlas descriptions, after those already queued (a
    // description already queued is not queued twice).
    static void start(std::vector<std::string> atlasXmlPaths);
    // The same as a batch of its own: its id, 0 when none of them was queued.
    static uint64_t begin(std::vector<std::string> atlasXmlPaths);
    // Queues these atlas descriptions to be read by the workers, their pictures never decoded
    // there: read a few rows at a time by whoever sends them (takeUndecoded). A picture asked
    // for whole (take) is decoded by the caller.
    static void describe(std::vector<std::string> atlasXmlPaths);
    // Forgets that atlas when it was queued for its description only; true when so: its picture
    // is the caller's to read. Its description is to be taken first.
    static bool takeUndecoded(const std::string& atlasXmlPath);
    // The decoded picture of that file, once: waits for a worker still at it, or decodes it here
    // when no worker has begun it; nullopt when no preload has it or it cannot be decoded.
    static std::optional<media::Bitmap> take(const std::string& picturePath);
    // The description of a queued atlas as a worker read it, once (nullopt when none has read it
    // yet, or it was taken): an atlas made of the picture need not parse it again.
    static std::optional<TextureAtlas::Description> takeDescription(
        const std::string& atlasXmlPath);
    // Whether that picture is queued and not taken yet.
    static bool has(const std::string& picturePath);
    // Whether that picture is decoded (or failed) and not taken yet: take() would not wait.
    static bool ready(const std::string& picturePath);
    // Whether loading the atlas of this description now takes its picture without waiting: its
    // picture is decoded, or nothing decodes it.
    static bool atlasReady(const std::string& atlasXmlPath);
    // Pictures a worker began (decoding, or decoded) that were not taken yet.
    static std::size_t decodingAhead();
    // Their bytes.
    static std::size_t bytesAhead();
    // Whether the workers wait for a take before beginning the next picture queued.
    static bool held();
    // Whether pictures were queued and not all were taken.
    static bool pending();
    static bool pending(uint64_t batch);
    // The descriptions of a batch whose pictures were not taken yet, in the order given.
    static std::vector<std::string> queued(uint64_t batch);
    // Drops one queued atlas's picture: never decoded when no worker has begun it, let go if
    // decoded.
    static void drop(const std::string& atlasXmlPath);
    // Stops the workers, joins them and drops what they decoded.
    static void cancel();
    // Drops one batch: what no worker has begun is never decoded; the other pictures go on.
    static void cancel(uint64_t batch);
    // Gives the heaps' free pages back to the system on a thread of its own (decoded pictures
    // come from the workers' heaps, which keep their pages until trimmed).
    static void trim();
    // The same on the calling thread.
    static void trimHere();
    // Lets a picture go on a thread of its own: unmapping the pages of a big picture takes
    // milliseconds (the other threads' views of them are flushed too). For a picture let go in
    // a frame's budget; a loop loading many pictures at once is faster freeing its own.
    static void release(media::Bitmap picture);
    // Whether pictures given to release() are not all let go yet.
    static bool releasing();
};

}  // namespace engine::render
