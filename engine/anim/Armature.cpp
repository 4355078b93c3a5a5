/*
 * Turns a play head position into bone and slot matrices, and queued animation events into
 * listener calls. advanceTime is the per-frame path: update moves the animation, applyPose samples
 * the timelines and syncs the display, child armatures are updated the same way, and
 * dispatchEvents runs last. Bones and slots are addressed by their index in the shared skeleton
 * data. Listeners may add, remove or dispose during a call, so removed entries are marked first
 * and erased once no batch is being sent.
 */
#include "engine/anim/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ArmatureDisplay.h"
#include "engine/anim/WorldClock.h"

namespace engine::anim {

namespace {

// Finds the key interval around t: index of the last key at or before t (or 0).
template <class Key, class Has>
int keyAt(const std::vector<Key>& keys, float t, Has has) {
    // Stays -1 when no key passes `has`, which applyPose takes as a channel without keys; ahead of
    // the first matching key, that key is returned. With keys at 0, 10 and 20, t = 12 gives index
    // 1. The early break relies on keys sorted by frame.
    int found = -1;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!has(keys[i])) continue;
        if (keys[i].frame <= t || found < 0) found = static_cast<int>(i);
        if (keys[i].frame > t) break;
    }
    return found;
}

template <class Key, class Has>
int nextKey(const std::vector<Key>& keys, int from, Has has) {
    for (size_t i = from + 1; i < keys.size(); ++i)
        if (has(keys[i])) return static_cast<int>(i);
    return -1;
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

TransformData sampleBone(const BoneTimeline& tl, float t) {
    auto all = [](const BoneKey&) { return true; };
    int i = keyAt(tl.keys, t, all);
    const BoneKey& k = tl.keys[i];
    int j = nextKey(tl.keys, i, all);
    // Past the last key, or ahead of the first, the bone holds that key's value; nothing is
    // extrapolated.
    if (j < 0 || t <= k.frame) return k.value;
    const BoneKey& n = tl.keys[j];
    float span = n.frame - k.frame;
    // Keys at 10 and 20 with t = 15 pass 0.5 to the earlier key's easing. The span test keeps two
    // keys on one frame from dividing by zero.
    float p = span > 0 ? applyEase(k.ease, (t - k.frame) / span) : 1;
    TransformData r;
    r.x = lerp(k.value.x, n.value.x, p);
    r.y = lerp(k.value.y, n.value.y, p);
    r.rotation = lerp(k.value.rotation, n.value.rotation, p);
    r.scaleX = lerp(k.value.scaleX, n.value.scaleX, p);
    r.scaleY = lerp(k.value.scaleY, n.value.scaleY, p);
    return r;
}

}  // namespace

Armature::Armature(std::shared_ptr<const ArmatureData> data)
    : _data(std::move(data)), _animation(*this) {
    // Room for a frame's events (a change, a start, labels, an end) before the first frame.
    _queue.reserve(QUEUE_ROOM);
    _batch.reserve(QUEUE_ROOM);
    for (const BoneData& b : _data->bones) {
        // The parent is read from _bones while it is still being filled, so a bone's parent index
        // must be lower than its own; a negative index marks a root. applyPose depends on the same
        // order.
        Bone* parent = b.parent >= 0 ? _bones[b.parent].get() : nullptr;
        _bones.push_back(std::make_unique<Bone>(&b, parent));
    }
    for (const SlotData& s : _data->slots) {
        auto slot = std::make_unique<Slot>(&s, _bones[s.bone].get());
        slot->_armature = this;
        for (const DisplayData& d : s.displays) slot->_displays.push_back({&d, {}, nullptr});
        _bones[s.bone]->_slots.push_back(slot.get());
        _slots.push_back(std::move(slot));
    }
    applyPose();
}

Armature::~Armature() {
    // A display held elsewhere can outlive this object, so its back pointer has to be cleared
    // here.
    dispose();
}

Bone* Armature::getBone(const std::string& name) const {
    for (const auto& b : _bones)
        if (b->name() == name) return b.get();
    return nullptr;
}

Slot* Armature::getSlot(const std::string& name) const {
    for (const auto& s : _slots)
        if (s->name() == name) return s.get();
    return nullptr;
}

