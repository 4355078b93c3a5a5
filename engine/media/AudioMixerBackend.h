#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/media/AudioBackend.h"

struct Mix_Chunk;

namespace engine::media {

struct MixerApi;

// Plays through the sound device with SDL_mixer (opened at run time, see MixerApi). The mixer
// reports finished channels on its own thread; they are queued here and handed to the game thread
// by update().
class AudioMixerBackend : public AudioBackend {
  public:
    // Opens the device; nullptr when there is none (the caller falls back to the null one),
    // with the reason in `error`.
    static std::unique_ptr<AudioMixerBackend> open(std::string* error = nullptr);
    ~AudioMixerBackend() override;

    std::string name() const override { return "mixer"; }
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

  private:
    AudioMixerBackend(const MixerApi& mix, int freq, int frameBytes, uint16_t format, int channels);
    static void channelFinished(int channel);
    void release(int voice);

    enum class State { FREE, PLAYING, STOPPING };
    struct Voice {
        State state = State::FREE;
        std::shared_ptr<AudioBuffer> buffer;
        Mix_Chunk* view = nullptr;  // a window into the buffer's samples from the start offset
    };

    const MixerApi& _mix;
    // The device's format: fixed once open, so decoding may read it from another thread.
    const int _freq;
    const int _frameBytes;
    const uint16_t _format;
    const int _channels;
    std::vector<Voice> _voices;
    std::mutex _mutex;           // guards _finished, shared with the mixer's thread
    std::vector<int> _finished;  // filled by the mixer's thread
    std::vector<int> _draining;  // game thread only
};

}  // namespace engine::media
