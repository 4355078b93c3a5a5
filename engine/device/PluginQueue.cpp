#include "engine/device/PluginQueue.h"

#include <algorithm>

namespace engine::device {

void PluginQueue::post(engine::core::LifeToken owner, std::function<void()> fn, int frames) {
    _items.push_back({_frame + static_cast<std::uint64_t>(std::max(1, frames)), _seq++,
                      std::move(owner), std::move(fn)});
}

void PluginQueue::pump() {
    ++_frame;
    std::vector<Item> due;
    for (auto it = _items.begin(); it != _items.end();) {
        if (it->due <= _frame) {
            due.push_back(std::move(*it));
            it = _items.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& item : due) {
        if (item.owner.alive() && item.fn) item.fn();
    }
}

}  // namespace engine::device
