/*
 * Boils the eight mussels on top of the shared pot step. The scene is stacked as water, then the
 * shells and the front water together in `inPot`, then the carried clip. The acts run in the order
 * of `_actArr`, and the drop itself starts a separate random timer for each shell.
 */
#include "game/cook/Recipe_D/RecipeD_3.h"

#include <cmath>

#include "game/cook/Recipe_D/PastaPot.h"
#include "game/cook/kit/KitParts.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

// Centre and turn in degrees of each shell; later rows are drawn over earlier ones. A missing row
// would still compile and leave a shell at 0, 0.
const std::array<RecipeD_3::Shell, RecipeD_3::MUSSELS>& RecipeD_3::shells() {
    static const std::array<Shell, MUSSELS> t{{{330, 473, 39},
                                               {278, 508, 154},
                                               {292, 414, 10},
                                               {165, 479, -153},
                                               {263, 469, 120},
                                               {210, 467, -106},
                                               {160, 428, -30},
                                               {236, 425, 49}}};
    return t;
}

RecipeD_3::RecipeD_3(CookObj& cookObj) : PotBoilStep(cookObj, "D_3", pastaPot()) {}

void RecipeD_3::drawContents() {
    auto atlas = shopAtlas();
    water = layer(atlas, "potWater0000", 240, 450);
    inPot = contents->addChild(std::make_shared<engine::display::Sprite>());
    inPot->setTouchable(false);
    mussels.clear();
    for (const auto& s : shells()) {
        auto m = inPot->addChild(
            std::make_shared<engine::display::MovieClip>(atlas->getFrames("potMussel")));
        m->alignPivotCenter();
        m->stop();
        m->setPosition(s.x, s.y);
        // The table is in degrees and the display wants radians: 39 becomes about 0.68.
        m->setRotation(static_cast<float>(s.deg * M_PI / 180));
        m->setTouchable(false);
        m->setVisible(false);
        mussels.push_back(m);
    }
    // Added to inPot after the shells, so it covers them and is hidden with them.
    frontWater = layer(atlas, "potWaterF0000", 240, 495, inPot.get());
    mat = carried("potMat1");

    fillWater("water", kit::KitParts::liquid("water"), POT_JUG, *water);
    auto in = dropClip("addMat", mat, POT_ITEM);
    in->nextDelay = COOK_WAIT;
    // The capture copies the handler dropClip installed before it is replaced, so that one still
    // runs first.
    in->onHit = [this, hit = in->onHit] {
        hit();
        frontWater->setVisible(true);
        for (auto& m : mussels) {
            m->setCurrentFrame(0);
            KitStep::dropIn(*m, 50, 0.2);
            auto* shell = m.get();
            // The last shell opens 4 s after the drop at the latest, inside the 5 s of COOK_WAIT,
            // so raise both together.
            afterRandom(2, 4, [shell] {
                shell->setCurrentFrame(1);
                sfx(manager::SOUND_EGG_TOUCH);
            });
        }
    };
    auto out = liftClip("removeMat", mat, inPot.get());
    _actArr = {"fire", "water", "addMat", "removeMat"};
}

}  // namespace game::cook
