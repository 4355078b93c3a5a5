#pragma once

#include <string>

namespace engine::anim {

class Armature;

// What an armature reports after an update. Events are queued while the clock advances and
// handed to listeners once the update is over, so listeners always see a finished pose.
struct AnimationEvent {
    enum class Type {
        Change,        // an animation was started (queued by the play call itself)
        Start,         // the first update of a newly started animation
        FrameLabel,    // the play head passed a labelled frame; `label` holds its text
        LoopComplete,  // one pass of a repeating animation ended and the next begins
        Complete,      // the last pass ended; the animation holds its final frame
    };
    Type type = Type::Start;
    std::string animation;
    std::string label;
    Armature* armature = nullptr;
};

}  // namespace engine::anim
