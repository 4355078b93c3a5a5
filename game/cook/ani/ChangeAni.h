#pragma once

#include <memory>

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

namespace game::cook {

// The scene-change cover: solid black over the whole cooking screen for 0.5 s. It takes
// touches while shown, so nothing under it can be touched.
class ChangeAni : public engine::display::Sprite {
  public:
    static constexpr double SHOW_TIME = 0.5;

    ChangeAni();
    ~ChangeAni() override;

    void init();
    void destroy();
    void dispose() override;

    bool showing() const { return visible(); }

  private:
    std::shared_ptr<engine::display::Quad> _cover;
};

}  // namespace game::cook
