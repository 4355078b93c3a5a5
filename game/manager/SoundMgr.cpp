/*
 * Plays effects and music through one manager, created on first use, that lists the requested
 * musics with their channels. Pausing or muting stops the channels but keeps the list, so the same
 * musics can be started again later. Both settings are on/off flags, read by init and saved by
 * their setters.
 */
#include "game/manager/SoundMgr.h"

#include <memory>

#include "game/manager/SaveMgr.h"

namespace game::manager {

namespace {
std::unique_ptr<SoundMgr>& slot() {
    static std::unique_ptr<SoundMgr> s;
    return s;
}
}  // namespace

SoundMgr& SoundMgr::getInstance() {
    if (!slot()) slot().reset(new SoundMgr());
    return *slot();
}

// The sounds are stopped while the manager still knows its system. The next getInstance builds a
// manager without one, so setSystem must be called again.
void SoundMgr::resetInstance() {
    if (slot() && slot()->_system) slot()->_system->stopAll();
    slot().reset();
}

void SoundMgr::init() {
    _mVolume = 1;
    _sVolume = 1;
    if (auto opt = SaveMgr::getInstance().loadOptionLocal()) {
        const auto* music = opt->get("music");
        const auto* sound = opt->get("sound");
        // A stored number other than 1 turns the setting off; a missing key or a value that is not
        // a number leaves it on.
        if (music && music->isNumber()) _mVolume = music->asDouble() == 1 ? 1 : 0;
        if (sound && sound->isNumber()) _sVolume = sound->asDouble() == 1 ? 1 : 0;
    }
    _playing.clear();
}

engine::media::SoundChannel SoundMgr::playSound(const std::string& soundClass, int loops,
                                                double startMs) {
    // Logged before the volume check, so the log also holds requests that stay silent.
    if (_keepLog) _log.push_back("sound " + soundClass);
    if (_sVolume != 1 || !_system) return {};
    auto sound = _system->load(soundClass);
    if (!sound) return {};
    return _system->play(sound, loops, startMs, 1.0f);
}

void SoundMgr::playCSound(int index, int loops, double startMs) {
    if (index < 0 || index > 2) return;
    if (_keepLog) _log.push_back("csound " + std::to_string(index));
    if (_sVolume != 1 || !_system) return;
    auto sound = _system->load("csound" + std::to_string(index));
    if (sound) _system->play(sound, loops, startMs, 1.0f);
}

void SoundMgr::startMusic(int index, int loops) {
    if (!_system) return;
    auto sound = _system->load("music" + std::to_string(index));
    if (!sound) return;
    // Fills the first entry of this index that has no channel: with music 2 listed twice, two
    // calls start the first entry, then the second. Muted music still runs, at volume 0.
    for (auto& m : _playing) {
        if (m.index == index && !m.channel) {
            m.channel = _system->play(sound, loops, 0, _mVolume == 1 ? 1.0f : 0.0f);
            return;
        }
    }
}

void SoundMgr::preloadMusic(int index) {
    if (_system && index >= 0 && index <= 5) _system->preload("music" + std::to_string(index));
}

void SoundMgr::playMusic(int index, int loops) {
    if (index < 0 || index > 5) return;
    if (_keepLog) _log.push_back("music " + std::to_string(index));
    // The entry must exist before startMusic looks for it; during a pause it just waits for
    // continueSound.
    _playing.push_back({index, {}});
    if (!_paused) startMusic(index, loops);
}

void SoundMgr::stopMusicChannels() {
    for (auto& m : _playing) {
        m.channel.stop();
        m.channel = {};
    }
}

void SoundMgr::stopAll() {
    if (_keepLog) _log.push_back("stopAll");
    if (_system) _system->stopAll();
    _playing.clear();
}

void SoundMgr::pauseSound() {
    if (_paused) return;
    _paused = true;
    stopMusicChannels();
}

void SoundMgr::continueSound() {
    if (!_paused) return;
    _paused = false;
    stopMusicChannels();
    for (auto& m : _playing) startMusic(m.index, MUSIC_LOOPS);
}

void SoundMgr::setSVolume(int v) {
    _sVolume = v == 1 ? 1 : 0;
    saveOptions();
}

void SoundMgr::setMVolume(int v) {
    // Emptying the channels comes first, because startMusic passes over entries that still hold
    // one.
    stopMusicChannels();
    if (v == 1) {
        _mVolume = 1;
        _paused = false;
        for (auto& m : _playing) startMusic(m.index, MUSIC_LOOPS);
    } else {
        _mVolume = 0;
    }
    saveOptions();
}

void SoundMgr::saveOptions() {
    SaveMgr::getInstance().saveOptionLocal(_sVolume, _mVolume);
}

std::vector<int> SoundMgr::playingList() const {
    std::vector<int> out;
    for (const auto& m : _playing) out.push_back(m.index);
    return out;
}

std::vector<int> SoundMgr::audibleMusics() const {
    std::vector<int> out;
    for (const auto& m : _playing) {
        if (m.channel && m.channel.playing() && m.channel.volume() > 0) out.push_back(m.index);
    }
    return out;
}

}  // namespace game::manager
