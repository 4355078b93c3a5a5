#pragma once

#include <memory>

namespace engine::core {

// Lifetimes of callbacks.
//
// Anything that calls back later (tweens, delayed calls, event listeners, HTTP replies,
// plug-in events) keeps a LifeToken of the object it calls into. Before calling, it checks
// `alive()`; a dead token means the owner was destroyed or disposed, and the callback is
// dropped without being called.
//
//   class Popup : public engine::core::Owner { ... };
//   juggler.delayedCall(0.3, [this] { close(); }, {.owner = token()});
//
// `Owner::cancelOwned()` kills every token handed out so far (dispose); tokens taken after
// it are alive again, so a disposed and re-initialised object can schedule anew.
// A default LifeToken is unbound and always alive (for callbacks owned by nobody).
class LifeToken {
  public:
    LifeToken() = default;
    explicit LifeToken(std::shared_ptr<const bool> flag) : _flag(std::move(flag)) {}

    bool alive() const { return !_flag || *_flag; }
    bool bound() const { return static_cast<bool>(_flag); }
    explicit operator bool() const { return alive(); }
    // Same owner generation.
    bool sameAs(const LifeToken& o) const { return _flag == o._flag; }

  private:
    std::shared_ptr<const bool> _flag;
};

class Owner {
  public:
    Owner() : _alive(std::make_shared<bool>(true)) {}
    // A copy is a different object: it owns nothing yet.
    Owner(const Owner&) : Owner() {}
    Owner& operator=(const Owner&) { return *this; }
    virtual ~Owner() { *_alive = false; }

    LifeToken token() const { return LifeToken(_alive); }
    // Drops every callback tied to the tokens given out so far.
    void cancelOwned() {
        *_alive = false;
        _alive = std::make_shared<bool>(true);
    }

  private:
    std::shared_ptr<bool> _alive;
};

}  // namespace engine::core
