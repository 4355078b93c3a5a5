#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Owner.h"

namespace engine::media {

class SoundSystem;

// A handle to one play of a sound. Cheap to copy; every call on a channel that has ended or
// was stopped does nothing, and so does every call once the sound system is gone. An empty
// handle (effects off, nothing to play) is false.
class SoundChannel {
  public:
    SoundChannel() = default;
    SoundChannel(std::weak_ptr<SoundSystem*> system, uint64_t id)
        : _system(std::move(system)), _id(id) {}

    explicit operator bool() const { return _id != 0; }
    uint64_t id() const { return _id; }

    bool playing() const;
    void stop() const;
    void setVolume(float volume) const;
    float volume() const;
    void pause() const;
    void resume() const;
    // Called on the game thread once the last loop has played, unless the owner is gone by
    // then (destroyed, or for a token also disposed). A stopped channel reports nothing.
    void onComplete(std::weak_ptr<const void> owner, std::function<void()> callback) const;
    void onComplete(engine::core::LifeToken owner, std::function<void()> callback) const;

    bool operator==(const SoundChannel& o) const { return _id == o._id; }

  private:
    SoundSystem* system() const;

    std::weak_ptr<SoundSystem*> _system;
    uint64_t _id = 0;
};

}  // namespace engine::media
