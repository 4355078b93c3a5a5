#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geom.h"
#include "engine/display/Sprite.h"

namespace game::util {

// A list of items lined up along one axis, clipped to a view rectangle and dragged along it,
// gliding on after release and easing back when pulled past an end. Items are the caller's:
// the list frees them only in disposeData.
class ScrollSprite : public engine::display::Sprite {
  public:
    static constexpr int ROW = 0;  // horizontal
    static constexpr int COL = 1;  // vertical

    ScrollSprite();

    // Items that never overlap one another are drawn a layer at a time (their pictures of one
    // texture batch together).
    void setItemsApart(bool on) { _content->setChildrenApart(on); }
    void initData(std::vector<engine::display::DisplayObjectPtr> items, engine::Rect view,
                  int direction = ROW, float spacing = -1, bool clip = true,
                  std::optional<engine::Rect> cull = std::nullopt);
    void init(bool resetPosition = true);
    void update(bool reset = true, bool rechain = false);
    void destroy();
    void disposeData();

    engine::display::Sprite& content() { return *_content; }
    float position() const;
    float speed() const { return _speed; }
    float lowerBound() const { return _lower; }
    bool dragging() const { return _dragging; }
    bool running() const { return _touchListener != 0; }
    const std::vector<engine::display::DisplayObjectPtr>& items() const { return _items; }

  private:
    void chain();
    void cull();
    void onFrame();
    void setPosition1(float v);

    std::shared_ptr<engine::display::Sprite> _content;
    std::vector<engine::display::DisplayObjectPtr> _items;
    engine::Rect _view{0, 0, 0, 0};
    std::optional<engine::Rect> _cull;
    int _dir = ROW;
    float _spacing = -1;
    bool _dragging = false;
    float _speed = 0;
    float _ref = 0;
    float _lower = 0;
    uint64_t _touchListener = 0, _frameListener = 0;
};

}  // namespace game::util
