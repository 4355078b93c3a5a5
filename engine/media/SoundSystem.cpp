/*
 * Keeps two linked tables of what is playing: _channels from id to state, and _byVoice from the
 * back end's voice number to the id. play() fills both, while stop() and update() take entries
 * out, so a call with an id that has gone finds nothing and is ignored. Sounds enter the cache
 * through load(), or from a preload worker whose result update() or load() collects. The tables
 * have no lock, so they belong to one thread; a worker uses only the back end, its path and its
 * promise.
 */
#include "engine/media/SoundSystem.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "BuildPaths.h"
#include "engine/media/AudioMixerBackend.h"
#include "engine/media/AudioNullBackend.h"

namespace engine::media {

namespace {
float clampVolume(float v) {
    // A NaN fails the comparison and so takes the 0 branch; 1.7 becomes 1 and -0.2 becomes 0.
    return v >= 0 ? std::min(v, 1.f) : 0.f;
}  // NaN -> 0
}  // namespace

// A null back end is replaced here, so the other methods use _backend without checking it.
SoundSystem::SoundSystem(std::unique_ptr<AudioBackend> backend, std::string soundDir)
    : _backend(backend ? std::move(backend) : std::make_unique<AudioNullBackend>()),
      _soundDir(std::move(soundDir)) {}

SoundSystem::~SoundSystem() {
    // Workers first: they read the back end's format.
    for (auto& p : _pending) p.worker.request_stop();
    // Joins the workers: one that has not yet checked for a stop skips its decode, one already
    // decoding is waited for.
    _pending.clear();
    // From here channel handles find no system, so calls through them do nothing during the rest
    // of the teardown.
    _self.reset();
    _channels.clear();
    _cache.clear();
    _backend.reset();
}

std::unique_ptr<AudioBackend> SoundSystem::makeBackend(bool headless) {
    if (!headless) {
        std::string why;
        if (auto mixer = AudioMixerBackend::open(&why)) return mixer;
        std::fprintf(stderr, "sound: no sound device (%s); the game runs without sound\n",
                     why.c_str());
    }
    return std::make_unique<AudioNullBackend>();
}

std::string SoundSystem::defaultSoundDir() {
    const char* env = std::getenv("PELIO_ASSET_DIR");
    // A variable that is set but empty counts as unset.
    std::string base = env && *env ? env : PELIO_ASSET_DIR;
    return base + "/sounds";
}

bool SoundSystem::plainName(const std::string& name) {
    // Names pick a file in our own folder and nothing else.
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        // Dots and slashes fail, so "../a" is refused at its first character.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

void SoundSystem::preload(const std::string& name) {
    if (!plainName(name) || _cache.count(name)) return;
    for (const auto& p : _pending)
        if (p.name == name) return;
    std::promise<AudioBackend::Decoded> promise;
    Pending p;
    p.name = name;
    p.result = promise.get_future();
    // The path is built on this thread and the back end passed as a raw pointer, so the worker
    // never reads this object's members.
    const AudioBackend* backend = _backend.get();
    p.worker = std::jthread([backend, path = pathOf(name),
                             promise = std::move(promise)](std::stop_token stop) mutable {
        // A stopped worker still delivers an empty result, so the future is not left without a
        // value.
        promise.set_value(stop.stop_requested() ? AudioBackend::Decoded{} : backend->decode(path));
        // SDL keeps an error text per thread; a thread it did not start frees its own.
        SDL_TLSCleanup();
    });
    _pending.push_back(std::move(p));
}

// An existing entry wins. A failed decode leaves no entry, so a later load() or preload() tries
// the file again.
void SoundSystem::adopt(const std::string& name, AudioBackend::Decoded decoded) {
    if (_cache.count(name)) return;
    if (auto buffer = _backend->adopt(std::move(decoded)))
        _cache.emplace(name, std::make_shared<Sound>(name, std::move(buffer)));
}

std::shared_ptr<Sound> SoundSystem::load(const std::string& name) {
    auto cached = _cache.find(name);
    if (cached != _cache.end()) return cached->second;
    for (auto it = _pending.begin(); it != _pending.end(); ++it) {
        if (it->name != name) continue;
        // Wanted before the worker is done: wait for it.
        AudioBackend::Decoded decoded = it->result.get();
        // Erasing also joins the worker, which may still be cleaning up after delivering its
        // result.
        _pending.erase(it);
        adopt(name, std::move(decoded));
        cached = _cache.find(name);
        // A file the worker could not read is not read again.
        return cached != _cache.end() ? cached->second : nullptr;
    }
    // Names in the cache or pending passed this check on their way in, so only new ones need it.
    if (!plainName(name)) return nullptr;
    auto buffer = _backend->load(pathOf(name));
    if (!buffer) return nullptr;
    auto sound = std::make_shared<Sound>(name, std::move(buffer));
    _cache.emplace(name, sound);
    return sound;
}

SoundChannel SoundSystem::play(const std::shared_ptr<Sound>& sound, int loops, double startMs,
                               float volume) {
    if (!sound) return {};
    return play(*sound, loops, startMs, volume);
}

SoundChannel SoundSystem::play(const Sound& sound, int loops, double startMs, float volume) {
    volume = clampVolume(volume);
    // Loops of 0 or -3 become 1. With 0.0 as the first argument, std::max turns a NaN start into 0
    // as well.
    int voice = _backend->play(sound.buffer(), std::max(1, loops), std::max(0.0, startMs), volume);
    if (voice < 0) return {};
    // Ids start at 1, as 0 marks an empty handle, and are not reused when a voice or map node is,
    // so an old handle cannot reach a newer play.
    uint64_t id = _nextId++;
    Channel* c = nullptr;
    if (!_spareChannels.empty()) {
        auto node = std::move(_spareChannels.back());
        _spareChannels.pop_back();
        // A node outside the map may have its key changed, which lets the entry return under the
        // new id without an allocation.
        node.key() = id;
        c = &_channels.insert(std::move(node)).position->second;
    } else {
        c = &_channels[id];
    }
    // A reused node still holds its last voice and volume, so both are set here; its listeners
    // were cleared by dropChannel().
    c->voice = voice;
    c->volume = volume;
    if (auto v = _byVoice.find(voice); v != _byVoice.end()) {
        v->second = id;
    } else if (!_spareVoices.empty()) {
        auto node = std::move(_spareVoices.back());
        _spareVoices.pop_back();
        node.key() = voice;
        node.mapped() = id;
        _byVoice.insert(std::move(node));
    } else {
        _byVoice.emplace(voice, id);
    }
    return SoundChannel(_self, id);
}

// Clearing the listeners now frees what their callbacks captured, instead of holding it until the
// node is reused.
void SoundSystem::dropChannel(std::map<uint64_t, Channel>::iterator it) {
    _spareChannels.push_back(_channels.extract(it));
    _spareChannels.back().mapped().listeners.clear();
}

void SoundSystem::dropVoice(std::unordered_map<int, uint64_t>::iterator it) {
    _spareVoices.push_back(_byVoice.extract(it));
}

bool SoundSystem::playing(uint64_t channel) const {
    return _channels.count(channel) != 0;
}

void SoundSystem::stop(uint64_t channel) {
    auto it = _channels.find(channel);
    if (it == _channels.end()) return;
    // Copied first, because dropChannel() takes the entry out of the map.
    int voice = it->second.voice;
    if (auto v = _byVoice.find(voice); v != _byVoice.end()) dropVoice(v);
    dropChannel(it);
    _backend->stop(voice);
}

void SoundSystem::setVolume(uint64_t channel, float volume) {
    auto it = _channels.find(channel);
    if (it == _channels.end()) return;
    it->second.volume = clampVolume(volume);
    _backend->setVolume(it->second.voice, it->second.volume);
}

float SoundSystem::volume(uint64_t channel) const {
    auto it = _channels.find(channel);
    return it == _channels.end() ? 0.f : it->second.volume;
}

void SoundSystem::pause(uint64_t channel) {
    auto it = _channels.find(channel);
    if (it != _channels.end()) _backend->pause(it->second.voice);
}

void SoundSystem::resume(uint64_t channel) {
    auto it = _channels.find(channel);
    if (it != _channels.end()) _backend->resume(it->second.voice);
}

void SoundSystem::onComplete(uint64_t channel, std::weak_ptr<const void> owner,
                             std::function<void()> callback) {
    auto it = _channels.find(channel);
    if (it == _channels.end() || !callback) return;
    // An owner that is empty or already gone is accepted, but update() cannot lock it and skips
    // the callback.
    it->second.listeners.push_back({std::move(owner), std::nullopt, std::move(callback)});
}

void SoundSystem::onComplete(uint64_t channel, engine::core::LifeToken owner,
                             std::function<void()> callback) {
    auto it = _channels.find(channel);
    if (it == _channels.end() || !callback) return;
    it->second.listeners.push_back({{}, std::move(owner), std::move(callback)});
}

void SoundSystem::stopAll() {
    std::vector<uint64_t> ids;
    ids.reserve(_channels.size());
    // The ids are copied because stop() removes entries from the map this loop walks.
    for (auto& [id, c] : _channels) ids.push_back(id);
    for (uint64_t id : ids) stop(id);
}

void SoundSystem::update(double dt) {
    for (size_t i = 0; i < _pending.size();) {
        Pending& p = _pending[i];
        // A zero wait only polls, so a slow decode does not hold up the frame.
        if (p.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++i;
            continue;
        }
        AudioBackend::Decoded decoded = p.result.get();
        std::string name = std::move(p.name);
        _pending.erase(_pending.begin() + long(i));
        adopt(name, std::move(decoded));
    }
    _ended.clear();
    _backend->update(dt, _ended);
    if (_ended.empty()) return;
    // Take every ended channel out first: the callbacks may play and stop sounds.
    std::vector<std::pair<uint64_t, std::vector<Channel::Listener>>> local;
    // A callback may call update() again; clearing _done then would destroy the list the outer
    // call is still walking. _ended can be shared, since it is read to its end before the first
    // callback.
    auto& done = _updating ? local : _done;
    const bool wasUpdating = _updating;
    _updating = true;
    done.clear();
    for (int voice : _ended) {
        auto v = _byVoice.find(voice);
        // A voice without an entry belongs to a channel that was already stopped, which reports
        // nothing.
        if (v == _byVoice.end()) continue;
        uint64_t id = v->second;
        dropVoice(v);
        auto c = _channels.find(id);
        if (c == _channels.end()) continue;
        done.emplace_back(id, std::move(c->second.listeners));
        dropChannel(c);
    }
    // The back end's order does not matter: ids 7 and 3 are reported as 3, then 7.
    std::sort(done.begin(), done.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [id, listeners] : done) {
        for (auto& l : listeners) {
            // A gone owner hears nothing, and nothing is called on it.
            if (l.token) {
                // Asked right before the call, so an owner disposed by an earlier callback in this
                // round is skipped too.
                if (l.token->alive()) l.callback();
            } else if (auto alive = l.owner.lock()) {
                // The locked pointer keeps the owner alive until its callback returns.
                l.callback();
            }
        }
    }
    // Restores the earlier value, so a nested update does not clear the flag for the outer one.
    _updating = wasUpdating;
}

}  // namespace engine::media
