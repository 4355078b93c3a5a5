#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/AudioBuffer.h"

namespace engine::media {

// Where sounds are mixed: the sound device, or nothing at all. A back end plays buffers on
// numbered voices. A voice that ends by itself is reported once by update(); a voice is never
// handed out again before the game thread has seen it end, so a report always means the play
// that was started on it. A stopped voice is not reported.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual std::string name() const = 0;
    // Reads a sound file; nullptr when it cannot be read.
    virtual std::shared_ptr<AudioBuffer> load(const std::string& path) = 0;
    // A sound file read and decoded into plain memory, ready for the device.
    struct Decoded {
        bool ok = false;
        double durationMs = 0;
        std::vector<uint8_t> pcm;  // in the device's format (empty without a device)
    };
    // Reads and decodes a sound file without touching the device or any state of this back
    // end that changes, so it may run on a worker thread while the game plays on.
    virtual Decoded decode(const std::string& path) const = 0;
    // Makes a decoded sound a buffer of this back end (game thread); nullptr when it failed.
    virtual std::shared_ptr<AudioBuffer> adopt(Decoded decoded) = 0;
    // Plays from startMs to the end, `loops` times (at least once); -1 when it cannot play.
    virtual int play(const std::shared_ptr<AudioBuffer>& buffer, int loops, double startMs,
                     float volume) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    // Advances by dt seconds of game time and appends the voices that ended by themselves.
    virtual void update(double dt, std::vector<int>& ended) = 0;
};

}  // namespace engine::media
