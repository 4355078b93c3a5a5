#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/physics/Space.h"

namespace engine::physics {
class Body;
class PivotJoint;
}  // namespace engine::physics

namespace game::objects::cook {

// The layer of thrown cut pieces on the cutting board, in screen units. No gravity and a heavy
// world drag, so a piece only moves while the engine separates it from others; walls just
// outside the screen keep every piece on it. The 36 bodies are made once and used in turn; the
// newest piece is pinned where it was thrown for 0.1 s, pushing the others aside.
class PhisicsCut : public engine::display::Sprite {
  public:
    static constexpr double GRAVITY = 0;
    static constexpr double DRAG = 100;
    static constexpr float BLOCK_SIZE = 16;
    static constexpr int POOL_SIZE = 36;
    static constexpr double PIN_TIME = 0.1;
    static constexpr float W = 480, H = 800;

    PhisicsCut();
    ~PhisicsCut() override;

    void init(const engine::render::Frame& texture, int size, int x, int y, double rotation = 0,
              bool allowRotation = true);
    void destroy();

    // For tests.
    bool built() const { return _space != nullptr; }
    bool stepping() const { return _stepListener != 0; }
    int pieceCount() const { return static_cast<int>(_pictures.size()); }
    engine::physics::Space* space() const { return _space.get(); }
    engine::physics::PivotJoint* pin() const { return _pin; }
    // The pool in its present order (head first).
    const std::deque<engine::physics::Body*>& pool() const { return _pool; }
    engine::display::Image* pictureOf(const engine::physics::Body* b) const;

  private:
    void build();
    void step();
    void release(engine::physics::Body& b);

    std::unique_ptr<engine::physics::Space> _space;
    engine::physics::PivotJoint* _pin = nullptr;
    std::deque<engine::physics::Body*> _pool;
    std::map<const engine::physics::Body*, std::shared_ptr<engine::display::Image>> _pictures;
    uint64_t _stepListener = 0;
    uint64_t _pinRelease = 0;
};

}  // namespace game::objects::cook
