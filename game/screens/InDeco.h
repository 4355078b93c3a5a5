#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Sprite.h"
#include "engine/media/Bitmap.h"
#include "game/screens/GameScreen.h"

namespace game::objects::deco {
class DecoBoard;
class DrawTest;
}  // namespace game::objects::deco
namespace game::ui {
class PopPhoto;
}

namespace game::screens {

// The dish decoration: the current menu's dish on a table, stickers dragged over it, strokes
// painted on the canvas above, and a photo of it all handed to the photo card. Nothing of a
// visit is kept: every visit starts with the bare dish.
class InDeco : public GameScreen {
  public:
    static constexpr int STICKER_NUM = 46;
    static constexpr float DISH_X = 240, DISH_Y = 250;
    static constexpr float STICKER_X = 240, STICKER_Y = 265, STICKER_RX = 20, STICKER_RY = 15;
    static constexpr float STICKER_MIN_X = 20, STICKER_MAX_X = 460;
    static constexpr float STICKER_MIN_Y = 60, STICKER_MAX_Y = 420;
    static constexpr int PHOTO_X = 40, PHOTO_Y = 80, PHOTO_W = 400, PHOTO_H = 354;
    static constexpr float THUMB_X = 45, THUMB_Y = 90;
    static constexpr int PAINT_W = 480, PAINT_H = 440;
    static constexpr float BOARD_Y = 520;
    static constexpr double PHOTO_DELAY = 0.1;

    explicit InDeco(Game& game);
    ~InDeco() override;
    void initialize(int shopId = -1) override;
    void disposeTemporarily() override;

    // For the board.
    void addSticker(int i);
    void removeSticker();
    void showDrawEvent();
    void hideDrawEvent();
    void setColor(uint32_t rgb);
    void setSize(int i);
    void setErase();
    // For the photo card, when it closes.
    void showCanvas();

    // What the buttons do.
    void pressPhoto();
    void pressBack();

    engine::display::Sprite* dishLayer() const { return _dishLayer.get(); }
    engine::display::Image* dish() const { return _dish.get(); }
    const std::vector<std::shared_ptr<engine::display::Image>>& stickers() const {
        return _stickers;
    }
    objects::deco::DrawTest* canvas() const { return _canvas.get(); }
    objects::deco::DecoBoard* board() const { return _board.get(); }
    ui::PopPhoto* photoCard() const { return _card.get(); }
    engine::display::Image* paintCopy() const { return _paintCopy.get(); }
    engine::display::Button* photoButton() const { return _picBtn.get(); }
    engine::display::Button* backButton() const { return _backBtn.get(); }
    const std::optional<engine::media::Bitmap>& capture() const { return _capture; }

  private:
    void takePicture();
    void showControls(bool show);
    void armSticker(engine::display::Image& sticker);
    void toFront(engine::display::Image* sticker);

    std::shared_ptr<engine::display::Image> _table, _dish, _paintCopy;
    std::shared_ptr<engine::display::Sprite> _dishLayer;
    std::vector<std::shared_ptr<engine::display::Image>> _stickers;
    std::shared_ptr<objects::deco::DrawTest> _canvas;
    std::shared_ptr<engine::display::RenderTexture> _paintTexture;
    std::shared_ptr<engine::display::Button> _backBtn, _picBtn;
    std::shared_ptr<objects::deco::DecoBoard> _board;
    std::shared_ptr<ui::PopPhoto> _card;
    std::optional<engine::media::Bitmap> _capture;
    bool _leaving = false;
};

}  // namespace game::screens
