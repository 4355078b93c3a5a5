#pragma once

namespace engine::media {

// The decoded content of one sound file, as a back end holds it.
class AudioBuffer {
  public:
    explicit AudioBuffer(double durationMs) : _durationMs(durationMs) {}
    virtual ~AudioBuffer() = default;
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

    double durationMs() const { return _durationMs; }

  private:
    double _durationMs;
};

}  // namespace engine::media
