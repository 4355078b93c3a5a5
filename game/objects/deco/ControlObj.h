#pragma once

#include <array>
#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game::ui {
class BgObj;
}

namespace game::objects::deco {

// The small bar over the selected room object: one level up, one down, mirror, storage.
class ControlObj : public engine::display::Sprite {
  public:
    static constexpr int MODE_PREVIEW = 0, MODE_ITEM = 1, MODE_CHAR = 2;
    static constexpr int UP = 0, DOWN = 1, FLIP = 2, INVEN = 3;
    explicit ControlObj(ui::BgObj& room);
    void init(int mode, engine::display::DisplayObject* target);
    void hide();
    void destroy();
    engine::display::DisplayObject* target() const { return _target; }
    int mode() const { return _mode; }
    engine::display::Image* button(int i) const { return _btn[static_cast<size_t>(i)].get(); }
    // A press on a button (the touch handler's action).
    void press(int button);

  private:
    void build();
    ui::BgObj& _room;
    engine::display::DisplayObject* _target = nullptr;
    int _mode = -1;
    std::array<std::shared_ptr<engine::display::Image>, 4> _btn;
    std::array<uint64_t, 4> _listener{};
};

}  // namespace game::objects::deco
