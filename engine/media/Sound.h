#pragma once

#include <memory>
#include <string>

#include "engine/media/AudioBuffer.h"

namespace engine::media {

// One loaded sound, shared by every channel that plays it.
class Sound {
  public:
    Sound(std::string name, std::shared_ptr<AudioBuffer> buffer)
        : _name(std::move(name)), _buffer(std::move(buffer)) {}

    const std::string& name() const { return _name; }
    double durationMs() const { return _buffer->durationMs(); }
    const std::shared_ptr<AudioBuffer>& buffer() const { return _buffer; }

  private:
    std::string _name;
    std::shared_ptr<AudioBuffer> _buffer;
};

}  // namespace engine::media
