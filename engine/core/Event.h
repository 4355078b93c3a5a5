#pragma once

#include <any>
#include <string>
#include <string_view>

namespace engine::core {

class EventDispatcher;

// An event with a type, an optional payload and bubbling through display parents.
class Event {
  public:
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED = "removed";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view TRIGGERED = "triggered";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view SELECT = "select";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view IO_ERROR = "ioError";

    explicit Event(std::string_view type, bool bubbles = false, std::any data = {})
        : data(std::move(data)), _type(type), _bubbles(bubbles) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    // The object the event was dispatched on, and the one whose listeners run now.
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    // Listeners of the current object still run; no further objects get it.
    void stopPropagation() { _stopsPropagation = true; }
    // No further listener gets it.
    void stopImmediatePropagation() {
        _stopsPropagation = true;
        _stopsImmediately = true;
    }
    bool propagationStopped() const { return _stopsPropagation; }
    // Makes the event ready to be dispatched again on another object (broadcasts).
    void retarget() {
        _target = nullptr;
        _currentTarget = nullptr;
        _stopsPropagation = _stopsImmediately = false;
    }

    // Typed access to the payload; null when it holds another type.
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&data);
    }

    std::any data;

  private:
    friend class EventDispatcher;
    std::string _type;
    bool _bubbles;
    bool _stopsPropagation = false;
    bool _stopsImmediately = false;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
};

// Sent to every object on the stage once per frame.
class EnterFrameEvent : public Event {
  public:
    explicit EnterFrameEvent(double passedTime)
        : Event(ENTER_FRAME, false), _passedTime(passedTime) {}
    double passedTime() const { return _passedTime; }

  private:
    double _passedTime;
};

}  // namespace engine::core
