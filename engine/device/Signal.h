#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/net/OwnerToken.h"

namespace engine::device {

using engine::net::OwnerToken;
using engine::net::OwnerWatch;

// A list of listeners, each tied to its owner; a listener whose owner is gone is skipped and
// forgotten. Listeners may connect and disconnect while an emit runs.
template <class... Args>
class Signal {
  public:
    using Id = std::uint64_t;
    using Fn = std::function<void(Args...)>;

    Id connect(OwnerWatch owner, Fn fn) {
        auto slot = std::make_shared<Slot>(Slot{_next++, std::move(owner), std::move(fn), true});
        _slots.push_back(slot);
        return slot->id;
    }
    void disconnect(Id id) {
        for (auto& s : _slots)
            if (s->id == id) s->live = false;
        prune();
    }
    void disconnectOwner(const OwnerWatch& owner) {
        for (auto& s : _slots)
            if (OwnerToken::same(s->owner, owner)) s->live = false;
        prune();
    }
    void emit(Args... args) {
        auto snapshot = _slots;
        for (auto& s : snapshot) {
            if (!s->live) continue;
            auto alive = s->owner.lock();
            if (!alive) {
                s->live = false;
                continue;
            }
            s->fn(args...);
        }
        prune();
    }
    std::size_t size() const {
        std::size_t n = 0;
        for (auto& s : _slots)
            if (s->live && !s->owner.expired()) ++n;
        return n;
    }

  private:
    struct Slot {
        Id id;
        OwnerWatch owner;
        Fn fn;
        bool live;
    };
    void prune() {
        std::erase_if(_slots, [](const auto& s) { return !s->live || s->owner.expired(); });
    }
    std::vector<std::shared_ptr<Slot>> _slots;
    Id _next = 1;
};

}  // namespace engine::device
