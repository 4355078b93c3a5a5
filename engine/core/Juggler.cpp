/*
 * Advances tweens, delayed calls and other items from one list, in the order they were added.
 * Removing an entry only marks it dead; compact() takes the marked ones out once no advance is
 * running, so positions hold while callbacks add or remove entries. An entry whose owner token has
 * died counts as absent in queries and is marked at the next advance. Dropped delayed calls go to
 * a spare pool from which makeCall() serves new ones.
 */
#include "engine/core/Juggler.h"

#include <algorithm>
#include <typeinfo>

namespace engine::core {

// Room for the whole pool up front, so putting a call back in compact() never allocates.
Juggler::Juggler() {
    _spareCalls.reserve(SPARE_CALLS);
}
Juggler::~Juggler() = default;

// May reallocate the list, so no reference to an entry may be used across a call that can add one.
uint64_t Juggler::insert(Entry e) {
    e.id = _nextId++;
    uint64_t id = e.id;
    _entries.push_back(std::move(e));
    return id;
}

// Takes ownership; null gives 0, an id that remove() rejects. The kind is settled here once, so
// later filters and casts can rely on it without testing the type again.
uint64_t Juggler::add(std::unique_ptr<Animatable> a, Tag tag) {
    if (!a) return 0;
    Entry e;
    e.item = a.get();
    if (dynamic_cast<Tween*>(a.get()))
        e.kind = Kind::Tween;
    else if (dynamic_cast<DelayedCall*>(a.get()))
        e.kind = Kind::Call;
    e.owned = std::move(a);
    e.tag = std::move(tag);
    uint64_t id = insert(std::move(e));
    // Read from the stored entry, because the tag parameter has been moved from by now.
    if (auto* t = dynamic_cast<Tween*>(_entries.back().item)) {
        t->_id = id;
        t->_juggler = this;
        t->_owner = _entries.back().tag.owner;
    }
    return id;
}

// The caller keeps ownership, so the object must outlive its entry or the tag's owner token must
// die with it. Adding it again returns the existing id and ignores the new tag. Its kind is Other,
// so removal by target passes it over, while removal by key does not.
uint64_t Juggler::addBorrowed(Animatable& a, Tag tag) {
    // The same object twice would advance twice per frame.
    for (auto& e : _entries)
        if (!e.dead && e.item == &a && !e.owned) return e.id;
    Entry e;
    e.item = &a;
    e.kind = Kind::Other;
    e.tag = std::move(tag);
    return insert(std::move(e));
}

// The reference is good only while the juggler keeps the tween; take the id instead to refer to it
// later.
Tween& Juggler::tween(double duration, Ease ease, Tag tag) {
    auto t = std::make_unique<Tween>(duration, ease);
    Tween& ref = *t;
    add(std::move(t), std::move(tag));
    return ref;
}

std::unique_ptr<DelayedCall> Juggler::makeCall(double delay, std::function<void()> fn, int count) {
    if (_spareCalls.empty()) return std::make_unique<DelayedCall>(delay, std::move(fn), count);
    auto call = std::move(_spareCalls.back());
    _spareCalls.pop_back();
    call->reset(delay, std::move(fn), count);
    return call;
}

uint64_t Juggler::delayedCall(double delay, std::function<void()> fn, Tag tag) {
    return add(makeCall(delay, std::move(fn), 1), std::move(tag));
}

// A count of 0 or less repeats until the entry is removed or its owner dies.
uint64_t Juggler::repeatCall(double interval, std::function<void()> fn, int count, Tag tag) {
    return add(makeCall(interval, std::move(fn), std::max(0, count)), std::move(tag));
}

// The item itself stays allocated, since it may be the very one whose advanceTime() is running.
void Juggler::kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    _hasDead = true;
}

// Within an advance the dead entries stay in place until that advance ends; otherwise they are
// dropped before this returns.
template <class Pred>
int Juggler::killIf(Pred pred) {
    int n = 0;
    for (auto& e : _entries) {
        if (!e.dead && pred(e)) {
            kill(e);
            ++n;
        }
    }
    if (_advancing == 0) compact();
    return n;
}

bool Juggler::remove(uint64_t id) {
    if (id == 0) return false;
    return killIf([id](const Entry& e) { return e.id == id; }) > 0;
}

bool Juggler::remove(const Animatable* a) {
    if (!a) return false;
    return killIf([a](const Entry& e) { return e.item == a; }) > 0;
}

int Juggler::removeByTarget(TargetRef target) {
    if (!target) return 0;
    return killIf([&](const Entry& e) { return e.kind != Kind::Other && e.tag.target == target; });
}

int Juggler::removeTweens(TargetRef target) {
    if (!target) return 0;
    return killIf([&](const Entry& e) { return e.kind == Kind::Tween && e.tag.target == target; });
}

