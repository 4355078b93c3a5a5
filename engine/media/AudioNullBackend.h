#pragma once

#include <vector>

#include "engine/media/AudioBackend.h"

namespace engine::media {

// A back end without a sound device, for headless runs and tests: nothing is heard, but every
// voice lasts exactly as long as it would on the device, measured on the game's clock.
class AudioNullBackend : public AudioBackend {
  public:
    std::string name() const override { return "null"; }
    std::shared_ptr<AudioBuffer> load(const std::string& path) override;
    Decoded decode(const std::string& path) const override;
    std::shared_ptr<AudioBuffer> adopt(Decoded decoded) override;
    int play(const std::shared_ptr<AudioBuffer>& buffer, int loops, double startMs,
             float volume) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void update(double dt, std::vector<int>& ended) override;

    // For tests: voices now sounding (paused ones included), and one voice's state.
    int activeVoices() const;
    float volume(int voice) const;
    bool paused(int voice) const;
    // Seconds a voice has been audible so far.
    double elapsed(int voice) const;

  private:
    struct Voice {
        std::shared_ptr<AudioBuffer> buffer;
        double total = 0;  // seconds
        double elapsed = 0;
        float volume = 1;
        bool active = false;
        bool paused = false;
    };
    Voice* find(int voice);
    const Voice* find(int voice) const;

    std::vector<Voice> _voices;
};

}  // namespace engine::media
