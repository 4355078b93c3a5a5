#pragma once

#include <string>

namespace game::objects::ani {

// What the heroine asks of her skeleton: parts whose display is an armature of one picture
// per labelled frame, part alphas, the eye and mouth armatures and the main play head.
class CharRig {
  public:
    virtual ~CharRig() = default;
    // The part's armature (or the armature of its inner part, when given) goes to the label
    // and stops there.
    virtual void gotoLabel(const std::string& part, const std::string& inner,
                           const std::string& label) = 0;
    // The part's armature plays on from the label.
    virtual void playLabel(const std::string& part, const std::string& label) = 0;
    virtual void setPartAlpha(const std::string& part, float alpha) = 0;
    virtual float partAlpha(const std::string& part) const = 0;
    // The "Eyes" armature plays an eye animation from its start.
    virtual void playEyes(const std::string& name) = 0;
    // The armature shown in the mouth's inner part plays; false when it shows none.
    virtual bool playMouthInner(const std::string& name) = 0;
    // The main animation from its start, at time scale 1.
    virtual void play(const std::string& name) = 0;
    // Applies what was just set instead of waiting for the next frame.
    virtual void advanceClock() = 0;
};

}  // namespace game::objects::ani
