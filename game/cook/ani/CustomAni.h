#pragma once

#include <string>

#include "game/cook/Act.h"
#include "game/cook/ani/PropAni.h"

namespace game::cook {

// One named prop armature that a step plays, pauses and switches between "a1", "a2", ...
// Reports, when built with a callback: code 1 at a frame label "cut" (the scissors), code 2
// at every end of an animation of "tteok", and act() (code 0) at every end of an animation of
// "cutter". "cream" plays the cream kind ("t" + variant) on the child armature of its bone
// "cream".
class CustomAni : public PropAni {
  public:
    explicit CustomAni(std::string name, Act act = {});

    // Starts over with "a1"; the listeners and the clock entry are never doubled.
    void init(const std::string& variant = "");
    // Plays "a" + n from its start.
    void ani(int n = 1);
    // Resumes where paused.
    void play();
    // Pauses.
    void stop();
    int frm() const { return _frm; }

    const std::string& name() const { return armatureName(); }

  private:
    Act _act;
    int _frm = 1;
    bool _listening = false;
};

}  // namespace game::cook