void Armature::resetTimelineCaches() {
    for (auto& s : _slots) s->resetTimelineCache();
}

void Armature::applyPose() {
    const AnimationData* anim = _animation.current();
    const float t = _animation.currentTime();
    // Every bone starts from its setup transform, so one without a timeline in this animation does
    // not keep the previous animation's pose. Slots get no such reset here.
    for (auto& b : _bones) b->_local = b->_data->setup;
    if (anim) {
        for (const BoneTimeline& tl : anim->bones) _bones[tl.bone]->_local = sampleBone(tl, t);
        for (const SlotTimeline& tl : anim->slots) {
            Slot& slot = *_slots[tl.slot];
            auto hasDisplay = [](const SlotKey& k) { return k.hasDisplay; };
            int di = keyAt(tl.keys, t, hasDisplay);
            if (di >= 0) {
                int v = tl.keys[di].displayIndex;
                // Written only when the timeline's own value changes, so a display set on the slot
                // by other code survives until then: if the timeline last gave 0 and _displayIndex
                // became 2, it stays 2 until a key gives something other than 0.
                if (v != slot._tlDisplay) {
                    slot._tlDisplay = v;
                    slot._displayIndex = v;
                }
            }
            auto hasAlpha = [](const SlotKey& k) { return k.hasAlpha; };
            int ai = keyAt(tl.keys, t, hasAlpha);
            if (ai >= 0) {
                const SlotKey& k = tl.keys[ai];
                float v = k.alpha;
                int aj = nextKey(tl.keys, ai, hasAlpha);
                if (aj >= 0 && t > k.frame) {
                    const SlotKey& n = tl.keys[aj];
                    float span = n.frame - k.frame;
                    float p = span > 0 ? applyEase(k.ease, (t - k.frame) / span) : 1;
                    v = lerp(k.alpha, n.alpha, p);
                }
                // Same rule for alpha, with a flag telling whether a first value was applied. The
                // unclamped value is compared, while an overshoot to 1.2 is stored as 1.
                if (!slot._tlAlphaSet || v != slot._tlAlpha) {
                    slot._tlAlphaSet = true;
                    slot._tlAlpha = v;
                    slot._alpha = std::clamp(v, 0.0f, 1.0f);
                }
            }
        }
    }
    for (auto& b : _bones) {
        Matrix local = toMatrix(b->_local);
        // Needs the parent's matrix from this same pass, not the one left by the last pose.
        b->_world = b->_parent ? b->_parent->_world * local : local;
    }
    for (auto& s : _slots) s->updateWorld();
    if (_display) _display->sync();
}

void Armature::slotChanged() {
    if (_display && !_disposed) _display->sync();
}

std::shared_ptr<ArmatureDisplay> Armature::display() {
    if (!_display) {
        _display = std::make_shared<ArmatureDisplay>(*this);
        if (_disposed)
            _display->detach();
        else
            _display->sync();
    }
    return _display;
}

// Sends nothing itself: events of the whole tree stay queued until the advanceTime that started
// the update dispatches them, when the children have their new pose too.
void Armature::update(float seconds) {
    _animation.advance(seconds);
    applyPose();
    for (auto& s : _slots)
        if (Armature* child = s->childArmature()) child->update(seconds);
}

void Armature::advanceTime(float seconds) {
    if (_disposed) return;
    auto keep = weak_from_this().lock();  // a listener may drop the last owner
    update(seconds);
    dispatchEvents();
}

void Armature::queueEvent(AnimationEvent::Type type, const std::string& label) {
    if (_disposed) return;
    _queue.push_back({type, _animation.lastAnimationName(), label, this});
}

