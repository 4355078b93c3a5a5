#pragma once

#include "game/cook/ani/PropAni.h"

namespace game::cook {

// Bubbles rising once in the egg mixture as a slice of bread sinks into it. Each init plays
// them once from the start (also while they play); when they end the prop hides and leaves
// the clock, ready for the next init.
class FallBubbleAni : public PropAni {
  public:
    FallBubbleAni();

    void init();
    bool playing() const { return _playing; }

  protected:
    void onDestroy() override;

  private:
    void destroyEvent();

    int _listener = 0;
    bool _playing = false;
};

}  // namespace game::cook
