#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Owner.h"

namespace engine::device {

// Plug-in answers reach the game the way native events do: on the game thread, on a later
// frame, and only while their owner lives. The app runner calls pump() once a frame.
class PluginQueue {
  public:
    // Runs fn on the pump `frames` frames from now (at least the next one).
    void post(engine::core::LifeToken owner, std::function<void()> fn, int frames = 1);
    void pump();
    void clear() { _items.clear(); }
    std::size_t pending() const { return _items.size(); }
    std::uint64_t frame() const { return _frame; }

  private:
    struct Item {
        std::uint64_t due;
        std::uint64_t seq;
        engine::core::LifeToken owner;
        std::function<void()> fn;
    };
    std::vector<Item> _items;
    std::uint64_t _frame = 0;
    std::uint64_t _seq = 0;
};

}  // namespace engine::device
