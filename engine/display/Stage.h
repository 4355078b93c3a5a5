#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Touch.h"

namespace engine::display {

// The root of the display list, 480 x 800 units by default.
//
// A frame: the platform enqueues touches at any time; advanceFrame() drains the queue
// (each queued item becomes one TouchEvent), then sends ENTER_FRAME to every object on the
// stage that listens for it, in display order. The main loop then advances the juggler and
// calls render(). Listening objects are kept in a registry (filled when a listener is added
// through the display object, or when a listening object comes onto the stage), so a frame
// does not walk the display list to find them.
//
// setTouchable(false) on the stage switches touch off: new touches get no target and are
// ignored until they end; touches already under way keep going to their targets.
//
// A finger cut off (a new touch-down of the same finger before its release, an overlay that
// takes the screen, the app losing the input) ends as a release where it last was, so
// whatever it held lets go as it would at a lift; its later moves and its lift are ignored.
class Stage : public DisplayObjectContainer {
  public:
    explicit Stage(int width = 480, int height = 800, uint32_t color = 0x000000);
    ~Stage() override;

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    uint32_t color() const { return _color; }
    void setColor(uint32_t rgb) { _color = rgb; }

    void enqueueTouch(int id, TouchPhase phase, float x, float y);
    void processTouches();
    void broadcastEnterFrame(double passedTime = core::FRAME_TIME);
    // processTouches, then broadcastEnterFrame; counts frames.
    void advanceFrame(double passedTime = core::FRAME_TIME);
    int64_t frameCount() const { return _frameCount; }
    // Fingers currently down.
    const std::vector<Touch>& activeTouches() const { return _active; }
    // Forgets the queue and releases every finger (e.g. when the app is deactivated).
    void cancelTouches();
    // Releases every finger down now, each where it last was; the queue stays.
    void releaseTouches();

    // Draws the whole stage as one frame.
    void render(render::Renderer& renderer);
    using DisplayObjectContainer::render;

    // The registry of enter-frame listeners (DisplayObject and containers fill it).
    void registerEnterFrame(DisplayObject& obj);
    // Every listening object of a subtree that has just come onto this stage.
    void registerEnterFrameBelow(DisplayObject& root);
    int enterFrameRegistrySize() const { return static_cast<int>(_enterFrameRegistry.size()); }

    // The stage itself answers when no child does (if touchable).
    DisplayObject* hitTest(Point local, bool forTouch = true) override;
    bool isStage() const override { return true; }
    Rect getBounds(const DisplayObject* targetSpace) const override;

  private:
    struct Queued {
        int id;
        TouchPhase phase;
        float x, y;
    };
    void processOne(const Queued& q);
    void dispatchTouch(const Touch& touch);
    // Ends a finger no longer listed as a release where it last was.
    void release(Touch t);

    int _width, _height;
    uint32_t _color;
    std::deque<Queued> _queue;
    std::vector<Touch> _active;
    struct Listening {
        DisplayObject* obj;
        std::shared_ptr<void> keep;
        core::LifeToken life;
    };
    struct Registered {
        DisplayObject* obj;
        core::LifeToken life;
    };
    std::vector<Registered> _enterFrameRegistry;
    std::vector<Listening> _enterFrameList;
    std::vector<DisplayObject*> _walkStack;
    int64_t _frameCount = 0;
};

}  // namespace engine::display
