/*
 * Simulates playback by keeping time alone. Playing a buffer works out how many seconds the voice
 * will last, and update() adds dt to each voice that isn't paused and reports those whose time has
 * run out. A voice number is an index into _voices, so finished or stopped slots are handed out
 * again by later play() calls.
 */
#include "engine/media/AudioNullBackend.h"

#include <SDL.h>

#include <algorithm>

namespace engine::media {

namespace {
// Six frames of 1/60 s make 0.1 s despite rounding.
constexpr double EPSILON = 1e-6;
}  // namespace

std::shared_ptr<AudioBuffer> AudioNullBackend::load(const std::string& path) {
    return adopt(decode(path));
}

AudioBackend::Decoded AudioNullBackend::decode(const std::string& path) const {
    // Only the length counts here.
    Decoded out;
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) return out;
    SDL_FreeWAV(data);
    int frameBytes = spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    if (frameBytes <= 0 || spec.freq <= 0) return out;
    // The integer division drops a trailing partial frame: 44,101 bytes of 16-bit mono at 22,050
    // Hz count as 22,050 frames, or 1000 ms.
    out.durationMs = 1000.0 * (length / frameBytes) / spec.freq;
    out.ok = true;
    return out;
}

std::shared_ptr<AudioBuffer> AudioNullBackend::adopt(Decoded decoded) {
    // Only `ok` is tested, since decode() leaves the samples empty here even on success.
    if (!decoded.ok) return nullptr;
    return std::make_shared<AudioBuffer>(decoded.durationMs);
}

int AudioNullBackend::play(const std::shared_ptr<AudioBuffer>& buffer, int loops, double startMs,
                           float volume) {
    if (!buffer) return -1;
    auto it =
        std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.active; });
    // The list only grows, so the numbers of voices still playing stay valid.
    if (it == _voices.end()) it = _voices.insert(_voices.end(), Voice{});
    // The start offset shortens every repeat: 1000 ms from 250 ms with two loops lasts 0.75 * 2 =
    // 1.5 s. A start past the end gives 0, which the next update() ends.
    double once = std::max(0.0, buffer->durationMs() - std::max(0.0, startMs)) / 1000.0;
    *it = Voice{buffer, once * std::max(1, loops), 0, volume, true, false};
    return static_cast<int>(it - _voices.begin());
}

// Null for a number out of range or a voice no longer active, which makes late calls on an ended
// voice harmless no-ops.
AudioNullBackend::Voice* AudioNullBackend::find(int voice) {
    if (voice < 0 || voice >= static_cast<int>(_voices.size())) return nullptr;
    Voice& v = _voices[voice];
    return v.active ? &v : nullptr;
}

const AudioNullBackend::Voice* AudioNullBackend::find(int voice) const {
    return const_cast<AudioNullBackend*>(this)->find(voice);
}

void AudioNullBackend::stop(int voice) {
    // Clearing the slot drops the buffer reference too, and a stopped voice never shows up in
    // `ended`.
    if (Voice* v = find(voice)) *v = Voice{};
}

void AudioNullBackend::setVolume(int voice, float volume) {
    if (Voice* v = find(voice)) v->volume = volume;
}

void AudioNullBackend::pause(int voice) {
    if (Voice* v = find(voice)) v->paused = true;
}

void AudioNullBackend::resume(int voice) {
    if (Voice* v = find(voice)) v->paused = false;
}

void AudioNullBackend::update(double dt, std::vector<int>& ended) {
    for (size_t i = 0; i < _voices.size(); ++i) {
        Voice& v = _voices[i];
        if (!v.active || v.paused) continue;
        v.elapsed += dt;
        if (v.elapsed + EPSILON >= v.total) {
            // The slot is free before the caller reads `ended`, so a new sound may already take
            // this number.
            v = Voice{};
            ended.push_back(static_cast<int>(i));
        }
    }
}

int AudioNullBackend::activeVoices() const {
    return static_cast<int>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.active; }));
}

float AudioNullBackend::volume(int voice) const {
    const Voice* v = find(voice);
    return v ? v->volume : 0;
}

bool AudioNullBackend::paused(int voice) const {
    const Voice* v = find(voice);
    return v && v->paused;
}

double AudioNullBackend::elapsed(int voice) const {
    const Voice* v = find(voice);
    return v ? v->elapsed : 0;
}

}  // namespace engine::media
