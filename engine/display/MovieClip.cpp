/*
 * Steps through a list of frames as time is fed in, putting the current one into the Image base.
 * advanceTime adds the seconds to _time and moves on once per frame length, while the setters and
 * goto methods jump straight to a frame and drop the time gathered so far. Every frame change goes
 * through showFrame, which keeps the index in range.
 */
#include "engine/display/MovieClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace engine::display {

// The base is initialised before _frames, so frames.front() is read before the vector is moved
// from.
MovieClip::MovieClip(std::vector<render::Frame> frames, float fps)
    : Image(frames.empty() ? render::Frame{} : frames.front()),
      _frames(std::move(frames)),
      _fps(fps) {}

void MovieClip::showFrame(int index) {
    if (_frames.empty()) return;
    _current = std::clamp(index, 0, numFrames() - 1);
    setFrame(_frames[_current]);
}

void MovieClip::setCurrentFrame(int index) {
    _time = 0;
    showFrame(index);
}

void MovieClip::setFps(float fps) {
    _fps = std::isfinite(fps) ? fps : 0;
}

// On the last frame of a clip that does not loop, this shows that frame for its time again and
// then sends another COMPLETE.
void MovieClip::play() {
    _playing = true;
}
void MovieClip::pause() {
    _playing = false;
}
void MovieClip::stop() {
    _playing = false;
    setCurrentFrame(0);
}
void MovieClip::gotoAndStop(int index) {
    _playing = false;
    setCurrentFrame(index);
}
void MovieClip::gotoAndPlay(int index) {
    setCurrentFrame(index);
    _playing = true;
}

// An empty clip is never finished, since 0 is compared with -1.
bool MovieClip::finished() const {
    return !_loop && !_playing && _current == numFrames() - 1;
}

double MovieClip::totalTime() const {
    return _fps > 0 ? numFrames() / static_cast<double>(_fps) : 0;
}

void MovieClip::advanceTime(double seconds) {
    if (!_playing || _fps <= 0 || _frames.empty() || seconds <= 0) return;
    // A COMPLETE listener may destroy the clip; the token tells so before any member is touched
    // again.
    core::LifeToken alive = existence();
    _time += seconds;
    double frameTime = 1.0 / _fps;
    // At most one full loop per advance; more would only repeat frames nobody sees.
    int steps = 0;
    // At 10 fps with three frames, 0.25 s from frame 0 takes two steps, leaving frame 2 and 0.05
    // s. The epsilon lets a sum just short of a frame count, which is why the remainder can dip
    // below zero.
    while (_time >= frameTime - core::TIME_EPSILON && steps <= numFrames()) {
        _time -= frameTime;
        if (_time < 0) _time = 0;
        ++steps;
        if (_current + 1 < numFrames()) {
            showFrame(_current + 1);
            continue;
        }
        // The last frame has had its time.
        if (_loop) {
            showFrame(0);
            dispatchEventWith(core::Event::COMPLETE);
            if (!alive.alive()) return;
        } else {
            // Stopped before the event goes out, so a listener that calls play or gotoAndPlay is
            // not overruled.
            _playing = false;
            _time = 0;
            dispatchEventWith(core::Event::COMPLETE);
            return;
        }
        // The listener may have paused the clip.
        if (!_playing) return;
    }
    // A huge step skips whole loops instead of piling up time.
    if (_time >= frameTime) _time = std::fmod(_time, frameTime);
}

}  // namespace engine::display
