/*
 * Advances a list of armatures it does not own, by a given step or by the time passed on its
 * source. Each armature's back pointer names its clock and must agree with the list. Listeners may
 * change the list during an advance, so removal only blanks an entry, and blanks are erased once
 * no advance is running.
 */
#include "engine/anim/WorldClock.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Clock.h"

namespace engine::anim {

double WorldClock::steadyTime() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

WorldClock::WorldClock(TimeSource now) {
    setTimeSource(std::move(now));
}

WorldClock::~WorldClock() {
    for (Entry& e : _entries)
        if (e.raw) e.raw->_clock = nullptr;
}

WorldClock& WorldClock::shared() {
    static WorldClock clock;
    return clock;
}

void WorldClock::setTimeSource(TimeSource now) {
    _now = now ? std::move(now) : TimeSource([] { return core::Clock::main().seconds(); });
    _last = _now();
}

void WorldClock::add(const ArmaturePtr& armature) {
    // A child armature is driven by its parent; on a clock too it would run twice as fast.
    if (!armature || armature->isDisposed() || armature->parent()) return;
    if (armature->_clock == this) return;
    // Must come before the new assignment: the old clock's remove() ignores an armature that no
    // longer points to it.
    if (armature->_clock) armature->_clock->remove(armature.get());
    armature->_clock = this;
    _entries.push_back({armature.get(), armature});
}

void WorldClock::remove(Armature* armature) {
    if (!armature || armature->_clock != this) return;
    armature->_clock = nullptr;
    for (Entry& e : _entries) {
        if (e.raw == armature) {
            e.raw = nullptr;
            e.ref.reset();
        }
    }
    if (_depth == 0) compact();
}

bool WorldClock::contains(const Armature* armature) const {
    return armature && armature->_clock == this;
}

size_t WorldClock::size() const {
    return std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.raw; });
}

void WorldClock::clear() {
    for (Entry& e : _entries) {
        if (e.raw) e.raw->_clock = nullptr;
        e.raw = nullptr;
        e.ref.reset();
    }
    if (_depth == 0) compact();
}

void WorldClock::compact() {
    std::erase_if(_entries, [](const Entry& e) { return !e.raw; });
}

void WorldClock::advanceTime(float seconds) {
    // Any advance restarts the measure: after one at 10.5 s, advanceElapsed() at 10.7 s adds 0.2
    // s.
    _last = _now();
    // Written as a negation so that NaN becomes 0 too, like a negative step.
    if (!(seconds >= 0)) seconds = 0;
    seconds *= _timeScale;
    ++_depth;
    // Only the armatures present at the start; later additions wait for the next advance.
    const size_t n = _entries.size();
    for (size_t i = 0; i < n; ++i) {
        if (!_entries[i].raw) continue;
        // The locked pointer keeps the armature alive through its own advance, even if a listener
        // drops the last other reference.
        ArmaturePtr a = _entries[i].ref.lock();
        if (!a) {
            _entries[i].raw = nullptr;
            continue;
        }
        a->advanceTime(seconds);
    }
    // A nested advance leaves the depth above 0, so the outer loop's indexes stay valid.
    if (--_depth == 0) compact();
}

void WorldClock::advanceElapsed() {
    double now = _now();
    double dt = now - _last;
    advanceTime(dt > 0 ? static_cast<float>(dt) : 0.0f);
}

}  // namespace engine::anim