void Armature::dispatchEvents() {
    auto keep = weak_from_this().lock();
    // The outermost dispatch reuses the member buffers, so a steady frame allocates nothing; a
    // listener that makes this armature dispatch again gets buffers of its own.
    const bool outer = _dispatchDepth == 0 && !_walkingChildren;
    std::vector<AnimationEvent> local;
    std::vector<AnimationEvent>& batch = outer ? _batch : local;
    // Listeners that start animations queue more events; those go out in the same round.
    for (int round = 0; round < 8 && !_queue.empty() && !_disposed; ++round) {
        // New events land in the emptied _queue and wait for the next round. After eight rounds
        // the rest stays queued for a later dispatch, so listeners that keep restarting animations
        // cannot hold the frame forever.
        batch.clear();
        batch.swap(_queue);
        ++_dispatchDepth;
        for (const AnimationEvent& ev : batch) {
            // Listeners added during this event first hear the next one.
            const size_t n = _listeners.size();
            // Indexing stays valid if an added listener reallocates the list, and n stays in range
            // because entries are erased only at dispatch depth 0.
            for (size_t i = 0; i < n && !_disposed; ++i) {
                if (_listeners[i].id == 0 || _listeners[i].type != ev.type) continue;
                if (!_listeners[i].owner.alive()) {
                    _listeners[i].id = 0;
                    _listenersDirty = true;
                    continue;
                }
                // Held, not copied: the list may grow or drop the entry inside the call.
                std::shared_ptr<const Listener> fn = _listeners[i].fn;
                (*fn)(ev);
            }
            if (_disposed) break;
        }
        --_dispatchDepth;
    }
    batch.clear();
    if (_dispatchDepth == 0 && _listenersDirty) {
        std::erase_if(_listeners, [](const Entry& e) { return e.id == 0; });
        _listenersDirty = false;
    }
    if (_disposed) return;
    // Children taken first: a listener may switch a slot's display meanwhile.
    std::vector<std::shared_ptr<Armature>> localChildren;
    std::vector<std::shared_ptr<Armature>>& children = outer ? _children : localChildren;
    children.clear();
    for (auto& s : _slots)
        if (s->_displayIndex >= 0 && s->_displays[s->_displayIndex].child)
            children.push_back(s->_displays[s->_displayIndex].child);
    if (children.empty()) return;
    const bool wasWalking = _walkingChildren;
    // The depth may already be back to 0, so this flag is what makes a dispatch re-entered from a
    // child's listener use its own buffer instead of clearing _children under this loop.
    _walkingChildren = true;
    for (auto& c : children)
        if (!_disposed) c->dispatchEvents();
    _walkingChildren = wasWalking;
    children.clear();
}

int Armature::addEventListener(AnimationEvent::Type type, Listener fn, core::LifeToken owner) {
    if (_disposed || !fn) return 0;
    // Ids start at 1, leaving 0 free for a refused registration and for entries marked as removed.
    int id = _nextListenerId++;
    _listeners.push_back(
        {id, type, std::make_shared<const Listener>(std::move(fn)), std::move(owner)});
    return id;
}

void Armature::removeListenersIf(const std::function<bool(const Entry&)>& pred) {
    // Entries are only marked at first, because a dispatch further up the stack may be walking the
    // list by index.
    for (auto& e : _listeners) {
        if (e.id != 0 && pred(e)) {
            e.id = 0;
            _listenersDirty = true;
        }
    }
    if (_dispatchDepth == 0 && _listenersDirty) {
        std::erase_if(_listeners, [](const Entry& e) { return e.id == 0; });
        _listenersDirty = false;
    }
}

void Armature::removeEventListener(int id) {
    if (id != 0) removeListenersIf([id](const Entry& e) { return e.id == id; });
}

void Armature::removeEventListeners(AnimationEvent::Type type) {
    removeListenersIf([type](const Entry& e) { return e.type == type; });
}

void Armature::removeAllEventListeners() {
    removeListenersIf([](const Entry&) { return true; });
}

bool Armature::hasEventListener(AnimationEvent::Type type) const {
    for (const auto& e : _listeners)
        if (e.id != 0 && e.type == type && e.owner.alive()) return true;
    return false;
}

void Armature::dispose() {
    if (_disposed) return;
    // Set before anything else, so nested calls return at once and a dispatch loop in progress
    // stops after the current listener.
    _disposed = true;
    if (_clock) _clock->remove(this);
    _queue.clear();
    removeAllEventListeners();
    for (auto& s : _slots)
        for (auto& d : s->_displays)
            if (d.child) d.child->dispose();
    if (_display) _display->detach();
}

}  // namespace engine::anim
