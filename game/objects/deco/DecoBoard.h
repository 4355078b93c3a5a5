/*
 * Declares a two-tab tool board whose handlers report each choice to the screen given at
 * construction. Calls to init() and destroy() come in pairs: between them the parts exist and the
 * listeners are armed, outside them the part getters return null. The handlers are public, so they
 * can be called without a touch, but only after init().
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/objects/deco/IconObj.h"
#include "game/util/ScrollSprite.h"

namespace game::screens {
class InDeco;
}

namespace game::objects::deco {

// The tool board of the dish decoration: a sticker tab (46 stickers) and a pen tab (20
// colours, 4 brush sizes), and a dustbin that removes the last sticker or picks the eraser.
class DecoBoard : public engine::display::Sprite {
  public:
    static constexpr int STICKER = 0, PEN = 1;
    static constexpr int STICKER_NUM = 46, COLOR_NUM = 20, SIZE_NUM = 4;
    // Indexed like the colour icons, as 0xRRGGBB; entry 0 is the one init() marks.
    static constexpr std::array<uint32_t, COLOR_NUM> COLOR_ARR = {
        0xFF0000, 0xF5A112, 0xD56A00, 0x7D3302, 0xFFEFCC, 0xFFE54C, 0xB0D717,
        0x45A945, 0x6DDEBC, 0x72D2FC, 0x458CF5, 0x3151CE, 0xFFAACC, 0xFF4DA6,
        0xC26BE9, 0x8F2292, 0xFFFFFF, 0xD5D5D5, 0x746058, 0x000000};
    static constexpr float TAP_DISTANCE = 5;
    // The drop is added to the panel's y to hide it: -48 + 100 = 52.
    static constexpr float SIZE_PANEL_X = 150, SIZE_PANEL_Y = -48, SIZE_PANEL_DROP = 100;
    // Five cells of 80 fill the width of 400 exactly. The height of 185 shows a little over two
    // rows, so the 46 stickers, in ten rows, need scrolling.
    static constexpr float GRID_X = 35, GRID_Y = 47, GRID_W = 400, GRID_H = 185, CELL = 80;
    static constexpr int GRID_COLS = 5;
    static constexpr double SLIDE_TIME = 0.3;

    explicit DecoBoard(screens::InDeco& screen);
    void init();
    void destroy();

    // What the board's touches do.
    void pressStickerTab();
    void pressPenTab();
    void pressDustbin();
    void tapSticker(int i);
    void tapColor(int i);
    void tapSize(int i);

    int mode() const { return _mode; }
    int colorIndex() const { return _color; }
    int sizeIndex() const { return _size; }
    IconObj* stickerIcon(int i) const;
    IconObj* colorIcon(int i) const;
    engine::display::Image* sizeButton(int i) const;
    engine::display::Image* stickerTab() const { return _stickerTab.get(); }
    engine::display::Image* penTab() const { return _penTab.get(); }
    engine::display::Image* dustbin() const { return _dustbin.get(); }
    engine::display::Sprite* sizePanel() const { return _sizePanel.get(); }
    util::ScrollSprite* grid() const { return _grid.get(); }

  private:
    void build();
    void setMode(int mode);
    void armTap(engine::display::DisplayObject* obj, std::function<void()> tap);
    void armPress(engine::display::DisplayObject* obj, std::function<void()> press);

    // Held by reference, so the screen must outlive the board.
    screens::InDeco& _screen;
    bool _built = false;
    int _mode = STICKER;
    int _color = 0, _size = 0;
    std::shared_ptr<engine::display::Sprite> _sizePanel;
    std::vector<std::shared_ptr<engine::display::Image>> _sizeBtns;
    std::shared_ptr<engine::display::Image> _bg, _stickerTab, _penTab, _dustbin;
    std::shared_ptr<util::ScrollSprite> _grid;
    // Both sheets are kept for the board's whole life, though the grid shows one at a time.
    std::shared_ptr<engine::display::Sprite> _stickerSheet, _colorSheet;
    // The same icons that lie in the sheets, kept by index for marking and for the listeners.
    std::vector<std::shared_ptr<IconObj>> _stickerIcons, _colorIcons;
};

}  // namespace game::objects::deco
