/*
 * Builds the decoration tool board and turns touches on it into calls on the screen. init() builds
 * the parts if needed, resets the choices and arms the listeners; after that, taps and presses go
 * to the public handlers, which update the board's own look and tell the screen. setMode() swaps
 * the icon sheet in the single scroll grid and slides the size panel in or out. destroy() undoes
 * all of it, so the next init() builds afresh.
 */
#include "game/objects/deco/DecoBoard.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Juggler.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/InDeco.h"

namespace game::objects::deco {

namespace display = engine::display;
using manager::SoundMgr;

namespace {
// Appends the number padded to four digits: "stickerIcon" and 7 give "stickerIcon0007".
std::string frameName(const std::string& prefix, int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", n);
    return prefix + buf;
}

engine::render::Frame frame(const std::string& name) {
    return Assets::getAtlasDeco()->getFrame(name);
}

// The icon number comes before the four-digit state, so icon 2 when chosen is "sizeIcon20001".
std::string sizeFrame(int i, bool chosen) {
    return "sizeIcon" + std::to_string(i) + (chosen ? "0001" : "0000");
}

const display::Touch* touchOf(engine::core::Event& e, const display::DisplayObject* obj) {
    auto* te = dynamic_cast<display::TouchEvent*>(&e);
    return te ? te->getTouch(obj) : nullptr;
}
}  // namespace

DecoBoard::DecoBoard(screens::InDeco& screen) : _screen(screen) {
    setName("decoBoard");
}

// Gives null for an index out of range, and for every index while the board is not built.
IconObj* DecoBoard::stickerIcon(int i) const {
    return i >= 0 && i < static_cast<int>(_stickerIcons.size()) ? _stickerIcons[i].get() : nullptr;
}

IconObj* DecoBoard::colorIcon(int i) const {
    return i >= 0 && i < static_cast<int>(_colorIcons.size()) ? _colorIcons[i].get() : nullptr;
}

display::Image* DecoBoard::sizeButton(int i) const {
    return i >= 0 && i < static_cast<int>(_sizeBtns.size()) ? _sizeBtns[i].get() : nullptr;
}

void DecoBoard::build() {
    if (_built) return;
    _built = true;
    // The size panel lies below the board's background, so it can hide behind it.
    _sizePanel = addChild(std::make_shared<display::Sprite>());
    _sizePanel->setPosition(SIZE_PANEL_X, SIZE_PANEL_Y);
    auto sizeBg = _sizePanel->addChild(std::make_shared<display::Image>(frame("sizeBg0000")));
    sizeBg->setTouchable(false);
    for (int i = 0; i < SIZE_NUM; ++i) {
        auto b = _sizePanel->addChild(std::make_shared<display::Image>(frame(sizeFrame(i, false))));
        // The four buttons stand at x 50, 99, 148 and 197.
        b->setPosition(50 + 49.0f * i, 5);
        _sizeBtns.push_back(b);
    }
    _bg = addChild(std::make_shared<display::Image>(frame("decoBoard0000")));
    _bg->setPosition(-10, 0);
    _bg->setTouchable(false);
    _stickerTab = addChild(std::make_shared<display::Image>(frame("stickeTab0000")));
    _stickerTab->setPosition(20, -53);
    _penTab = addChild(std::make_shared<display::Image>(frame("penTab0001")));
    _penTab->setPosition(110, -53);
    _dustbin = addChild(std::make_shared<display::Image>(frame("dustbin0000")));
    _dustbin->setPosition(405, -55);
    _grid = addChild(std::make_shared<util::ScrollSprite>());
    _grid->setPosition(GRID_X, GRID_Y);
    auto sheet = [](std::vector<std::shared_ptr<IconObj>>& icons, const std::string& prefix,
                    int count) {
        auto s = std::make_shared<display::Sprite>();
        for (int n = 0; n < count; ++n) {
            auto icon = s->addChild(std::make_shared<IconObj>(frame(frameName(prefix, n))));
            // Fills row by row: icon 7 falls in column 2, row 1, at (160, 80). The row needs the
            // integer division before the cast.
            icon->setPosition(CELL * (n % GRID_COLS), CELL * static_cast<float>(n / GRID_COLS));
            icons.push_back(icon);
        }
        return s;
    };
    // The sheets are not children of the board; setMode() hands one of them to the grid at a time.
    _stickerSheet = sheet(_stickerIcons, "stickerIcon", STICKER_NUM);
    _colorSheet = sheet(_colorIcons, "colorIcon", COLOR_NUM);
}

// A tap is a touch that ends within TAP_DISTANCE of where it began (a longer one scrolls).
void DecoBoard::armTap(display::DisplayObject* obj, std::function<void()> tap) {
    // The start point is shared with the listener, since it must last from the Began event to the
    // later lift.
    auto down = std::make_shared<engine::Point>();
    obj->addEventListener(
        display::TouchEvent::TOUCH,
        [obj, down, tap = std::move(tap)](engine::core::Event& e) {
            const auto* t = touchOf(e, obj);
            if (!t) return;
            const engine::Point at = t->getLocation(nullptr);
            if (t->phase() == display::TouchPhase::Began) {
                *down = at;
                // The sound answers the finger going down, so it is heard even when the touch
                // turns into a scroll.
                SoundMgr::getInstance().playSound(manager::SOUND_TOUCH);
            } else if (t->lifted() && std::hypot(at.x - down->x, at.y - down->y) < TAP_DISTANCE) {
                tap();
            }
        },
        this);
}

// Acts as soon as the finger goes down, with no distance test, unlike armTap().
void DecoBoard::armPress(display::DisplayObject* obj, std::function<void()> press) {
    obj->addEventListener(
        display::TouchEvent::TOUCH,
        [obj, press = std::move(press)](engine::core::Event& e) {
            const auto* t = touchOf(e, obj);
            if (t && t->phase() == display::TouchPhase::Began) press();
        },
        this);
}

// Listeners are added on every call, so a destroy() must come between two init() calls, or one tap
// would act twice.
void DecoBoard::init() {
    build();
    _color = 0;
    _size = 0;
    for (int i = 0; i < SIZE_NUM; ++i) _sizeBtns[i]->setFrame(frame(sizeFrame(i, i == 0)));
    for (int i = 0; i < COLOR_NUM; ++i) _colorIcons[i]->setRec(i == 0);
    _grid->init();
    // This also starts a slide of the size panel, so the tween removal and the fixed position must
    // come after it.
    setMode(STICKER);
    // At the start the panel is simply out of sight, without sliding.
    engine::core::Juggler::main().removeTweens(_sizePanel.get());
    _sizePanel->setVisible(false);
    _sizePanel->setY(SIZE_PANEL_Y + SIZE_PANEL_DROP);
    for (int i = 0; i < STICKER_NUM; ++i)
        armTap(_stickerIcons[i].get(), [this, i] { tapSticker(i); });
    for (int i = 0; i < COLOR_NUM; ++i) armTap(_colorIcons[i].get(), [this, i] { tapColor(i); });
    for (int i = 0; i < SIZE_NUM; ++i) armTap(_sizeBtns[i].get(), [this, i] { tapSize(i); });
    armPress(_stickerTab.get(), [this] { pressStickerTab(); });
    armPress(_penTab.get(), [this] { pressPenTab(); });
    armPress(_dustbin.get(), [this] { pressDustbin(); });
}

// Switches the sheet, the tab pictures and the size panel, but not the dustbin picture or the
// screen, which the tab handlers take care of.
void DecoBoard::setMode(int mode) {
    _mode = mode;
    const bool pen = mode == PEN;
    _grid->initData({pen ? _colorSheet : _stickerSheet}, {0, 0, GRID_W, GRID_H},
                    util::ScrollSprite::COL);
    _grid->update(true);
    _stickerTab->setFrame(frame(pen ? "stickeTab0001" : "stickeTab0000"));
    _penTab->setFrame(frame(pen ? "penTab0000" : "penTab0001"));
    auto& juggler = engine::core::Juggler::main();
    // A quick change of tab could otherwise leave two tweens pulling the panel's y in opposite
    // directions.
    juggler.removeTweens(_sizePanel.get());
    if (pen) {
        _sizePanel->setVisible(true);
        // The pen panel starts at y 52 and rises to -48. On the way back it slides from wherever
        // it is and stays visible, behind the background.
        _sizePanel->setY(SIZE_PANEL_Y + SIZE_PANEL_DROP);
    }
    display::tween(juggler, *_sizePanel, SLIDE_TIME, engine::core::Ease::OutBack)
        .to(display::props::y(*_sizePanel), pen ? SIZE_PANEL_Y : SIZE_PANEL_Y + SIZE_PANEL_DROP);
}

void DecoBoard::pressStickerTab() {
    SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
    // Pressing the open tab only clicks; going on would restart the slide and call the screen
    // again.
    if (_mode == STICKER) return;
    setMode(STICKER);
    _dustbin->setFrame(frame("dustbin0000"));
    _screen.hideDrawEvent();
}

void DecoBoard::pressPenTab() {
    SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
    if (_mode == PEN) return;
    setMode(PEN);
    _dustbin->setFrame(frame("dustbin0001"));
    _screen.showDrawEvent();
}

void DecoBoard::pressDustbin() {
    SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
    // In sticker mode it removes a sticker at once, while in pen mode it asks the screen for the
    // eraser.
    if (_mode == STICKER)
        _screen.removeSticker();
    else
        _screen.setErase();
}

void DecoBoard::tapSticker(int i) {
    // The handlers are public, so the index is checked here and not left to the listeners.
    if (i < 0 || i >= STICKER_NUM) return;
    _screen.addSticker(i);
}

void DecoBoard::tapColor(int i) {
    if (i < 0 || i >= COLOR_NUM) return;
    _color = i;
    _screen.setColor(COLOR_ARR[static_cast<size_t>(i)]);
    // Going through all icons keeps exactly one marked, whichever was marked before.
    for (int n = 0; n < COLOR_NUM; ++n) _colorIcons[n]->setRec(n == i);
}

void DecoBoard::tapSize(int i) {
    if (i < 0 || i >= SIZE_NUM) return;
    _size = i;
    _screen.setSize(i);
    for (int n = 0; n < SIZE_NUM; ++n) _sizeBtns[n]->setFrame(frame(sizeFrame(n, n == i)));
}

// Takes the board apart from the outside in: tweens and listeners first, while their objects
// exist, then the grid, the sheets and the children.
void DecoBoard::destroy() {
    auto& juggler = engine::core::Juggler::main();
    // The tween works on the panel by reference and must be gone before the panel is released.
    if (_sizePanel) juggler.removeByTarget(_sizePanel.get());
    auto disarm = [this](const std::shared_ptr<display::DisplayObject>& o) {
        // Removes by owner, so no listener ids have to be stored.
        if (o) o->removeEventListeners(display::TouchEvent::TOUCH, this);
    };
    for (auto& i : _stickerIcons) disarm(i);
    for (auto& i : _colorIcons) disarm(i);
    for (auto& b : _sizeBtns) disarm(b);
    disarm(_stickerTab);
    disarm(_penTab);
    disarm(_dustbin);
    if (_grid) {
        _grid->destroy();
        _grid->disposeData();
    }
    // Disposed explicitly because the sheet that is not in the grid has no parent that would reach
    // it.
    for (auto& s : {_stickerSheet, _colorSheet})
        if (s) s->dispose();
    _stickerIcons.clear();
    _colorIcons.clear();
    _sizeBtns.clear();
    if (_sizePanel) _sizePanel->removeChildren(0, -1, true);
    removeChildren(0, -1, true);
    _sizePanel.reset();
    _bg = _stickerTab = _penTab = _dustbin = nullptr;
    _grid.reset();
    _stickerSheet.reset();
    _colorSheet.reset();
    // Lets the next init() build again.
    _built = false;
    cancelOwned();
}

}  // namespace game::objects::deco
