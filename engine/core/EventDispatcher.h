#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Owner.h"

namespace engine::core {

// Listeners by event type. Each listener may name an owner: once the owner is destroyed or
// disposed (its token dies) the listener is skipped and dropped; removeEventListenersOf
// drops them at once.
//
// Listeners added while an event is dispatched do not get that event; listeners removed
// during it are not called any more. Bubbling events go from the target up through
// bubbleParent() (display parents); every object on the way is kept alive until the
// dispatch ends.
class EventDispatcher : public Owner {
  public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() : _life(std::make_shared<bool>(true)) {}
    ~EventDispatcher() override { *_life = false; }
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Returns an id for removeEventListener (never 0).
    uint64_t addEventListener(std::string_view type, Listener fn, const Owner* owner = nullptr);
    // A listener for a derived event type; events of other classes are ignored.
    template <class E>
    uint64_t on(std::string_view type, std::function<void(E&)> fn, const Owner* owner = nullptr) {
        return addEventListener(
            type,
            [f = std::move(fn)](Event& e) {
                if (auto* typed = dynamic_cast<E*>(&e)) f(*typed);
            },
            owner);
    }

    bool removeEventListener(uint64_t id);
    // The listeners of one type that an owner added.
    int removeEventListeners(std::string_view type, const Owner* owner);
    // Every listener an owner added.
    int removeEventListenersOf(const Owner* owner);
    // Every listener of one type.
    int removeEventListeners(std::string_view type);
    void removeAllEventListeners();

    bool hasEventListener(std::string_view type) const;
    int enterFrameListenerCount() const { return _enterFrameListeners; }

    void dispatchEvent(Event& e);
    void dispatchEventWith(std::string_view type, bool bubbles = false, std::any data = {});

    // A strong reference that keeps this object alive during a dispatch (if shared-owned).
    virtual std::shared_ptr<void> keepAlive() { return {}; }
    // Alive until the object is destroyed (unlike token(), which dispose() also kills).
    LifeToken existence() const { return LifeToken(_life); }

  protected:
    // The next object a bubbling event goes to (display parent).
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // Runs this object's own listeners for the event.
    void invokeListeners(Event& e);

  private:
    struct Entry {
        uint64_t id;
        std::string type;
        std::shared_ptr<Listener> fn;
        const Owner* owner;
        LifeToken ownerToken;
        bool dead = false;
    };
    void kill(Entry& e);
    template <class Pred>
    int killIf(Pred pred);
    void compact();

    // Dies only with the object (unlike the owner token, which dispose() also kills).
    std::shared_ptr<bool> _life;
    std::vector<Entry> _listeners;
    int _dispatching = 0;
    bool _hasDead = false;
    int _enterFrameListeners = 0;
};

}  // namespace engine::core
