#pragma once

#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace game::cook {

// The heroine's speech bubble while cooking. show() pops it in (scale 0.2 to 1 over 0.3 s,
// back-out); hide() acts only when fully popped in (scale exactly 1) and shrinks it away
// (to 0.2 over 0.3 s, back-in). The text comes from the caller; an empty one shows nothing.
class BubbleObj : public engine::display::Sprite {
  public:
    static constexpr float PIVOT_X = 22, PIVOT_Y = 125;
    static constexpr float TEXT_W = 140, TEXT_H = 100;
    static constexpr double POP_TIME = 0.3;
    static constexpr float SMALL = 0.2f;
    // The text's size, shrunk to fit the box. The sizes down to SMALLEST_PREPARED and their
    // common glyphs are made over the frames after the bubble is built (half a size a frame),
    // so the step that first speaks does not make them all in its frame.
    static constexpr int FONT_SIZE = 24;
    static constexpr int SMALLEST_PREPARED = 14;
    // Line height as a multiple of the size.
    static constexpr float LEADING = 1.25f;
    static constexpr int V_PADDING = 4;

    BubbleObj();
    ~BubbleObj() override;

    void show(const std::string& text);
    void hide();
    void destroy();
    void dispose() override;

    const std::string& text() const;
    engine::display::TextField* textField() const { return _txt.get(); }

  private:
    void draw();
    void prepareSizes(bool ja);

    std::shared_ptr<engine::display::Image> _pic;
    std::shared_ptr<engine::display::TextField> _txt;
    std::string _text;
    bool _built = false;
};

}  // namespace game::cook
