#include "engine/media/AudioMixerBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/media/MixerApi.h"
#include "engine/media/QuietStderr.h"
#include "engine/media/SampleDoubling.h"

namespace engine::media {

namespace {

// SDL_mixer's finish hook carries no context; there is one device, so one live back end.
std::mutex gInstanceMutex;
AudioMixerBackend* gInstance = nullptr;

constexpr int INITIAL_CHANNELS = 32;

// The game's sounds are all 16-bit mono at this rate: a device opened at it mixes them as
// they are stored, a quarter of what they take widened to stereo at twice the rate. The
// buffer is the same 23 ms as 1,024 frames at 44.1 kHz.
constexpr int SOUND_RATE = 22050;
constexpr int SOUND_CHANNELS = 1;
constexpr int DEVICE_FRAMES = 512;

// The chunk plays the decoded samples where they lie: a music's megabytes are not copied on
// the game thread when it is first played.
class MixerBuffer : public AudioBuffer {
  public:
    MixerBuffer(const MixerApi& mix, Mix_Chunk* chunk, std::vector<uint8_t> pcm, double ms)
        : AudioBuffer(ms), chunk(chunk), _pcm(std::move(pcm)), _mix(mix) {
        chunk->allocated = 0;  // the samples are ours, not the mixer's to free
        chunk->abuf = _pcm.data();
        chunk->alen = Uint32(_pcm.size());
    }
    // The mixer lets go of the chunk before its samples go.
    ~MixerBuffer() override { _mix.FreeChunk(chunk); }
    Mix_Chunk* chunk;

