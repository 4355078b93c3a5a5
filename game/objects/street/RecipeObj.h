/*
 * Declares the slot and read-only views of its parts. The owner constructs it, calls init() once
 * it should show, and calls update() whenever level, stock or cooking may have changed, since the
 * slot by itself looks again only while a countdown runs.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "game/ui/NumObj.h"

namespace game::objects::street {

// One menu slot of the shop panel: dish picture and name, lock or stock, and its automatic
// cooking as a button or a countdown. Exactly one chain of one-second steps runs per slot.
class RecipeObj : public engine::display::Sprite {
  public:
    // Sideways movement, in global coordinates, at which a touch stops being a tap; 5 itself is
    // already too far.
    static constexpr float TAP_SLOP = 5;
    static std::string dishFrame(int shop, int menu);

    RecipeObj(int shopId, int menuId);
    void init();
    // May be called at any time after construction; it cancels the running countdown step and
    // starts a new one if needed.
    void update();
    void dispose() override;

    int shopId() const { return _shopId; }
    int menuId() const { return _menuId; }
    // LOCKED: shop level too low. NEVER_MADE: stock only. IDLE: the button can start cooking.
    // COOKING: the countdown shows.
    enum class Display { LOCKED, NEVER_MADE, IDLE, COOKING };
    Display display() const;
    const ui::NumObj& stock() const { return *numObj; }
    const engine::display::Image& stockMark() const { return *xImg; }
    const ui::NumObj& minutes() const { return *mNumObj; }
    const ui::NumObj& seconds() const { return *sNumObj; }
    const engine::display::TextField& lockText() const { return *lockTxt; }
    const engine::display::TextField& name() const { return *nameTxt; }
    engine::display::Button& autoButton() { return *autoBtn; }
    engine::display::Image& dish() { return *recipe; }
    const engine::display::Image& card() const { return *bg; }
    // True while a countdown step is waiting in the main juggler.
    bool chainPending() const;

  private:
    void countdown();
    void onAuto();
    void touchHandler(engine::core::Event& e);

    int _shopId, _menuId;
    // Global x of the last press, compared on release.
    float tp = 0;
    std::shared_ptr<engine::display::Sprite> slotSp;
    std::shared_ptr<engine::display::Image> bg, numBg, xImg, recipe, timeBg, lock;
    std::shared_ptr<ui::NumObj> numObj, mNumObj, sNumObj;
    std::shared_ptr<engine::display::Button> autoBtn;
    std::shared_ptr<engine::display::TextField> lockTxt, nameTxt;
    // Listener ids; 0 means none is registered.
    uint64_t _autoListener = 0, _pickListener = 0;
};

}  // namespace game::objects::street
