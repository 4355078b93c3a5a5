/*
 * Declares a display container that holds its parts through shared pointers and lends them out by
 * reference, so other code can press its buttons or read its state without owning anything.
 * Whether a shop is open is not stored as a flag: it follows from the recipe slots being filled.
 * The part accessors dereference pointers that hold nothing until the parts are built, so they are
 * for use while the panel is built.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "game/objects/ani/HouseAni.h"
#include "game/objects/street/MenuInfo.h"
#include "game/objects/street/RecipeObj.h"
#include "game/objects/street/StarObj.h"
#include "game/ui/NumObj.h"
#include "game/util/ScrollSprite.h"

namespace game {
// Only a reference to Game is held here, so the forward declaration is enough; code that calls
// into Game needs its full header.
class Game;
}

namespace game::objects::street {

// The shop panel over the street: building, name, stars and level, the level-up, the menu
// slots, the price list, what the level gives, and the video that finishes automatic cooking.
// Built anew at every opening and emptied at every closing.
class ShopInfo : public engine::display::Sprite {
  public:
    static constexpr double STEP_DELAY = 1.2;
    static constexpr double TAB_TIME = 0.1;
    static constexpr double FLASH_TIME = 0.5;
    // The open position lies 155 to the left of the closed one.
    static constexpr float TAB_OPEN_X = 300, TAB_CLOSED_X = 455;

    explicit ShopInfo(Game& game);
    void init(int shopId, bool playSound = true);
    void destroy();
    void upgrade(int step = 0);
    void completeCook();

    // An empty slot list means closed, so whatever fills or clears vRecipe also changes this
    // answer.
    bool isOpen() const { return !vRecipe.empty(); }
    int shopId() const { return _shopId; }
    int level() const { return _lv; }
    // Gives the live list, not a copy: iterators into it end when the slots are rebuilt. The list
    // is const, but the RecipeObj entries can still be changed through it.
    const std::vector<std::shared_ptr<RecipeObj>>& slots() const { return vRecipe; }
    StarObj& stars() { return *starObj; }
    engine::display::Button& upgradeButton() { return *upgradeBtn; }
    const engine::display::MovieClip& upgradeIcon() const { return *upgradeIcon_; }
    const ui::NumObj& upgradeNum() const { return *upgradeNum_; }
    engine::display::Button& completeButton() { return *comBtn; }
    engine::display::Button& helpButton() { return *questionBtn; }
    engine::display::Button& priceButton() { return *menuBtn; }
    engine::display::Button& backButton() { return *backBtn; }
    engine::display::Sprite& descTab() { return *descSp; }
    // Read from the background clip, where frame 0 counts as open. Changing that clip's frame
    // therefore changes the answer too.
    bool descOpen() const { return descBg->currentFrame() == 0; }
    const engine::display::TextField& descText() const { return *descTxt; }
    const engine::display::MovieClip& title() const { return *title_; }
    MenuInfo& menuInfo() { return *menuInfo_; }
    ani::HouseAni& building() { return *shopObj; }

  private:
    void build();
    void setUpgradeBtn();
    void onUpgrade();
    void onComplete();
    void toggleDesc();
    void setTouch(bool on);
    void setBrightness(float v);

    // A reference member: the Game must outlive the panel.
    Game& _game;
    // The id 0 and level 1 are only starting values and do not show that a shop was opened.
    int _shopId = 0;
    int _lv = 1;
    bool _touchOff = false;
    float _bright = 0;
    std::vector<std::shared_ptr<RecipeObj>> vRecipe;
    std::shared_ptr<engine::display::Image> backBox, recipeBg, recipeIcon, recipeTxt;
    std::shared_ptr<ani::HouseAni> shopObj;
    std::shared_ptr<engine::display::MovieClip> title_, upgradeIcon_, descBg;
    std::shared_ptr<StarObj> starObj;
    std::shared_ptr<engine::display::Button> questionBtn, upgradeBtn, menuBtn, comBtn, backBtn;
    std::shared_ptr<ui::NumObj> upgradeNum_;
    std::shared_ptr<util::ScrollSprite> scSp;
    std::shared_ptr<engine::display::Sprite> descSp;
    std::shared_ptr<engine::display::TextField> descTxt;
    std::shared_ptr<MenuInfo> menuInfo_;
};

}  // namespace game::objects::street
