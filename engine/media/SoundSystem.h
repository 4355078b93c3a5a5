#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/media/AudioBackend.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundChannel.h"

namespace engine::media {

// Plays effects and musics on channels. Everything here runs on the game thread, including
// completion callbacks, which are delivered by update() once per frame; only preload() hands
// the reading of a file to a worker thread of its own, whose result comes back through a future.
class SoundSystem {
  public:
    explicit SoundSystem(std::unique_ptr<AudioBackend> backend,
                         std::string soundDir = defaultSoundDir());
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // The sound device when there is one and `headless` is false, otherwise the null back end.
    // A window run without a device says so in one line on standard error.
    static std::unique_ptr<AudioBackend> makeBackend(bool headless);
    // `$PELIO_ASSET_DIR/sounds` when that is set, else the build's asset folder.
    static std::string defaultSoundDir();

    AudioBackend& backend() { return *_backend; }
    const std::string& soundDir() const { return _soundDir; }

    // The sound `<name>.wav` of the sound folder, loaded once and cached; nullptr when the name
    // is not a plain name (letters, digits, '_', '-') or the file cannot be read.
    std::shared_ptr<Sound> load(const std::string& name);

    // Starts reading and decoding `<name>.wav` on a worker thread, so that its first play does
    // not wait for it: the sound joins the cache on the first update() after it is ready, or
    // when load() asks for it first (which then waits). Nothing when it is cached or pending.
    void preload(const std::string& name);
    // Sounds still being read by a worker.
    int preloading() const { return static_cast<int>(_pending.size()); }

    // Plays from startMs, `loops` times (0 counts as once); an empty channel when it cannot.
    SoundChannel play(const Sound& sound, int loops = 1, double startMs = 0, float volume = 1);
    SoundChannel play(const std::shared_ptr<Sound>& sound, int loops = 1, double startMs = 0,
                      float volume = 1);

    bool playing(uint64_t channel) const;
    void stop(uint64_t channel);
    void setVolume(uint64_t channel, float volume);
    float volume(uint64_t channel) const;
    void pause(uint64_t channel);
    void resume(uint64_t channel);
    void onComplete(uint64_t channel, std::weak_ptr<const void> owner,
                    std::function<void()> callback);
    void onComplete(uint64_t channel, engine::core::LifeToken owner,
                    std::function<void()> callback);
    // Stops every channel; none of them reports completion.
    void stopAll();
    int playingCount() const { return static_cast<int>(_channels.size()); }

    // Once per frame: takes in finished preloads, advances the back end and delivers
    // completions, oldest channel first.
    void update(double dt = 1.0 / 60.0);

  private:
    static bool plainName(const std::string& name);
    std::string pathOf(const std::string& name) const { return _soundDir + "/" + name + ".wav"; }
    void adopt(const std::string& name, AudioBackend::Decoded decoded);
    // A preload: the worker is stopped and joined before its result goes (members end in
    // reverse order), so the decoded data is never dropped on the worker.
    struct Pending {
        std::string name;
        std::future<AudioBackend::Decoded> result;
        std::jthread worker;
    };

    struct Channel {
        int voice = -1;
        float volume = 1;
        struct Listener {
            std::weak_ptr<const void> owner;  // when not held by a token
            std::optional<engine::core::LifeToken> token;
            std::function<void()> callback;
        };
        std::vector<Listener> listeners;
    };

    // What channel handles hold of the system: it dies with the system.
    std::shared_ptr<SoundSystem*> _self = std::make_shared<SoundSystem*>(this);
    std::unique_ptr<AudioBackend> _backend;
    std::string _soundDir;
    std::unordered_map<std::string, std::shared_ptr<Sound>> _cache;
    std::map<uint64_t, Channel> _channels;  // ordered: ids grow with every play
    std::unordered_map<int, uint64_t> _byVoice;
    // Entries of both taken out when their sound ended, reused by the next plays, so a sound
    // played and ended now and then allocates nothing.
    std::vector<std::map<uint64_t, Channel>::node_type> _spareChannels;
    std::vector<std::unordered_map<int, uint64_t>::node_type> _spareVoices;
    void dropChannel(std::map<uint64_t, Channel>::iterator it);
    void dropVoice(std::unordered_map<int, uint64_t>::iterator it);
    // update()'s ended channels, kept from frame to frame (a nested update takes its own).
    std::vector<std::pair<uint64_t, std::vector<Channel::Listener>>> _done;
    bool _updating = false;
    uint64_t _nextId = 1;
    std::vector<int> _ended;
    std::vector<Pending> _pending;
};

}  // namespace engine::media
