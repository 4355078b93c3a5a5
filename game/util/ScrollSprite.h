#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Sprite.h"

namespace game::util {

// A list of display objects along one axis, clipped to a view and dragged with inertia.
// Stand-in of the shared scroll list until the common UI lands: no culling.
class ScrollSprite : public engine::display::Sprite {
  public:
    static constexpr int ROW = 0, COL = 1;

    ScrollSprite();
    void initData(std::vector<engine::display::DisplayObjectPtr> items, engine::Rect view,
                  int direction = ROW, float spacing = -1, bool clip = true);
    void init(bool resetPosition = true);
    void update(bool reset = true);
    void destroy();
    void disposeData();
    engine::display::Sprite& content() { return *_content; }
    float lowerBound() const { return _lower; }

  private:
    void onTouch(engine::core::Event& e);
    void onFrame();
    float pos() const;
    void setPos(float v);

    std::shared_ptr<engine::display::Sprite> _content;
    std::vector<engine::display::DisplayObjectPtr> _items;
    engine::Rect _view{};
    int _dir = ROW;
    float _spacing = -1;
    bool _drag = false;
    float _speed = 0, _ref = 0, _lower = 0;
    uint64_t _touchId = 0, _frameId = 0;
};

}  // namespace game::util