int Juggler::removeDelayedCalls(TargetRef target) {
    if (!target) return 0;
    return killIf([&](const Entry& e) { return e.kind == Kind::Call && e.tag.target == target; });
}

// An empty target means any target here, unlike in the removals by target, where it matches
// nothing.
int Juggler::removeByKey(std::string_view key, TargetRef target) {
    if (key.empty()) return 0;
    return killIf(
        [&](const Entry& e) { return e.tag.key == key && (!target || e.tag.target == target); });
}

void Juggler::purge() {
    killIf([](const Entry&) { return true; });
}

// The owner is checked too, because entries of a dead owner stay listed until the next advance.
bool Juggler::contains(uint64_t id) const {
    for (auto& e : _entries)
        if (!e.dead && e.id == id && e.tag.owner.alive()) return true;
    return false;
}

bool Juggler::containsTweens(TargetRef target) const {
    for (auto& e : _entries)
        if (!e.dead && e.kind == Kind::Tween && e.tag.target == target && e.tag.owner.alive())
            return true;
    return false;
}

bool Juggler::containsDelayedCalls(TargetRef target) const {
    for (auto& e : _entries)
        if (!e.dead && e.kind == Kind::Call && e.tag.target == target && e.tag.owner.alive())
            return true;
    return false;
}

int Juggler::size() const {
    int n = 0;
    for (auto& e : _entries)
        if (!e.dead && e.tag.owner.alive()) ++n;
    return n;
}

void Juggler::compact() {
    if (!_hasDead) return;
    // Moving the owned items out first: destroying one may run destructors that touch the
    // juggler again (they only mark slots).
    // (A member, so a frame that ends a call allocates nothing; no compaction runs meanwhile.)
    std::vector<std::unique_ptr<Animatable>>& graveyard = _graveyard;
    // Live entries slide down in order: A, dead, C becomes A, C. Borrowed items have nothing to
    // free, so the graveyard holds no null pointers.
    size_t w = 0;
    for (size_t r = 0; r < _entries.size(); ++r) {
        if (_entries[r].dead) {
            if (_entries[r].owned) graveyard.push_back(std::move(_entries[r].owned));
            continue;
        }
        if (w != r) _entries[w] = std::move(_entries[r]);
        ++w;
    }
    _entries.resize(w);
    _hasDead = false;
    // Holds off a nested compaction, which would change the graveyard during the loop below.
    // Entries marked meanwhile set _hasDead again and wait for the next compaction.
    ++_advancing;
    // Calls are kept for reuse (their functions let go now, as before); the rest are freed.
    for (auto& item : graveyard) {
        const Animatable& a = *item;
        // An exact type match, because reset() would not restore the extra state of a derived
        // class.
        if (_spareCalls.size() < SPARE_CALLS && typeid(a) == typeid(DelayedCall)) {
            auto* call = static_cast<DelayedCall*>(item.get());
            call->release();
            _spareCalls.emplace_back(call);
            item.release();
        }
    }
    graveyard.clear();
    --_advancing;
}

// Ends running tweens that give way to the starting one, as decided by yieldTo(). Does nothing
// unless some track has both a nonzero key and an object. yieldTo() must not add entries, as that
// could invalidate this loop.
void Juggler::overwrite(const Tween& starting) {
    bool named = false;
    for (auto& t : starting._tracks) named = named || (t.key != 0 && t.object);
    if (!named) return;
    for (auto& e : _entries) {
        if (e.dead || e.kind != Kind::Tween || e.item == &starting) continue;
        auto* other = static_cast<Tween*>(e.item);
        if (!other->_started || other->_complete) continue;  // only running tweens
        if (other->yieldTo(starting)) kill(e);
    }
}

void Juggler::advanceTime(double seconds) {
    _elapsed += seconds;
    // A counter rather than a flag, so that a nested advance does not compact the list under the
    // outer loop.
    ++_advancing;
    // Entries added during this advance lie beyond `count` and wait for the next one.
    size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (_entries[i].dead) continue;
        if (!_entries[i].tag.owner.alive()) {
            kill(_entries[i]);
            continue;
        }
        Animatable* item = _entries[i].item;
        item->advanceTime(seconds);
        // The vector may have grown meanwhile; index again.
        Entry& e = _entries[i];
        // Removed during its own callback: a borrowed item may be gone already, so it is not
        // touched again.
        if (e.dead) continue;
        // A borrowed item may have been destroyed by its own callback.
        if (!e.tag.owner.alive() || item->isComplete()) kill(e);
    }
    --_advancing;
    if (_advancing == 0) compact();
}

Juggler& Juggler::main() {
    static Juggler j;
    return j;
}

// A separate instance from main(), with its own entries: what is added to one cannot be found or
// removed through the other.
Juggler& Juggler::afterDraw() {
    static Juggler j;
    return j;
}

}  // namespace engine::core
