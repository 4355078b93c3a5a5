#pragma once

#include <functional>

#include "engine/display/DisplayObject.h"

namespace game::cook {

// The chrome and tools build their pictures when they are first added to the display list.
class OnAdded {
  public:
    // Calls `draw` each time `self` itself (not a child) is added to a parent; `draw` is
    // expected to build once.
    static void call(engine::display::DisplayObject& self, std::function<void()> draw) {
        engine::display::DisplayObject* me = &self;
        self.addEventListener(
            engine::core::Event::ADDED,
            [me, d = std::move(draw)](engine::core::Event& e) {
                if (e.target() == me) d();
            },
            &self);
    }
};

}  // namespace game::cook
