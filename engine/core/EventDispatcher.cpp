#include "engine/core/EventDispatcher.h"

#include <thread>
#include <vector>

namespace engine::core {

namespace {
uint64_t nextListenerId = 1;

// Listeners let go, kept for reuse so a frame that adds one allocates nothing; and the
// compaction's graveyard, lent out while one runs.
struct Spares {
    static constexpr size_t MAX = 64;
    std::vector<std::shared_ptr<EventDispatcher::Listener>> listeners;
    std::vector<std::shared_ptr<EventDispatcher::Listener>> graveyard;
    Spares() {
        listeners.reserve(MAX);
        graveyard.reserve(MAX);
    }
};
// The game thread's (the first to ask); never freed, so dispatchers that outlive the statics
// still find it. Other threads get none.
Spares* spares() {
    static Spares* s = new Spares;
    static const std::thread::id owner = std::this_thread::get_id();
    return std::this_thread::get_id() == owner ? s : nullptr;
}

std::shared_ptr<EventDispatcher::Listener> makeListener(EventDispatcher::Listener&& fn) {
    Spares* sp = spares();
    if (!sp || sp->listeners.empty())
        return std::make_shared<EventDispatcher::Listener>(std::move(fn));
    auto& pool = sp->listeners;
    auto l = std::move(pool.back());
    pool.pop_back();
    *l = std::move(fn);
    return l;
}
}  // namespace

uint64_t EventDispatcher::addEventListener(std::string_view type, Listener fn, const Owner* owner) {
    if (!fn) return 0;
    Entry e{nextListenerId++, std::string(type), makeListener(std::move(fn)), owner,
            owner ? owner->token() : LifeToken{}};
    if (type == Event::ENTER_FRAME) ++_enterFrameListeners;
    _listeners.push_back(std::move(e));
    return _listeners.back().id;
}

void EventDispatcher::kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    _hasDead = true;
    if (e.type == Event::ENTER_FRAME) --_enterFrameListeners;
}

template <class Pred>
int EventDispatcher::killIf(Pred pred) {
    int n = 0;
    for (auto& e : _listeners) {
        if (!e.dead && pred(e)) {
            kill(e);
            ++n;
        }
    }
    if (_dispatching == 0) compact();
    return n;
}

void EventDispatcher::compact() {
    if (!_hasDead) return;
    // Borrowed (a compaction run from a destructor below makes its own).
    std::vector<std::shared_ptr<Listener>> graveyard;
    Spares* sp = spares();
    if (sp) graveyard.swap(sp->graveyard);
    size_t w = 0;
    for (size_t r = 0; r < _listeners.size(); ++r) {
        if (_listeners[r].dead) {
            graveyard.push_back(std::move(_listeners[r].fn));
            continue;
        }
        if (w != r) _listeners[w] = std::move(_listeners[r]);
        ++w;
    }
    _listeners.resize(w);
    _hasDead = false;
    // Freed last: a listener's captures may own objects whose destructors come back here.
    ++_dispatching;
    for (auto& fn : graveyard) {
        // Only what no running dispatch still holds; its captures go now, as before.
        if (!sp || fn.use_count() != 1) continue;
        *fn = nullptr;
        if (sp->listeners.size() < Spares::MAX) sp->listeners.push_back(std::move(fn));
    }
    graveyard.clear();
    if (sp && sp->graveyard.capacity() < graveyard.capacity()) sp->graveyard.swap(graveyard);
    --_dispatching;
}

bool EventDispatcher::removeEventListener(uint64_t id) {
    if (id == 0) return false;
    return killIf([id](const Entry& e) { return e.id == id; }) > 0;
}

int EventDispatcher::removeEventListeners(std::string_view type, const Owner* owner) {
    return killIf([&](const Entry& e) { return e.owner == owner && e.type == type; });
}

int EventDispatcher::removeEventListenersOf(const Owner* owner) {
    if (!owner) return 0;
    return killIf([&](const Entry& e) { return e.owner == owner; });
}

int EventDispatcher::removeEventListeners(std::string_view type) {
    return killIf([&](const Entry& e) { return e.type == type; });
}

void EventDispatcher::removeAllEventListeners() {
    killIf([](const Entry&) { return true; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    if (type == Event::ENTER_FRAME) return _enterFrameListeners > 0;
    for (auto& e : _listeners)
        if (!e.dead && e.type == type && e.ownerToken.alive()) return true;
    return false;
}

void EventDispatcher::invokeListeners(Event& e) {
    if (_listeners.empty()) return;
    std::shared_ptr<bool> life = _life;
    ++_dispatching;
    size_t count = _listeners.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& l = _listeners[i];
        if (l.dead || l.type != e.type()) continue;
        if (!l.ownerToken.alive()) {
            kill(l);
            continue;
        }
        std::shared_ptr<Listener> fn = l.fn;  // survives removal during the call
        e._currentTarget = this;
        (*fn)(e);
        // Destroyed by the listener: touch nothing of ours any more.
        if (!*life) return;
        if (e._stopsImmediately) break;
    }
    --_dispatching;
    if (_dispatching == 0) compact();
}

void EventDispatcher::dispatchEvent(Event& e) {
    if (!e._target) e._target = this;
    auto keep = keepAlive();
    if (!e.bubbles() || !bubbleParent()) {
        invokeListeners(e);
        return;
    }
    // The chain is fixed before any listener runs; each link is kept alive meanwhile.
    struct Link {
        EventDispatcher* d;
        std::shared_ptr<void> keep;
        std::shared_ptr<bool> life;
    };
    std::vector<Link> chain;
    chain.reserve(8);
    chain.push_back({this, keep, _life});
    for (EventDispatcher* p = bubbleParent(); p; p = p->bubbleParent())
        chain.push_back({p, p->keepAlive(), p->_life});
    for (auto& link : chain) {
        if (!*link.life) break;
        link.d->invokeListeners(e);
        if (e._stopsPropagation) break;
    }
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, std::any data) {
    Event e(type, bubbles, std::move(data));
    dispatchEvent(e);
}

}  // namespace engine::core
