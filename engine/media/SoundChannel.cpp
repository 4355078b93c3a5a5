/*
 * Forwards each call, with the stored id, to the sound system if that still exists. The handle
 * keeps no playback state: the system looks the id up on each call, so copies of a handle act on
 * the same play.
 */
#include "engine/media/SoundChannel.h"

#include "engine/media/SoundSystem.h"

namespace engine::media {

// The system owns the pointer that _system watches and resets it in its destructor, after which
// lock() gives null.
SoundSystem* SoundChannel::system() const {
    auto link = _system.lock();
    return link ? *link : nullptr;
}

bool SoundChannel::playing() const {
    return system() && system()->playing(_id);
}
void SoundChannel::stop() const {
    if (SoundSystem* s = system()) s->stop(_id);
}
void SoundChannel::setVolume(float volume) const {
    if (SoundSystem* s = system()) s->setVolume(_id, volume);
}
float SoundChannel::volume() const {
    SoundSystem* s = system();
    return s ? s->volume(_id) : 0.f;
}
void SoundChannel::pause() const {
    if (SoundSystem* s = system()) s->pause(_id);
}
void SoundChannel::resume() const {
    if (SoundSystem* s = system()) s->resume(_id);
}
void SoundChannel::onComplete(std::weak_ptr<const void> owner,
                              std::function<void()> callback) const {
    if (SoundSystem* s = system()) s->onComplete(_id, std::move(owner), std::move(callback));
}
void SoundChannel::onComplete(engine::core::LifeToken owner, std::function<void()> callback) const {
    if (SoundSystem* s = system()) s->onComplete(_id, std::move(owner), std::move(callback));
}

}  // namespace engine::media
