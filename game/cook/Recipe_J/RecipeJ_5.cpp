#include "game/cook/Recipe_J/RecipeJ_5.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/Recipe_J/CakeParts.h"
#include "game/cook/ani/CustomAni.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

namespace props = engine::display::props;

RecipeJ_5::RecipeJ_5(CookObj& cookObj) : KitStep(cookObj, "J_5") {}

void RecipeJ_5::drawScene() {
    _cutFlag = NOT_STARTED;
    const int frame = CakeParts::menuOf(*this) % 3;
    board = picture(Assets::getAtlasToolR(), "woodBoard0000", 240, 545);
    lower = CakeParts::clip(*this, "cakeBread", 240, 530, frame);
    cutter = addChild(std::make_shared<CustomAni>("cutter", stepAct()));
    cutter->setPosition(400, 610);
    // Its handle at the right edge, the blade pointing left into the sponge, all on the stage.
    cutter->setScaleX(-1);
    cutter->setTouchable(false);
    upper = CakeParts::clip(*this, "cakeBread", 240, 500, frame);
    line = CakeParts::clip(*this, "cakeLine", 240, 573, frame);
    line->setVisible(false);
    cook().showBubble(CakeParts::say("빵을 잘라\n크림을 바르자!", "Cut bread and put cream on it.",
                                     "パンを切ってクリームを塗ろう."));

    cut = add<kit::SwipeAction>("cut");
    cut->drive = true;
    cut->dir = kit::SwipeAction::Dir::Vertical;
    cut->threshold = 1;
    cut->guide = {kit::Guide::Kind::Shake, {320, 570}, 90};
    cut->hideGuideOnTouch = true;
    cut->touchSound.clear();
    cut->endCode = 0;  // the end of the cutter's animation; its labelled frames say 1
    cut->onStart = [this] {
        // It waits at the start of its animation.
        cutter->init();
        cutter->stop();
        line->setVisible(true);
    };
    cut->onRun = [this](bool first) {
        if (first) {
            _cutFlag = PAUSED;
            cutter->ani(1);
        } else {
            _cutFlag = RUNNING;
            cutter->play();
        }
        cook().playSound(manager::SOUND_PEEL_MAT, 999);
    };
    cut->onPause = [this] {
        if (_cutFlag == RUNNING) _cutFlag = PAUSED;
        cutter->stop();
        cook().stopSound();
    };
    cut->onDone = [this] {
        cook().stopSound();
        cutter->stop();
        line->setVisible(false);
        // The cut is made: the cutter goes while the layers part, so it is not left on the board.
        fadeOut(*cutter, 0.3);
        auto& j = engine::core::Juggler::main();
        engine::display::tween(j, *lower, 0.3)
            .to(props::x(*lower), lower->x() - 40)
            .to(props::y(*lower), lower->y() - 13);
        engine::display::tween(j, *upper, 0.3)
            .to(props::x(*upper), upper->x() + 50)
            .to(props::y(*upper), upper->y() + 24);
    };
    _actArr = {"cut"};
}

void RecipeJ_5::destroy() {
    if (cutter) cutter->destroy();
    KitStep::destroy();
}

}  // namespace game::cook
