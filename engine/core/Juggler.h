#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Animatable.h"
#include "engine/core/DelayedCall.h"
#include "engine/core/Owner.h"
#include "engine/core/Target.h"
#include "engine/core/Tween.h"

namespace engine::core {

// What an entry of the juggler is tied to.
//  target: the object it is aimed at (removeByTarget / removeTweens / removeDelayedCalls).
//  owner:  its lifetime; once the token is dead the entry is dropped without being advanced.
//  key:    a name for "the calls to this function" (removeByKey), e.g. "nextAct".
struct Tag {
    TargetRef target;
    LifeToken owner;
    std::string key;
};

// Advances tweens, delayed calls and other animatables on the game clock.
//
// Frame rule: an entry added during an advance is first advanced on the next one. Removal
// during an advance only empties the slot; the entry is freed after the advance, so a
// callback may remove itself or anything else safely.
//
// The game advances `Juggler::main()` once per frame with FRAME_TIME, before the frame is
// drawn, and `Juggler::afterDraw()` once per frame too, once the frame's drawing has been sent.
class Juggler : public Animatable {
  public:
    Juggler();
    ~Juggler() override;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // Takes ownership. Returns the id (never 0).
    uint64_t add(std::unique_ptr<Animatable> a, Tag tag = {});
    // Borrows `a`: the caller keeps it alive or ties it to `tag.owner` (strongly advised:
    // an entry whose owner is gone is never touched again).
    uint64_t addBorrowed(Animatable& a, Tag tag);
    // Borrows an object that is its own owner (e.g. a movie clip).
    template <class T>
    requires std::is_base_of_v<Animatable, T> && std::is_base_of_v<Owner, T> uint64_t add(T& obj) {
        return addBorrowed(obj, Tag{.target = &obj, .owner = obj.token()});
    }

    // A new tween owned by the juggler; configure it through the returned reference
    // right away (do not keep it).
    Tween& tween(double duration, Ease ease = DEFAULT_EASE, Tag tag = {});
    uint64_t delayedCall(double delay, std::function<void()> fn, Tag tag = {});
    // A delayed call whose arguments are copied now, when it is scheduled.
    template <class F, class... Args>
    uint64_t delayedCallWith(double delay, Tag tag, F&& f, Args&&... args) {
        return delayedCall(
            delay,
            [fn = std::forward<F>(f), ... a = std::forward<Args>(args)]() mutable {
                std::invoke(fn, a...);
            },
            std::move(tag));
    }
    // Calls fn every `interval` seconds, `count` times (0 = until removed).
    uint64_t repeatCall(double interval, std::function<void()> fn, int count, Tag tag = {});

    bool remove(uint64_t id);
    bool remove(const Animatable* a);
    // Tweens and delayed calls aimed at the target.
    int removeByTarget(TargetRef target);
    int removeTweens(TargetRef target);
    int removeDelayedCalls(TargetRef target);
    // Entries with this key; with a target, only those aimed at it.
    int removeByKey(std::string_view key, TargetRef target = nullptr);
    void purge();

    bool contains(uint64_t id) const;
    bool containsTweens(TargetRef target) const;
    bool containsDelayedCalls(TargetRef target) const;
    // Live entries (excludes emptied slots).
    int size() const;

    void advanceTime(double seconds) override;
    // Seconds advanced so far.
    double elapsedTime() const { return _elapsed; }

    static Juggler& main();
    // For work the frame just drawn does not need (texture storages and uploads for later
    // frames): done while a software rasteriser draws that frame, rather than before it is sent.
    static Juggler& afterDraw();

  private:
    friend class Tween;
    // A tween starts: other tweens give up the properties it names.
    void overwrite(const Tween& starting);
    enum class Kind : uint8_t { Tween, Call, Other };
    struct Entry {
        uint64_t id = 0;
        Kind kind = Kind::Other;
        Animatable* item = nullptr;
        std::unique_ptr<Animatable> owned;
        Tag tag;
        bool dead = false;
    };
    uint64_t insert(Entry e);
    // A finished call when one is spare, so a steady frame that schedules one allocates nothing.
    std::unique_ptr<DelayedCall> makeCall(double delay, std::function<void()> fn, int count);
    void kill(Entry& e);
    template <class Pred>
    int killIf(Pred pred);
    void compact();

    std::vector<Entry> _entries;
    std::vector<std::unique_ptr<Animatable>> _graveyard;  // compact()'s, emptied by it
    static constexpr size_t SPARE_CALLS = 64;
    std::vector<std::unique_ptr<DelayedCall>> _spareCalls;  // released, ready for reuse
    uint64_t _nextId = 1;
    int _advancing = 0;
    bool _hasDead = false;
    double _elapsed = 0;
};

}  // namespace engine::core
