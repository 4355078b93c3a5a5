#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Slot.h"
#include "engine/core/Owner.h"

namespace engine::anim {

class WorldClock;
class ArmatureDisplay;

// A skeleton instance built by a Factory: bones, slots, one play head, and its listeners.
// Child armatures shown in slots are updated by their parent, not by the clock.
class Armature : public std::enable_shared_from_this<Armature> {
  public:
    using Listener = std::function<void(const AnimationEvent&)>;

    explicit Armature(std::shared_ptr<const ArmatureData> data);
    ~Armature();
    Armature(const Armature&) = delete;
    Armature& operator=(const Armature&) = delete;

    const std::string& name() const { return _data->name; }
    const ArmatureData& data() const { return *_data; }
    Animation& animation() { return _animation; }
    const Animation& animation() const { return _animation; }

    Bone* getBone(const std::string& name) const;
    Slot* getSlot(const std::string& name) const;
    const std::vector<std::unique_ptr<Bone>>& bones() const { return _bones; }
    const std::vector<std::unique_ptr<Slot>>& slots() const { return _slots; }
    Armature* parent() const { return _parent; }

    // Moves the animation (and every child armature) on, applies the pose, then sends the
    // events queued meanwhile. Seconds 0 only applies the pose.
    void advanceTime(float seconds);
    // Recomputes the pose at the current play head without moving it.
    void applyPose();

    // A listener tied to an owner's token is dropped, never called, once the owner is gone.
    int addEventListener(AnimationEvent::Type type, Listener fn, core::LifeToken owner = {});
    void removeEventListener(int id);
    void removeEventListeners(AnimationEvent::Type type);
    void removeAllEventListeners();
    bool hasEventListener(AnimationEvent::Type type) const;

    WorldClock* clock() const { return _clock; }

    // Ends the armature: off the clock, queued events and listeners dropped, children
    // disposed, display detached. Safe to call more than once and from its own listeners.
    void dispose();
    bool isDisposed() const { return _disposed; }

    // The display object drawing this armature (made on first use; empty once disposed).
    std::shared_ptr<ArmatureDisplay> display();

  private:
    friend class Animation;
    friend class Factory;
    friend class WorldClock;
    friend class ArmatureDisplay;
    friend class Slot;

    void queueEvent(AnimationEvent::Type type, const std::string& label = {});
    void update(float seconds);
    void dispatchEvents();
    void resetTimelineCaches();
    void slotChanged();
    struct Entry;
    void removeListenersIf(const std::function<bool(const Entry&)>& pred);

    static constexpr size_t QUEUE_ROOM = 8;
    struct Entry {
        int id;
        AnimationEvent::Type type;
        std::shared_ptr<const Listener> fn;
        core::LifeToken owner;
    };

    std::shared_ptr<const ArmatureData> _data;
    std::vector<std::unique_ptr<Bone>> _bones;
    std::vector<std::unique_ptr<Slot>> _slots;
    Animation _animation;
    Armature* _parent = nullptr;
    WorldClock* _clock = nullptr;
    std::vector<AnimationEvent> _queue;
    std::vector<AnimationEvent> _batch;                // the events being sent
    std::vector<std::shared_ptr<Armature>> _children;  // the child armatures being walked
    bool _walkingChildren = false;
    std::vector<Entry> _listeners;
    int _nextListenerId = 1;
    int _dispatchDepth = 0;
    bool _listenersDirty = false;
    bool _disposed = false;
    std::shared_ptr<ArmatureDisplay> _display;
};

using ArmaturePtr = std::shared_ptr<Armature>;

}  // namespace engine::anim
