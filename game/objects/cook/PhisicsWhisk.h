#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/physics/Space.h"

namespace engine::physics {
class Body;
class PivotJoint;
}  // namespace engine::physics

namespace game::objects::cook {

// The pieces of food in a pan, toaster or wide pan, pushed around by an invisible paddle that
// a soft joint pulls toward the player's tool. No gravity, strong drag, walls shaped like the
// vessel seen from above, 20 pooled bodies handed out round robin (the 21st piece takes over
// the oldest body). It moves the pieces' displays once a frame and never calls back.
//
// The world is built when the container is first added to the stage; stepping runs from the
// first init() until destroy(), and only while the container is on the stage.
class PhisicsWhisk : public engine::display::Sprite {
  public:
    static constexpr int TOOL_FRYPAN = 0, TOOL_TOASTER = 1, TOOL_POT = 2, TOOL_GRILL = 3,
                         TOOL_PAN = 4;
    static constexpr int SHAPE_CIRCLE = 0, SHAPE_POLYGON = 1;
    static constexpr int BEGAN = 0, ENDED = 1, MOVED = 2;
    static constexpr double GRAVITY = 0;
    static constexpr double DRAG = 7;
    static constexpr int POOL_SIZE = 20;
    static constexpr double PADDLE_SIZE = 25;
    static constexpr double PADDLE_MASS = 20;
    static constexpr float BLOCK_SIZE = 50;

    explicit PhisicsWhisk(int kind);
    ~PhisicsWhisk() override;

    void init(std::shared_ptr<engine::display::DisplayObject> item, int shape, int x, int y,
              int mass, int diameter, double rx = 0, double ry = 0, int corners = 0,
              bool rotate = true);
    void act(int phase, int x = 0, int y = 0);
    void destroy();

    bool stepping() const { return _stepping; }
    bool built() const { return static_cast<bool>(_space); }
    engine::physics::Space* space() const { return _space.get(); }
    engine::physics::Body* paddle() const { return _paddle; }
    engine::physics::PivotJoint* joint() const { return _joint; }
    // The pool in hand-out order (the next body first).
    const std::deque<engine::physics::Body*>& pool() const { return _pool; }
    // The display a body moves (null when none).
    engine::display::DisplayObject* itemOf(const engine::physics::Body* body) const;
    void step();

  private:
    void build();
    void addWalls();

    int _kind;
    std::unique_ptr<engine::physics::Space> _space;
    engine::physics::Body* _paddle = nullptr;
    engine::physics::PivotJoint* _joint = nullptr;
    std::deque<engine::physics::Body*> _pool;
    std::vector<std::weak_ptr<engine::display::DisplayObject>> _items;  // by body index
    bool _stepping = false;
    uint64_t _frameListener = 0;
};

}  // namespace game::objects::cook
