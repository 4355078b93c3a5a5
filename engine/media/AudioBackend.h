#pragma once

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
