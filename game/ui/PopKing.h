#pragma once

#include <any>
#include <memory>
#include <optional>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/manager/BoardData.h"
#include "game/ui/PopBase.h"
#include "game/util/ImageLoader.h"

namespace game::ui {

// The day's cooking king: the winning photo, the winner's nickname, a turning light and a
// camera button that saves the photo to the device. Laid out in stage coordinates (its pivot
// is the stage centre); it has no parts between openings.
class PopKing : public PopBase {
  public:
    static constexpr float LIGHT_TURN = 0.03f;

    PopKing();
    // a: the king's BoardData.
    void init(std::any a = {}, std::any b = {}) override;
    void close() override;
    void destroy();
    // The camera button's work: saves the loaded photo as a "KING_" file; nothing before it
    // has loaded.
    void pressCamera();

    const std::optional<manager::BoardData>& entry() const { return _entry; }
    util::ImageLoader* loader() const { return _loader.get(); }
    engine::display::Image* photo() const { return _photo.get(); }
    engine::display::Image* light() const { return _light.get(); }
    engine::display::Button* cameraBtn() const { return _camera.get(); }
    engine::display::Button* closeBtn() const { return _close.get(); }
    engine::display::TextField* nickText() const { return _nick.get(); }

  private:
    std::optional<manager::BoardData> _entry;
    std::unique_ptr<util::ImageLoader> _loader;
    std::shared_ptr<engine::display::Image> _photo, _light;
    std::shared_ptr<engine::display::Button> _camera, _close;
    std::shared_ptr<engine::display::TextField> _nick;
    uint64_t _lightListener = 0;
    bool _live = false;
    int64_t _lastSaveMs = 0;
};

}  // namespace game::ui
