/*
 * Builds the pan of a sauce step and the tools that change it. drawContents makes the pictures
 * lying in the wok, and drawTools then ties pours, sprinkles, stirs and dropped items to them
 * through callbacks, so the pictures must exist first. The liquid tangsuWater runs through the
 * whole step: water scales it up, soy and the first stir change its look, and the second stir
 * fades the finished sauce in over it.
 */
#include "game/cook/Recipe_K/RecipeK_14.h"

#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/kit/LoopProp.h"
#include "game/cook/kit/PourAction.h"
#include "game/cook/kit/SprinkleAction.h"
#include "game/cook/material/ChangeObj.h"
#include "game/cook/material/LiquidBowlObj.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/cook/material/SauceObj.h"
#include "game/custom/ColorConst.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

// The names must match those given to the tools in drawTools. The four "addMat" entries pair with
// the four items offered there.
std::vector<std::string> RecipeK_14::actionList() {
    return {"fire",   "water",  "sugar",  "vinegar", "soy",        "starch", "tangsuMix",
            "addMat", "addMat", "addMat", "addMat",  "tangsuMix2", "sesame"};
}

RecipeK_14::RecipeK_14(CookObj& cookObj) : ChineseWok(cookObj, "K_14", "boilPotW") {}

// Before drawTools has run mix is null and the count is 0; from then on the first stir is read
// unless the second is the current action.
int RecipeK_14::spinCnt() const {
    return nowAct() == "tangsuMix2" ? mix2->ticks() : mix ? mix->ticks() : 0;
}

void RecipeK_14::drawContents() {
    tangsuWater = panChange("panTangsuWater", 240, 505);
    sugar = panLayer("panSugar0000", 240, 480);
    carrot = panLayer("panCarrot20000", 240, 485);
    cucumber = panLayer("panCucumber0000", 238, 507);
    pine = panLayer("panPine0000", 239, 495);
    onion = panLayer("panOnion0000", 245, 492);
    tangsu = panLayer("panTangsu0000", 240, 503);
    sesame = panLayer("panSesame0000", 240, 480);
}

void RecipeK_14::drawTools() {
    auto atlas = shopAtlas();
    // The order is carrot, cucumber, pineapple, onion, with pictures numbered 13 to 16: i = 2
    // takes panMatA150000 and drops the pine layer.
    for (int i = 0; i < 4; ++i) {
        auto* l = (i == 0 ? carrot : i == 1 ? cucumber : i == 2 ? pine : onion).get();
        offer({atlas->getFrame("panMatA" + std::to_string(13 + i) + "0000")},
              [l] { dropLayer(*l); });
    }

    auto w = pour("water", kit::KitParts::liquid(LiquidObj::WATER), {335, 370}, nullptr);
    w->onValue = [this](double v) {
        // The first value of the pour shows the liquid; later values only scale it, so the look
        // isn't set back on every step.
        if (!tangsuWater->visible()) tangsuWater->init(0, 1);
        tangsuWater->setScale(static_cast<float>(v));
    };
    w->onDone = [this] {
        cook().playSound(manager::SOUND_POT_BOIL, 999);
        if (boil) boil->start();
        if (steam) steam->start();
    };

    auto s = sprinkle("sugar", kit::KitParts::shaker(PowderSObj::SUGAR), {380, 450});
    s->onValue = [this](double v) { growTo(*sugar, v); };
    s->onDone = [this] { dissolve(*sugar); };

    sprinkle("vinegar",
             kit::KitParts::sauce(SauceObj::TYPE_VINEGAR, "vinegar", custom::ColorConst::WHITE),
             {380, 450});

    auto soy = pour("soy", kit::KitParts::liquid(LiquidObj::SOY), {370, 380}, nullptr);
    soy->onValue = [this](double v) { tangsuWater->replaceSet(v); };
    // The soy pour has blended the first pair of looks, so the next pair is set here for the first
    // stir to blend.
    soy->onDone = [this] { tangsuWater->init(1, 2); };

    pour("starch",
         wokBowl(custom::ColorConst::IVORY, LiquidBowlObj::C_STARCH, "starch",
                 manager::SOUND_WATER_POUR),
         {380, 400}, nullptr);

    mix = wokStir("tangsuMix", "ladle0000", {40, 160}, kit::StirAction::Form::Plain, {240, 495});
    // The tick count becomes a share of the change: tick 50 gives 0.5 and tick 100 gives 1.
    mix->onTick = [this](int c, int) { tangsuWater->replaceSet(c / 100.0); };
    mix2 = wokStir("tangsuMix2", "ladle0000", {40, 160}, kit::StirAction::Form::Plain, {240, 495});
    // The sauce layer fades in with the count, so tick 25 gives an alpha of 0.25.
    mix2->onTick = [this](int c, int) {
        tangsu->setVisible(true);
        tangsu->setAlpha(static_cast<float>(c / 100.0));
    };

    auto ses = sprinkle("sesame", kit::KitParts::shaker(PowderSObj::SESAME), {380, 450});
    ses->onValue = [this](double v) { showAt(*sesame, v); };

    auto list = actionList();
    _actArr.assign(list.begin(), list.end());
}

void RecipeK_14::destroy() {
    if (tangsuWater) tangsuWater->destroy();
    ChineseWok::destroy();
}

}  // namespace game::cook