  private:
    std::vector<uint8_t> _pcm;
    const MixerApi& _mix;
};

}  // namespace

std::unique_ptr<AudioMixerBackend> AudioMixerBackend::open(std::string* error) {
    {
        std::lock_guard<std::mutex> lock(gInstanceMutex);
        if (gInstance) {
            if (error) *error = "the sound device is already open";
            return nullptr;
        }
    }
    std::string why;
    const MixerApi* mix = MixerApi::get(&why);
    if (!mix) {
        if (error) *error = "no sound mixer: " + why;
        return nullptr;
    }
    {
        // Without a device the sound libraries list every back end they tried.
        QuietStderr quiet;
        bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (ok && mix->OpenAudio(SOUND_RATE, AUDIO_S16SYS, SOUND_CHANNELS, DEVICE_FRAMES) != 0) {
            ok = false;
            if (error) *error = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else if (!ok && error) {
            *error = SDL_GetError();
        }
        if (!ok) return nullptr;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    mix->QuerySpec(&freq, &format, &channels);
    int frameBytes = channels * (SDL_AUDIO_BITSIZE(format) / 8);
    if (freq <= 0 || frameBytes <= 0) {
        mix->CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<AudioMixerBackend> backend(
        new AudioMixerBackend(*mix, freq, frameBytes, format, channels));
    {
        std::lock_guard<std::mutex> lock(gInstanceMutex);
        gInstance = backend.get();
    }
    mix->AllocateChannels(INITIAL_CHANNELS);
    backend->_voices.resize(INITIAL_CHANNELS);
    mix->ChannelFinished(&AudioMixerBackend::channelFinished);
    return backend;
}

AudioMixerBackend::AudioMixerBackend(const MixerApi& mix, int freq, int frameBytes, uint16_t format,
                                     int channels)
    : _mix(mix), _freq(freq), _frameBytes(frameBytes), _format(format), _channels(channels) {}

AudioMixerBackend::~AudioMixerBackend() {
    _mix.ChannelFinished(nullptr);
    _mix.HaltChannel(-1);
    {
        std::lock_guard<std::mutex> lock(gInstanceMutex);
        gInstance = nullptr;
    }
    for (size_t i = 0; i < _voices.size(); ++i) release(static_cast<int>(i));
    _mix.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixerBackend::channelFinished(int channel) {
    // Runs on the mixer's thread (or inside a halt on the game thread).
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    if (!gInstance) return;
    std::lock_guard<std::mutex> queueLock(gInstance->_mutex);
    gInstance->_finished.push_back(channel);
}

std::shared_ptr<AudioBuffer> AudioMixerBackend::load(const std::string& path) {
    return adopt(decode(path));
}

AudioBackend::Decoded AudioMixerBackend::decode(const std::string& path) const {
    // SDL's own WAV reader and converter keep no state: safe off the game thread.
    Decoded out;
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) return out;
    if (spec.format == AUDIO_S16SYS && spec.channels == 1 && _format == AUDIO_S16SYS &&
        _channels == 2 && _freq == 2 * spec.freq) {
        out.pcm = monoToStereoAtTwiceTheRate(reinterpret_cast<const int16_t*>(data), length / 2);
        SDL_FreeWAV(data);
        out.durationMs = 1000.0 * double(out.pcm.size() / size_t(_frameBytes)) / _freq;
        out.ok = true;
        return out;
    }
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, _format,
                                  Uint8(_channels), _freq);
    if (built < 0) {
        SDL_FreeWAV(data);
        return out;
    }
    if (built == 0) {
        out.pcm.assign(data, data + length);
    } else {
        cvt.len = int(length);
        out.pcm.resize(size_t(length) * size_t(std::max(cvt.len_mult, 1)));
        std::copy(data, data + length, out.pcm.begin());
        cvt.buf = out.pcm.data();
        if (SDL_ConvertAudio(&cvt) != 0) {
            SDL_FreeWAV(data);
            return {};
        }
        out.pcm.resize(size_t(cvt.len_cvt));
    }
    SDL_FreeWAV(data);
    out.durationMs = 1000.0 * double(out.pcm.size() / size_t(_frameBytes)) / _freq;
    out.ok = true;
    return out;
}

std::shared_ptr<AudioBuffer> AudioMixerBackend::adopt(Decoded decoded) {
    if (!decoded.ok || decoded.pcm.empty()) return nullptr;
    // A chunk of our own making, which SDL_mixer frees like one it loaded.
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) return nullptr;
    chunk->volume = MIX_MAX_VOLUME;
    return std::make_shared<MixerBuffer>(_mix, chunk, std::move(decoded.pcm), decoded.durationMs);
}

int AudioMixerBackend::play(const std::shared_ptr<AudioBuffer>& buffer, int loops, double startMs,
                            float volume) {
    auto* mb = dynamic_cast<MixerBuffer*>(buffer.get());
    if (!mb) return -1;
    auto it = std::find_if(_voices.begin(), _voices.end(),
                           [](const Voice& v) { return v.state == State::FREE; });
    if (it == _voices.end()) {
        size_t grown = _voices.size() * 2;
        _mix.AllocateChannels(static_cast<int>(grown));
        _voices.resize(grown);
        it = std::find_if(_voices.begin(), _voices.end(),
                          [](const Voice& v) { return v.state == State::FREE; });
    }
    int voice = static_cast<int>(it - _voices.begin());
    Uint32 offset = 0;
    if (startMs > 0) {
        double frames = std::floor(startMs / 1000.0 * _freq);
        double bytes = frames * _frameBytes;
        offset = bytes >= mb->chunk->alen ? mb->chunk->alen : static_cast<Uint32>(bytes);
    }
    it->buffer = buffer;
    it->state = State::PLAYING;
    if (offset >= mb->chunk->alen) {
        // Nothing left to hear: it ends at once.
        std::lock_guard<std::mutex> lock(_mutex);
        _finished.push_back(voice);
        return voice;
    }
    Mix_Chunk* chunk = mb->chunk;
    if (offset > 0) {
        it->view = _mix.QuickLoad_RAW(mb->chunk->abuf + offset, mb->chunk->alen - offset);
        if (!it->view) {
            release(voice);
            return -1;
        }
        chunk = it->view;
    }
    _mix.Volume(voice,
                static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    int repeats = std::max(1, loops) - 1;
    if (_mix.PlayChannel(voice, chunk, repeats) < 0) {
        release(voice);
        return -1;
    }
    return voice;
}

void AudioMixerBackend::release(int voice) {
    Voice& v = _voices[voice];
    if (v.view) _mix.FreeChunk(v.view);
    v = Voice{};
}

void AudioMixerBackend::stop(int voice) {
    if (voice < 0 || voice >= static_cast<int>(_voices.size())) return;
    Voice& v = _voices[voice];
    if (v.state != State::PLAYING) return;
    // The voice stays taken until its finish report has come through.
    v.state = State::STOPPING;
    _mix.HaltChannel(voice);
}

void AudioMixerBackend::setVolume(int voice, float volume) {
    if (voice < 0 || voice >= static_cast<int>(_voices.size())) return;
    if (_voices[voice].state != State::PLAYING) return;
    _mix.Volume(voice,
                static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void AudioMixerBackend::pause(int voice) {
    if (voice >= 0 && voice < static_cast<int>(_voices.size()) &&
        _voices[voice].state == State::PLAYING) {
        _mix.Pause(voice);
    }
}

void AudioMixerBackend::resume(int voice) {
    if (voice >= 0 && voice < static_cast<int>(_voices.size()) &&
        _voices[voice].state == State::PLAYING) {
        _mix.Resume(voice);
    }
}

void AudioMixerBackend::update(double /*dt*/, std::vector<int>& ended) {
    _draining.clear();
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _draining.swap(_finished);
    }
    for (int voice : _draining) {
        if (voice < 0 || voice >= static_cast<int>(_voices.size())) continue;
        State state = _voices[voice].state;
        if (state == State::FREE) continue;
        release(voice);
        if (state == State::PLAYING) ended.push_back(voice);
    }
}

}  // namespace engine::media
