#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Owner.h"

namespace engine::device {

using engine::core::LifeToken;

// A list of listeners, each tied to its owner; a listener whose owner is gone is skipped and
// forgotten. Listeners may connect and disconnect while an emit runs.
template <class... Args>
class Signal {
  public:
    using Id = std::uint64_t;
    using Fn = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Id connect(LifeToken owner, Fn fn) {
        auto slot = std::make_shared<Slot>(Slot{_next++, std::move(owner), std::move(fn), true});
        _slots.push_back(slot);
        return slot->id;
    }
    void disconnect(Id id) {
        for (auto& s : _slots)
            if (s->id == id) s->live = false;
        prune();
    }
    void disconnectOwner(const LifeToken& owner) {
        for (auto& s : _slots)
            if (s->owner.sameAs(owner)) s->live = false;
        prune();
    }
    void emit(Args... args) {
        auto snapshot = _slots;
        std::weak_ptr<bool> self = _self;  // a listener may destroy the signal's holder
        for (auto& s : snapshot) {
            if (self.expired()) return;
            if (!s->live) continue;
            if (!s->owner.alive()) {
                s->live = false;
                continue;
            }
            s->fn(args...);
        }
        if (!self.expired()) prune();
    }
    std::size_t size() const {
        std::size_t n = 0;
        for (auto& s : _slots)
            if (s->live && s->owner.alive()) ++n;
        return n;
    }

  private:
    struct Slot {
        Id id;
        LifeToken owner;
        Fn fn;
        bool live;
    };
    void prune() {
        std::erase_if(_slots, [](const auto& s) { return !s->live || !s->owner.alive(); });
    }
    std::vector<std::shared_ptr<Slot>> _slots;
    Id _next = 1;
    std::shared_ptr<bool> _self = std::make_shared<bool>(true);
};

}  // namespace engine::device
