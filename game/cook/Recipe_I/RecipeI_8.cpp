/*
 * Sets up the serving scene and derives its whole course from the menu number. itemsOf and
 * actionsOf are pure functions of the menu; drawPlate copies their results into _matArr and
 * _actArr and builds the layered cup, with its contents hidden. The pour and the syrup then fade
 * their layers in through onValue. For each "addMat", startAct moves the next item into _now, and
 * onHit drops the matching onCup picture into place.
 */
#include "game/cook/Recipe_I/RecipeI_8.h"

#include <algorithm>
#include <array>

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/LiquidBowlObj.h"
#include "game/cook/material/SauceObj.h"
#include "game/custom/ColorConst.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

namespace {
struct OnCup {
    const char* frame;
    engine::Point at;
};
// Entries 0 to 4 are fruit toppings and 5 to 8 are straws. The index is the item number used by
// itemsOf, onCup and the "cupMat" clips, so the order can't change in one place alone.
const OnCup ON_CUP[RecipeI_8::ITEMS] = {
    {"cupStrawberry0000", {240, 370}}, {"cupMango0000", {240, 410}},
    {"cupBlueberry0000", {220, 420}},  {"cupPineapple0000", {240, 435}},
    {"cupGrapefruit0000", {170, 420}}, {"cupStraw00000", {350, 370}},
    {"cupStraw10000", {265, 350}},     {"cupStraw20000", {160, 365}},
    {"cupStraw30000", {295, 350}},
};
// The jug's pour colour by menu.
const std::array<custom::ColorConst::Color, 4> JUG_COLOR = {
    custom::ColorConst::PINK, custom::ColorConst::YELLOW, custom::ColorConst::PURPLE,
    custom::ColorConst::ORNAGE};
}  // namespace

RecipeI_8::RecipeI_8(CookObj& cookObj) : FinalPlatingStep(cookObj, "I_8") {}

engine::Point RecipeI_8::cupAt(int item) {
    return item >= 0 && item < ITEMS ? ON_CUP[item].at : ITEM_START;
}

// Menus 0 to 2 pair a fruit with the straw numbered 5 + menu, so menu 2 gives {2, 7}. Menu 3 has
// two toppings and takes straw 8.
std::vector<int> RecipeI_8::itemsOf(int menu) {
    switch (menu) {
        case 0:
        case 1:
        case 2:
            return {menu, 5 + menu};
        case 3:
            return {3, 4, 8};
        default:
            return {};
    }
}

// Menu 0 gives "kettle", "sauce", two "addMat" and "showBtn"; menu 3 gives "kettle", three
// "addMat" and "showBtn". A menu without items goes straight to "showBtn".
std::vector<std::string> RecipeI_8::actionsOf(int menu) {
    auto list = itemsOf(menu);
    if (list.empty()) return {"showBtn"};
    std::vector<std::string> acts{"kettle"};
    if (menu == 0) acts.push_back("sauce");
    for (size_t i = 0; i < list.size(); ++i) acts.push_back("addMat");
    acts.push_back("showBtn");
    return acts;
}

