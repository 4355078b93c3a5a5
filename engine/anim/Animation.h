#pragma once

#include <string>

#include "engine/anim/SkeletonData.h"

namespace engine::anim {

class Armature;

// The play head of one armature: which animation plays, where, how fast, and whether it is
// paused. Times are in frames of the armature's frame rate.
class Animation {
  public:
    explicit Animation(Armature& owner) : _owner(owner) {}

    // Starts an animation from its first frame; playTimes 0 repeats forever, -1 takes the
    // count from the data. False (and nothing changes) when the armature has no such animation.
    bool gotoAndPlay(const std::string& name, int playTimes = -1);
    // Stops at a frame of an animation, or at the first frame labelled `label` (looked up in
    // the current animation first, then in every other one). No events are sent.
    bool gotoAndStop(const std::string& name, float frame = 0);
    bool gotoAndStopAtLabel(const std::string& label);
    // Plays on from the first frame labelled `label` (same look-up), with the data's loops.
    bool gotoAndPlayAtLabel(const std::string& label);
    // Pause and resume; resuming a finished animation does nothing.
    void stop() { _playing = false; }
    void play();

    bool isPlaying() const { return _data && _playing && !_completed; }
    bool isComplete() const { return _completed; }
    const std::string& lastAnimationName() const;
    const AnimationData* current() const { return _data; }
    float currentTime() const { return _time; }
    int currentFrame() const { return static_cast<int>(_time); }
    int playCount() const { return _playCount; }

    // Runtime speed factor, on top of the animation's own time scale from the data.
    float timeScale() const { return _timeScale; }
    void setTimeScale(float s) { _timeScale = s > 0 ? s : 0; }

    // Moves the play head; queues events on the owner.
    void advance(float seconds);

  private:
    void start(const AnimationData* data, float time, bool playing, int playTimes);
    void passFrames(float from, float to, bool inclusiveEnd);
    bool atLabel(const std::string& label, bool playing);

    Armature& _owner;
    const AnimationData* _data = nullptr;
    float _time = 0;
    float _timeScale = 1;
    bool _playing = false;
    bool _completed = false;
    bool _started = true;
    int _playTimes = 1;
    int _playCount = 0;
};

}  // namespace engine::anim
