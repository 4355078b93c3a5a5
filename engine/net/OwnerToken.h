#pragma once

#include <memory>

namespace engine::net {

// What a request or event keeps of its owner: once the owner is gone, the reply is dropped.
using OwnerWatch = std::weak_ptr<const void>;

// Held by an object that starts requests or listens to events. Destroying it (or calling
// reset) makes every reply handed out under it fall silent.
class OwnerToken {
  public:
    OwnerToken() : _alive(std::make_shared<char>(0)) {}
    // A copy is a new owner: replies follow the object that asked for them, not its copies.
    OwnerToken(const OwnerToken&) : OwnerToken() {}
    OwnerToken& operator=(const OwnerToken&) { return *this; }

    OwnerWatch watch() const { return _alive; }
    operator OwnerWatch() const { return _alive; }
    // Drops everything owned so far; later requests are owned again.
    void reset() { _alive = std::make_shared<char>(0); }

    static bool same(const OwnerWatch& a, const OwnerWatch& b) {
        return !a.owner_before(b) && !b.owner_before(a);
    }

  private:
    std::shared_ptr<char> _alive;
};

}  // namespace engine::net
