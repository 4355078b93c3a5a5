#include "game/cook/Recipe_F/RecipeF_3.h"

#include "engine/core/Tween.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/LiquidObj.h"
#include "game/custom/ColorConst.h"

namespace game::cook {

namespace {
// The tint a piece shows once fully coated in the stirred sauce, and how many of the pieces (in
// the board's order) take it.
constexpr uint32_t COATED = 0xFF9478;
constexpr int COATED_MATS = 2;

kit::PotBoilStep::Look widePot() {
    kit::PotBoilStep::Look l;
    l.back = {"widePotB0000", {240, 455}, kit::Pic::Atlas::Shop};
    l.front = {"widePotF0000", {240, 504}, kit::Pic::Atlas::Shop};
    l.boilAt = {240, 450};
    l.contentsAt = {240, 465};
    l.boilOver = true;
    l.splashAt = {240, 440};
    l.range.flameAt = {233, 562};
    l.range.fireAt = {420, 370};
    return l;
}
}  // namespace

RecipeF_3::RecipeF_3(CookObj& cookObj) : PotBoilStep(cookObj, "F_3", widePot()) {}

void RecipeF_3::drawContents() {
    auto atlas = shopAtlas();
    _next = 0;
    vMMat.clear();
    // The pieces lie in the water and the sauce over them, the pieces showing through it.
    water = layer(atlas, "widePotWater0000");
    // The red the sauce turns the water, under the pieces, so the broth reads red between them
    // while what lies over them stays thin enough for them to read through.
    broth = layer(atlas, "widePotBroth0000");
    auto piece = [&](int i) { return layer(atlas, "widePotMMat" + std::to_string(i) + "0000"); };
    for (int i = 0; i < COATED_MATS; ++i) vMMat.push_back(piece(i));
    sauce = layer(atlas, "widePotSauce0000");
    waterMix = layer(atlas, "widePotWaterMix0000");
    // The onion and green onion lie on the sauce, not under its films: two reds over the pale
    // onion turned it pink.
    for (int i = COATED_MATS; i < MATS; ++i) vMMat.push_back(piece(i));
    vMat.clear();
    for (int i = 0; i < MATS; ++i) {
        vMat.push_back(clip(atlas, "widePotMat" + std::to_string(i)));
    }

    pour("water", kit::KitParts::liquid(LiquidObj::WATER), {350, 350}, water.get(), Growth::Alpha);
    auto in = dropIn("addMat", vMat.front(), {400, 360}, nullptr);
    // A miss puts the clip straight back and the hand with it.
    in->backTo.reset();
    in->backTime = 0;
    in->guideAgainDelay = 0;
    in->guide = {340, 410};
    in->onStart = [this, a = in.get()] {
        a->item = vMat[static_cast<size_t>(std::min(_next, MATS - 1))];
        a->item->setAlpha(1);
    };
    in->onHit = [this] {
        auto& l = *vMMat[static_cast<size_t>(std::min(_next, MATS - 1))];
        show(l);
        kit::KitStep::dropIn(l, 50, 0.2);
        splash();
        ++_next;
    };
    kit::LiquidSetting red;
    red.tint = custom::ColorConst::RED;
    auto poured = pour("sauce", kit::KitParts::liquid(LiquidObj::BOWL_SAUCE, "bowlS", red),
                       {350, 350}, sauce.get(), Growth::Alpha);
    poured->onValue = [this](double r) {
        grow(*sauce, r, Growth::Alpha);
        grow(*broth, r, Growth::Alpha);
    };
    auto mix = stir("waterMix", "paddle0000", {40, 160}, {350, 450}, SPIN_TOTAL,
                    kit::StirAction::Form::Plain, {240, 470}, waterMix.get());
    // Stirred, the sauce coats the rice cakes and fish cakes: they take on its red tick by tick
    // (their own tint, not a thicker film over them, so they keep reading through the sauce);
    // the onion and green onion keep their colours, as the plate serves them.
    mix->onTick = [this, mixed = mix->onTick](int k, int sign) {
        if (mixed) mixed(k, sign);
        const float t = static_cast<float>(k + 1) / SPIN_TOTAL;
        for (int i = 0; i < COATED_MATS && i < static_cast<int>(vMMat.size()); ++i)
            vMMat[static_cast<size_t>(i)]->setColor(engine::core::lerpRgb(0xFFFFFF, COATED, t));
    };
    _actArr = {"water", "fire", "addMat", "addMat", "addMat", "addMat", "sauce", "waterMix"};
}

}  // namespace game::cook
