/*
 * Lines the tin in three acts that swap pictures laid over each other. The dragged sheet drops in
 * as dough, the tap replaces it with the two pressed layers, and each fork stroke then reveals one
 * hole picture that was placed, hidden, when the scene was drawn.
 */
#include "game/cook/Recipe_L/RecipeL_3.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

// The table lives as long as the program, so callers may keep the reference. It needs exactly
// HOLES entries: a shorter list would still compile and leave default points at its end.
const std::array<engine::Point, RecipeL_3::HOLES>& RecipeL_3::holeTable() {
    static const std::array<engine::Point, HOLES> t{{
        {208, 439}, {292, 447}, {173, 466}, {244, 462}, {311, 476}, {135, 486}, {175, 515},
        {209, 494}, {268, 507}, {342, 520}, {124, 534}, {212, 538}, {286, 544}, {344, 556},
        {143, 564}, {219, 570}, {286, 584}, {170, 596}, {225, 614}, {290, 610},
    }};
    return t;
}

RecipeL_3::RecipeL_3(CookObj& cookObj) : KitStep(cookObj, "L_3") {}

void RecipeL_3::drawScene() {
    auto atlas = Assets::getAtlasCook(cook().shopId() + 1);
    frameB = picture(atlas, "frameB0000", 240, 530);
    frameF = picture(atlas, "frameF0000", 240, 619);
    dough = picture(atlas, "frameDough0000", 240, 520);
    dough->setVisible(false);
    dough2 = picture(atlas, "frameDough20000", 240, 520);
    dough2->setVisible(false);
    dough3 = picture(atlas, "frameDough30000", 240, 520);
    dough3->setVisible(false);
    for (int i = 0; i < HOLES; ++i) {
        const auto& p = holeTable()[static_cast<size_t>(i)];
        vWhole[static_cast<size_t>(i)] = picture(atlas, "frameWhole0000", p.x, p.y);
        vWhole[static_cast<size_t>(i)]->setVisible(false);
    }
    fork = picture(atlas, "frameFork0000", 360, 460);
    // The fork is placed and turned about this point of its picture, 17 across and 200 down.
    fork->setPivot(17, 200);
    fork->setVisible(false);
    vMat[0] = clip(atlas, "frameMat0");
    vMat[0]->setCurrentFrame(0);

    addMat = add<kit::DragInAction>("addMat");
    addMat->item = vMat[0];
    addMat->from = {400, 380};
    addMat->touchDelay = 0.5;
    addMat->target = frameB.get();
    addMat->onHit = [this] { dropIn(*dough, 50, 0.2, engine::core::DEFAULT_EASE); };

    press = add<kit::TapAction>("press");
    press->target = dough.get();
    press->guide = {240, 450};
    // The flat sheet gives way to both pressed layers at once. It also stops taking touches, so it
    // can't get in the way of the fork.
    press->onTap = [this](int) {
        dough->setTouchable(false);
        dough->setVisible(false);
        dough2->setVisible(true);
        dough3->setVisible(true);
    };

    // Down through the crust pricks once; the fork is armed again only by a move back up.
    prick = add<kit::SwipeAction>("fork");
    prick->tool = fork;
    prick->place = {360, 460};
    prick->ease = engine::core::Ease::OutBack;
    prick->dir = kit::SwipeAction::Dir::Down;
    prick->threshold = 3;
    // The sheet is hidden by now but still marks the line the fork has to cross, so it must stay
    // in the scene.
    prick->line = dough.get();
    prick->at = kit::SwipeAction::At::Tool;
    prick->rearm = kit::SwipeAction::Rearm::OnReverse;
    prick->armOnTouch = false;
    prick->strokes = HOLES;
    prick->useBar = true;
    prick->endEffect = kit::SwipeAction::EndEffect::Sparkle;
    prick->guide = {kit::Guide::Kind::Shake, {240, 480}, 90};
    // The pricks start on the fork beside the crust.
    prick->handOnTool = true;
    // The argument serves as the index of the hole to show: 0 reveals the one at {208, 439}, 19
    // the last. Setting strokes to HOLES is what keeps it within the array.
    prick->onStroke = [this](int before) {
        vWhole[static_cast<size_t>(before)]->setVisible(true);
        sfx(manager::SOUND_TOUCH);
    };
    _actArr = {"addMat", "press", "fork"};
}

}  // namespace game::cook
