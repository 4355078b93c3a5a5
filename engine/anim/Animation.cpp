/*
 * Moves a play head over an armature's animations, queuing events on the owner for each label it
 * passes and starting child armatures' animations at slot keys. The goto methods all go through
 * start(), which resets the state, and then have the owner apply the pose. advance() turns seconds
 * into frames, splits the step at the animation's end, and hands each stretch to passFrames(). The
 * animation data is borrowed from the owner by pointer, so it must stay in place while it is
 * current.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Armature.h"

namespace engine::anim {

namespace {
// Returned by reference, so it has to outlive the call.
const std::string EMPTY;
// Steps of 1/60 s are not exact in floats; a play head this close to a whole frame is on it.
constexpr float FRAME_EPSILON = 1e-4f;
// With a duration of 10, a head reaching 9.99995 becomes 10 and wraps in this step, not the next.
float snap(float f) {
    float r = std::round(f);
    return std::fabs(f - r) < FRAME_EPSILON ? r : f;
}
// More wraps than this in one advance are skipped without events (a huge time step).
constexpr int MAX_WRAPS_PER_ADVANCE = 64;
}  // namespace

const std::string& Animation::lastAnimationName() const {
    return _data ? _data->name : EMPTY;
}

void Animation::start(const AnimationData* data, float time, bool playing, int playTimes) {
    _data = data;
    _time = time;
    _playing = playing;
    _completed = false;
    // A playing start leaves the Start event to the next advance(); a stopped one marks it as
    // already sent.
    _started = !playing;
    _playTimes = playTimes;
    _playCount = 0;
    _owner.resetTimelineCaches();
}

bool Animation::gotoAndPlay(const std::string& name, int playTimes) {
    const AnimationData* a = _owner.data().animation(name);
    if (!a) return false;
    start(a, 0, true, playTimes < 0 ? a->loop : playTimes);
    _owner.queueEvent(AnimationEvent::Type::Change);
    _owner.applyPose();
    return true;
}

bool Animation::gotoAndStop(const std::string& name, float frame) {
    const AnimationData* a = _owner.data().animation(name);
    if (!a) return false;
    start(a, std::clamp(frame, 0.0f, a->duration), false, a->loop);
    _owner.applyPose();
    return true;
}

bool Animation::gotoAndStopAtLabel(const std::string& label) {
    return atLabel(label, false);
}

bool Animation::gotoAndPlayAtLabel(const std::string& label) {
    return atLabel(label, true);
}

bool Animation::atLabel(const std::string& label, bool playing) {
    // A match also starts the animation, so the search ends there.
    auto find = [&](const AnimationData& a) -> bool {
        for (const LabelData& l : a.labels) {
            if (l.name == label) {
                start(&a, l.frame, playing, a.loop);
                if (playing) _owner.queueEvent(AnimationEvent::Type::Change);
                _owner.applyPose();
                return true;
            }
        }
        return false;
    };
    if (_data && find(*_data)) return true;
    for (const AnimationData& a : _owner.data().animations)
        if (&a != _data && find(a)) return true;
    return false;
}

void Animation::play() {
    if (_data && !_completed) _playing = true;
}

// The end is normally left out, so a key at 3 passed by steps 0-3 and 3-6 fires once, in the
// second. The animation's last stretch includes it, as no later stretch begins there.
void Animation::passFrames(float from, float to, bool inclusiveEnd) {
    auto inRange = [&](float f) { return f >= from && (f < to || (inclusiveEnd && f <= to)); };
    for (const LabelData& l : _data->labels)
        if (inRange(l.frame)) _owner.queueEvent(AnimationEvent::Type::FrameLabel, l.name);
    for (const SlotTimeline& tl : _data->slots) {
        for (const SlotKey& k : tl.keys) {
            if (k.play.empty() || !inRange(k.frame)) continue;
            if (Armature* child = _owner._slots[tl.slot]->childArmature())
                child->animation().gotoAndPlay(k.play);
        }
    }
}

void Animation::advance(float seconds) {
    if (!_data) return;
    if (!_started) {
        _started = true;
        _owner.queueEvent(AnimationEvent::Type::Start);
    }
    if (!_playing || _completed) return;
    const AnimationData* data = _data;
    float frames = seconds * _owner.data().frameRate * data->timeScale * _timeScale;
    // Written negated so that NaN is turned away along with zero and negative steps.
    if (!(frames > 0) || !std::isfinite(frames)) return;
    const float duration = data->duration;
    if (duration <= 0) {
        // A single pose: a finite animation ends on its first step.
        passFrames(0, 0, true);
        if (_playTimes != 0) {
            _completed = true;
            _playCount = _playTimes;
            _owner.queueEvent(AnimationEvent::Type::Complete);
        }
        return;
    }
    float remaining = frames;
    int wraps = 0;
    while (remaining > 0) {
        float end = snap(_time + remaining);
        if (end < duration) {
            passFrames(_time, end, false);
            _time = end;
            break;
        }
        passFrames(_time, duration, true);
        // What is left runs on from frame 0: with duration 10, a step of 5 from 8 passes 8-10,
        // then 0-3.
        remaining = end - duration;
        ++_playCount;
        if (_playTimes != 0 && _playCount >= _playTimes) {
            // Rests on the end, so the last pose holds; only a new start() clears _completed.
            _time = duration;
            _completed = true;
            _owner.queueEvent(AnimationEvent::Type::Complete);
            break;
        }
        _owner.queueEvent(AnimationEvent::Type::LoopComplete);
        _time = 0;
        if (++wraps >= MAX_WRAPS_PER_ADVANCE) remaining = std::fmod(remaining, duration);
    }
}

}  // namespace engine::anim
