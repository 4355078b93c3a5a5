#pragma once

#include <optional>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace engine::display {

class TouchEvent;

// A button with an up picture and an optional down picture. Pressed, it shows the down
// picture and shrinks to scaleWhenDown (0.9) around its centre (1 keeps the size).
// TRIGGERED (bubbling) is dispatched when a touch that began on it ends over it.
// Pictures or text added to face() shrink with it; children added to the button itself do
// not.
class Button : public DisplayObjectContainer {
  public:
    static constexpr float DEFAULT_SCALE_WHEN_DOWN = 0.9f;

    explicit Button(render::Frame up, std::optional<render::Frame> down = std::nullopt);

    void setUpState(render::Frame up);
    void setDownState(std::optional<render::Frame> down);
    const render::Frame& upState() const { return _up; }

    float scaleWhenDown() const { return _scaleWhenDown; }
    void setScaleWhenDown(float s) { _scaleWhenDown = s; }
    void setKeepSizeWhenPressed(bool keep) {
        _scaleWhenDown = keep ? 1.0f : DEFAULT_SCALE_WHEN_DOWN;
    }
    bool enabled() const { return _enabled; }
    // A disabled button ignores touches and shows at alphaWhenDisabled.
    void setEnabled(bool e);
    float alphaWhenDisabled() const { return _alphaWhenDisabled; }
    void setAlphaWhenDisabled(float a);
    bool isDown() const { return _down; }

    Sprite& face() { return *_contents; }
    Image& background() { return *_background; }

    void dispose() override;

  private:
    void onTouch(TouchEvent& e);
    void setDown(bool down);
    render::Frame _up;
    std::optional<render::Frame> _downFrame;
    std::shared_ptr<Sprite> _contents;
    std::shared_ptr<Image> _background;
    float _scaleWhenDown = DEFAULT_SCALE_WHEN_DOWN;
    float _alphaWhenDisabled = 0.5f;
    bool _enabled = true;
    bool _down = false;
};
using ButtonPtr = std::shared_ptr<Button>;

}  // namespace engine::display