void RecipeI_8::drawPlate() {
    int menu = cook().mMat();
    _now = -1;
    _drinkShown = _syrupShown = false;
    auto atlas = Assets::getAtlasCook(cook().shopId());
    auto clip = [&](const std::string& prefix, float x, float y) {
        auto c =
            addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames(prefix), 0));
        c->alignPivotCenter();
        c->setPosition(x, y);
        c->setTouchable(false);
        c->gotoAndStop(0);
        return c;
    };
    // Creation order is drawing order: the back of the cup comes first, then the drink, syrup,
    // straws and toppings, and the front after them, so the contents appear to stand inside.
    cupB = clip("cupB", 240, 420);
    drink = clip("cupIce", 240, 490);
    drink->gotoAndStop(menu);
    drink->setVisible(false);
    syrup = picture(atlas, "cupSauce0000", 240, 415);
    syrup->setVisible(false);
    // Sized up front because the slots are filled out of order. The grapefruit's slot stays null
    // until the cup front has been added.
    onCup.assign(ITEMS, nullptr);
    // Straws, then toppings; the grapefruit lies above the cup front.
    for (int i : {5, 6, 7, 8, 0, 1, 2, 3}) {
        auto p = picture(atlas, ON_CUP[i].frame, ON_CUP[i].at.x, ON_CUP[i].at.y);
        p->setVisible(false);
        onCup[static_cast<size_t>(i)] = p;
    }
    cupF = clip("cupF", 241, 530);
    onCup[GRAPEFRUIT] =
        picture(atlas, ON_CUP[GRAPEFRUIT].frame, ON_CUP[GRAPEFRUIT].at.x, ON_CUP[GRAPEFRUIT].at.y);
    onCup[GRAPEFRUIT]->setVisible(false);
    items.clear();
    for (int i = 0; i < ITEMS; ++i) {
        auto it = clip("cupMat" + std::to_string(i), ITEM_START.x, ITEM_START.y);
        it->setVisible(false);
        items.push_back(it);
    }

    kettle = add<kit::PourAction>("kettle");
    kit::KitParts::Bowl jug;
    // The clamp keeps the menu within the four colours and the frame names: 5 reads as 3 and picks
    // "kettle0003", -1 reads as 0.
    jug.color = JUG_COLOR[static_cast<size_t>(std::clamp(menu, 0, 3))];
    jug.container = LiquidBowlObj::C_CUSTOM2;
    jug.containerName = "kettle";
    jug.matName = "kettle000" + std::to_string(std::clamp(menu, 0, 3));
    jug.delay = 0.5;
    jug.sound = manager::SOUND_DOUGH_MIX_LOW;
    kettle->maker = kit::KitParts::liquidBowl(jug);
    kettle->place = {370, 250};
    // The first value makes the drink visible at zero opacity, so it doesn't flash up whole; from
    // then on its opacity equals v, for instance a quarter at 0.25.
    kettle->onValue = [this](double v) {
        if (!_drinkShown) {
            _drinkShown = true;
            drink->setVisible(true);
            drink->setAlpha(0);
        }
        drink->setAlpha(static_cast<float>(v));
    };

    // Added for every menu, but it runs only for menu 0, the one whose list from actionsOf names
    // "sauce".
    sauce = add<kit::SprinkleAction>("sauce");
    sauce->maker = kit::KitParts::sauce(SauceObj::TYPE_TUBE, "syrupR", custom::ColorConst::PINK);
    sauce->place = {350, 340};
    sauce->onValue = [this](double v) {
        if (!_syrupShown) {
            _syrupShown = true;
            syrup->setVisible(true);
            syrup->setAlpha(0);
        }
        syrup->setAlpha(static_cast<float>(v));
    };

    addMat = add<kit::DragInAction>("addMat");
    addMat->from = ITEM_START;
    addMat->guide = {340, 400};
    addMat->target = cupB.get();
    addMat->onHit = [this] {
        if (_now >= 0) dropIn(*onCup[static_cast<size_t>(_now)], 100, 0.3);
    };

    // actionsOf calls itemsOf with this same menu, so there are exactly as many "addMat" entries
    // as items in _matArr.
    auto list = itemsOf(menu);
    _matArr.assign(list.begin(), list.end());
    auto acts = actionsOf(menu);
    _actArr.assign(acts.begin(), acts.end());
}

// Takes the next item and hands its clip to the shared drag action before the base class starts
// it. _now must change here too, or onHit would show the previous item's picture.
void RecipeI_8::startAct(const std::string& name) {
    if (name == "addMat" && !_matArr.empty()) {
        _now = _matArr.front();
        _matArr.pop_front();
        addMat->item = items[static_cast<size_t>(_now)];
    }
    FinalPlatingStep::startAct(name);
}

}  // namespace game::cook
