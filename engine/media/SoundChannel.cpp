#include "engine/media/SoundChannel.h"

#include "engine/media/SoundSystem.h"

namespace engine::media {

bool SoundChannel::playing() const {
    return _system && _system->playing(_id);
}
void SoundChannel::stop() const {
    if (_system) _system->stop(_id);
}
void SoundChannel::setVolume(float volume) const {
    if (_system) _system->setVolume(_id, volume);
}
float SoundChannel::volume() const {
    return _system ? _system->volume(_id) : 0.f;
}
void SoundChannel::pause() const {
    if (_system) _system->pause(_id);
}
void SoundChannel::resume() const {
    if (_system) _system->resume(_id);
}
void SoundChannel::onComplete(std::weak_ptr<const void> owner,
                              std::function<void()> callback) const {
    if (_system) _system->onComplete(_id, std::move(owner), std::move(callback));
}

}  // namespace engine::media
