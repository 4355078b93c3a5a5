/*
 * Lays the pot's contents and registers the acts that cook the noodles, from filling the water to
 * lifting them out. Dropping the noodles in readies the swaying animation, which the tongs then
 * drive: a counted move starts it and a short timer stops it once the moves cease. When the
 * stirring ends the animation fades out as the cooked picture fades in, and that picture is what
 * the last act lifts from.
 */
#include "game/cook/Recipe_D/RecipeD_1.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/Recipe_D/PastaPot.h"
#include "game/cook/ani/CustomAni.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/PowderSObj.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

RecipeD_1::RecipeD_1(CookObj& cookObj) : PotBoilStep(cookObj, "D_1", pastaPot()) {}

void RecipeD_1::drawContents() {
    auto atlas = shopAtlas();
    _noodleFlag = true;
    _stopNoodle = 0;
    cooked = layer(atlas, "potMat00001", 240, 450);
    water = layer(atlas, "potWater0000", 240, 450);
    saltPile = layer(atlas, "potSalt0000", 240, 450);
    noodle = contents->addChild(std::make_shared<CustomAni>("noodle"));
    noodle->setPosition(240, 470);
    noodle->setTouchable(false);
    noodle->setVisible(false);
    mat = carried("potMat0");

    fillWater("water", kit::KitParts::liquid("water"), POT_JUG, *water);
    dissolve("salt", kit::KitParts::shaker(PowderSObj::SALT), POT_SHAKER, *saltPile);
    auto in = dropClip("addMat", mat, POT_ITEM, false);
    // The handler dropClip installed is captured and run first; assigning a new one without it
    // would lose the drop's own work.
    in->onHit = [this, hit = in->onHit] {
        hit();
        noodle->init();
        noodle->setAlpha(1);
    };
    tongs = stir("tongs", "tongs0000", POT_TONGS_PIVOT, POT_TONGS, TOTAL_BAR,
                 kit::StirAction::Form::Plain, POT_STIR_GUIDE);
    tongs->sound.clear();  // the hook sounds on some counted moves instead
    tongs->stopSoundAtEnd = false;
    tongs->hideGuideOnTouch = true;
    tongs->scoreAtEnd = true;
    tongs->fadeTime = 0.5;
    tongs->onTouch = [this] { _noodleFlag = true; };
    tongs->onTick = [this](int before, int) {
        // Each move takes back the stop planned by the one before and plans a new one, so the sway
        // ends only after 0.3 s without a counted move.
        cancel(_stopNoodle);
        // Starts the sway once per stretch of stirring; without the flag each move would start it
        // over.
        if (_noodleFlag) {
            _noodleFlag = false;
            noodle->ani(2);
        }
        // Of 100 counted moves, those with 0, 30, 60 and 90 before them sound.
        if (before % 30 == 0) cook().soundWhisk();
        _stopNoodle = after(0.3, [this] { stopNoodle(); });
    };
    tongs->onDone = [this] {
        // A stop still pending would otherwise halt the noodles in the middle of their fade.
        cancel(_stopNoodle);
        cooked->setVisible(true);
        cooked->setAlpha(0);
        engine::display::tween(Juggler::main(), *cooked, 0.5).to(props::alpha(*cooked), 1);
        fadeOut(*noodle, 0.5);
    };
    auto out = liftClip("removeMat", mat, cooked.get());
    _actArr = {"fire", "water", "salt", "addMat", "tongs", "removeMat"};
}

void RecipeD_1::stopNoodle() {
    _stopNoodle = 0;
    _noodleFlag = true;
    noodle->stop();
}

// The pointer may be empty, and it is reset after use so that a second call finds nothing to
// destroy.
void RecipeD_1::destroy() {
    if (noodle) noodle->destroy();
    noodle.reset();
    PotBoilStep::destroy();
}

}  // namespace game::cook
