/*
 * Cooks the curry as a stack of picture layers in one pot, each brought up by its own action. The
 * three vegetables share a single addMat, which startAct() refits with the next clip and layer
 * while _idx counts the drags. Powder and water follow their pour values, and the boiling ticks
 * fade curryMix in over what lies below. Both lid actions work on the same picture.
 */
#include "game/cook/Recipe_H/RecipeH_7.h"

#include <algorithm>

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/Recipe_H/CutletParts.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/kit/PourAction.h"
#include "game/cook/kit/PropToolAction.h"
#include "game/cook/material/LiquidObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

namespace {
constexpr engine::Point LID_AT{237, 433};
// From higher up the lid's knob would cross the progress bar: it drops and lifts only a little.
constexpr float LID_TRAVEL = 20;
}  // namespace

RecipeH_7::RecipeH_7(CookObj& cookObj) : StoveStep(cookObj, "H_7", look()) {}

kit::StoveStep::Look RecipeH_7::look() {
    Look l;
    l.vessel = {"potB0000", {240, 425}};
    l.front = {"potF0000", {238, 514}};
    l.boilKind = "boilPotW";
    l.boilAt = {240, 450};
    l.boilOver = true;
    l.contentsAt = {240, 480};
    l.boiling = true;
    return l;
}

void RecipeH_7::drawContents() {
    auto atlas = shopAtlas();
    butter = layer(atlas, "potButter0000", 0, -10);
    onion = layer(atlas, "potOnion0000");
    carrot = layer(atlas, "potCarrot0000");
    potato = layer(atlas, "potPotato0000");
    water = layer(atlas, "potWater0000");
    curry = layer(atlas, "potCurry0000");
    curryMix = layer(atlas, "potCurryMix0000", 0, -25);
}

void RecipeH_7::drawTools() {
    auto atlas = shopAtlas();
    // The lid covers the pot's rim, over its front.
    lid = picture(Assets::getAtlasToolR(), "potC0000", LID_AT.x, LID_AT.y);
    setChildIndex(lid.get(), getChildIndex(vesselFront) + 1);
    lid->setVisible(false);
    _idx = 0;
    for (int i = 0; i < ITEMS; ++i) {
        auto c = CutletParts::itemClip(*this, "potMat" + std::to_string(i));
        vMat[static_cast<size_t>(i)] = c;
    }

    auto b = add<kit::PropToolAction>("butter");
    b->maker = kit::KitParts::butter();
    b->place = {312, 403};
    b->onFirst = [this] { show(*butter); };

    addMat = add<kit::DragInAction>("addMat");
    addMat->from = {400, 354};
    addMat->target = vessel.get();
    addMat->rule = kit::DragInAction::Rule::TouchInTarget;
    addMat->backTo = engine::Point{414, 354};
    addMat->backTime = 0.1;
    addMat->guideAgainDelay = 0.1;

    auto c = add<kit::PourAction>("curry");
    // The powder layer follows the poured share by growing in scale, unlike the water below, which
    // fades in and rises.
    c->maker = kit::KitParts::powder("curryPowder");
    c->place = {350, 310};
    c->onValue = [this](double v) { grow(*curry, v, Growth::Scale); };

    auto w = add<kit::PourAction>("water");
    w->maker = kit::KitParts::liquid(LiquidObj::WATER);
    w->place = {350, 350};
    // The water rises 50 as it fills: v = 0 gives alpha 0 at y 50, v = 0.5 gives alpha 0.5 at y
    // 25, and v = 1 is opaque at y 0.
    w->onValue = [this](double v) {
        show(*water);
        water->setAlpha(static_cast<float>(v));
        water->setY(static_cast<float>((1 - v) * 50));
    };

    close = add<kit::LidAction>("close");
    close->form = kit::LidAction::Form::Close;
    close->lid = lid;
    close->rest = LID_AT;
    close->height = LID_TRAVEL;

    boiling = add<kit::AutoCookAction>("boiling");
    boiling->total = TOTAL_BAR;
    boiling->onTick = [this](double) {
        // The reset depends on what show() returns and belongs to the first appearance: repeated
        // on later ticks, it would hold the alpha at 0.01. From 0, 100 steps of 0.01 reach 1, and
        // the min stops rounding from going over.
        if (show(*curryMix)) curryMix->setAlpha(0);
        curryMix->setAlpha(std::min(1.f, curryMix->alpha() + 1.f / TOTAL_BAR));
    };

    open = add<kit::LidAction>("open");
    open->form = kit::LidAction::Form::Open;
    open->lid = lid;
    // Rest and travel match those of the close action, so the lid lifts from exactly where it came
    // down.
    open->rest = LID_AT;
    open->height = LID_TRAVEL;
    open->vessel = vessel.get();
    open->guide = {240, 360};
    open->guideDeg = 180;
    open->touchSound = manager::SOUND_TOUCH;

    // addMat stands here ITEMS times, once for each vegetable.
    _actArr = {"butter", "addMat", "addMat", "addMat",  "curry",
               "water",  "fire",   "close",  "boiling", "open"};
}

void RecipeH_7::startAct(const std::string& name) {
    if (name == "addMat") {
        // Calls give 0, 1 and 2, for onion, carrot and potato; a further one would repeat the
        // potato.
        const size_t i = std::min<size_t>(_idx++, ITEMS - 1);
        auto clip = vMat[i];
        auto* l = (i == 0 ? onion : i == 1 ? carrot : potato).get();
        addMat->item = clip;
        addMat->onStart = [clip] { clip->setCurrentFrame(0); };
        // l is a plain pointer; the layer is kept alive by its shared_ptr member.
        addMat->onHit = [this, l] {
            show(*l);
            dropIn(*l, 50, 0.2);
        };
    }
    // The action must have its item and callbacks before the base starts it.
    StoveStep::startAct(name);
}

}  // namespace game::cook
