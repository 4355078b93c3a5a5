#pragma once

#include <vector>

#include "engine/core/Animatable.h"
#include "engine/display/Image.h"

namespace engine::display {

// Frame-indexed clip. Advanced by a juggler (`juggler.add(*clip)`; the clip owns its
// entry, so a destroyed clip is dropped). fps may be fractional and changed (tweened) at
// any time; currentFrame can be set (tweened) to hold or jump. COMPLETE is dispatched
// each time the last frame has been shown for its time; a clip that does not loop stops
// there.
class MovieClip : public Image, public core::Animatable {
  public:
    MovieClip(std::vector<render::Frame> frames, float fps = 12);

    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const { return _current; }
    void setCurrentFrame(int index);  // clamped
    float fps() const { return _fps; }
    void setFps(float fps);  // <= 0 holds the frame
    bool loop() const { return _loop; }
    void setLoop(bool l) { _loop = l; }

    void play();
    void pause();
    // Pauses and goes back to the first frame.
    void stop();
    void gotoAndStop(int index);
    void gotoAndPlay(int index);
    bool isPlaying() const { return _playing; }
    // Stopped on the last frame after a play without looping.
    bool finished() const;
    // Seconds the whole clip takes.
    double totalTime() const;

    const std::vector<render::Frame>& frames() const { return _frames; }

    void advanceTime(double seconds) override;
    bool isComplete() const override { return false; }

  private:
    void showFrame(int index);
    std::vector<render::Frame> _frames;
    float _fps;
    double _time = 0;  // into the current frame
    int _current = 0;
    bool _loop = true;
    bool _playing = true;
};
using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace engine::display
