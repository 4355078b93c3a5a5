/*
 * Plays the fried-rice wok as a fixed list of named actions, each changing one or more layers in
 * the pan. drawContents creates the layers, hidden, and drawTools creates the tools and binds
 * their progress to scale, opacity or frame. The three "addMat" entries draw on the queue kept by
 * ChineseWok, and the two stirs share its turning counter. The names in actionList have to match
 * the names given to the actions in drawTools.
 */
#include "game/cook/Recipe_K/RecipeK_10.h"

#include <algorithm>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/kit/LoopProp.h"
#include "game/cook/kit/PourAction.h"
#include "game/cook/kit/SprinkleAction.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/cook/material/SauceObj.h"
#include "game/custom/ColorConst.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

std::vector<std::string> RecipeK_10::actionList() {
    // "addMat" stands here three times because drawTools offers three items; they come up as rice,
    // carrot and shrimp.
    return {"fire",   "oil",  "egg",    "eggMix", "addMat",    "addMat",
            "addMat", "salt", "oyster", "pepper", "sesameOil", "riceMix"};
}

int RecipeK_10::eggFrame(int ticksBefore) {
    // Multiplying before the integer division keeps the steps even: 16 ticks give 96 / 100 = 0, 17
    // give 102 / 100 = 1, and 99 give 594 / 100 = 5. A count of 100 would give 6, which the clamp
    // brings back to the last frame, 5.
    return std::clamp(ticksBefore * EGG_FRAMES / TOTAL_BAR, 0, EGG_FRAMES - 1);
}

RecipeK_10::RecipeK_10(CookObj& cookObj) : ChineseWok(cookObj, "K_10") {}

void RecipeK_10::drawContents() {
    auto atlas = shopAtlas();
    oil = panLayer("panOil0000", 240, 505);
    egg = contents->addChild(
        std::make_shared<engine::display::MovieClip>(atlas->getFrames("panEgg")));
    egg->stop();
    egg->alignPivotCenter();
    // Local to the contents, unlike the stage places given to panLayer: with the contents at
    // (240,505) this is (240,500) on the stage.
    egg->setPosition(0, -5);
    egg->setTouchable(false);
    egg->setVisible(false);
    rice = panLayer("panRice0000", 240, 505);
    carrot = panLayer("panCarrot30000", 240, 505);
    shrimp = panLayer("panShrimp20000", 240, 510);
    salt = panLayer("panSalt0000", 240, 485);
    oyster = panLayer("panOyster20000", 240, 505);
    pepper = panLayer("panPepper0000", 240, 505);
    friedRice = panLayer("panFriedRice0000", 240, 505);
}

void RecipeK_10::drawTools() {
    auto atlas = shopAtlas();
    if (boil) boil->setScale(0.7f);
    // The rice stays where it was dropped, turns to its poured look and fades there.
    offer(
        atlas->getFrames("panMatA17"),
        [this] {
            // Index 0 is the rice because it is offered first; offering something ahead of it
            // would make this callback fade the wrong clip.
            auto c = items[0].clip;
            c->setCurrentFrame(1);
            fadeOut(*c, 0.5);
            dropLayer(*rice);
        },
        false);
    offer(atlas->getFrames("panMat2"), [this] { dropLayer(*carrot); });
    offer(atlas->getFrames("panMatA12"), [this] { dropLayer(*shrimp); });

    wokOil(*oil);

    auto e =
        pour("egg", kit::KitParts::liquid(LiquidObj::BOWL_SAUCE, "bowlS"), {360, 370}, nullptr);
    e->onValue = [this](double r) {
        // The first share sets up the egg at its raw frame and hides the bubbling; later shares
        // change just the scale.
        if (!egg->visible()) {
            egg->setCurrentFrame(0);
            egg->setVisible(true);
            if (boil) boil->setVisible(false);
        }
        egg->setScale(static_cast<float>(r));
    };

    eggMix =
        wokStir("eggMix", "turner0000", {40, 185}, kit::StirAction::Form::Directional, {240, 495});
    // wokStir leaves the stir without contents to turn, so the scramble shows through the egg's
    // frames alone.
    eggMix->onTick = [this](int before, int) { egg->setCurrentFrame(eggFrame(before)); };

    auto s = sprinkle("salt", kit::KitParts::shaker(PowderSObj::SALT), {380, 450});
    s->onValue = [this](double r) { growTo(*salt, r); };
    auto oys = pour("oyster", kit::KitParts::liquid(LiquidObj::OYSTER), {340, 400}, nullptr);
    oys->onValue = [this](double r) { showAt(*oyster, r); };
    auto p = sprinkle("pepper", kit::KitParts::shaker(PowderSObj::PEPPER), {380, 450});
    p->onValue = [this](double r) {
        if (!pepper->visible()) {
            pepper->setVisible(true);
            // Pepper eases in by opacity, where growTo would ease the scale, so it needs a
            // transparent start of its own.
            pepper->setAlpha(0);
        }
        Juggler::main().removeTweens(pepper.get());
        engine::display::tween(Juggler::main(), *pepper, 0.3)
            .to(props::alpha(*pepper), static_cast<float>(r));
    };
    // No onValue is set, as the sesame oil has no layer of its own in the pan.
    sprinkle("sesameOil",
             kit::KitParts::sauce(SauceObj::TYPE_POT, "sesameOil", custom::ColorConst::YELLOW),
             {380, 450});

    riceMix =
        wokStir("riceMix", "ladle0000", {40, 160}, kit::StirAction::Form::Directional, {240, 495});
    // Gives back the contents that wokStir cleared, so this stir turns everything lying in the
    // pan.
    riceMix->contents = contents.get();
    riceMix->onTick = [this](int before, int) {
        if (!friedRice->visible()) {
            friedRice->setVisible(true);
            friedRice->setAlpha(0);
        }
        // Opacity follows the count: before = 0 gives 0.01 and before = 99 gives 1, with min
        // holding it there for a higher count.
        friedRice->setAlpha(std::min(1.f, static_cast<float>(before + 1) / TOTAL_BAR));
    };

    auto list = actionList();
    _actArr.assign(list.begin(), list.end());
}

}  // namespace game::cook
