/*
 * Runs a press followed by a cut on one noodle strand. drawScene places the pictures and wires
 * both actions; the press moves strand and presser from its run count, and the cut hides the line,
 * shows the second noodle picture and drops the strand. startAct puts the strand at its upper
 * start place before the press begins.
 */
#include "game/cook/Recipe_K/RecipeK_2.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using kit::Guide;
namespace props = engine::display::props;

RecipeK_2::RecipeK_2(CookObj& cookObj) : KitStep(cookObj, "K_2") {}

void RecipeK_2::drawScene() {
    auto atlas = shopAtlas();
    // The presser is added before the machine and so is drawn behind it as it slides down.
    presser = picture(atlas, "noodlesMakerP0000", 240, PRESSER_Y);
    machine = picture(atlas, "noodlesMaker0000", 240, 585);
    mClip = addChild(std::make_shared<engine::display::Sprite>());
    mClip->setTouchable(false);
    // The strand pictures and the cut line show only from y 587 to 887 of this sprite.
    mClip->setClipRect(engine::Rect{0, 587, 480, 300});
    noodles = picture(atlas, "noodlesMakerNoodles0000", 240, 670, mClip.get());
    noodles2 = picture(atlas, "noodlesMakerNoodles20000", 240, 580, mClip.get());
    line = picture(atlas, "cutLine0000", 240, 615, mClip.get());
    for (auto* o : {noodles.get(), noodles2.get(), line.get()}) o->setVisible(false);
    cook().setTable(1);

    press = add<kit::MachineAction>("press");
    press->form = kit::MachineAction::Form::Grant;
    press->total = TOTAL_BAR;
    press->grant = GRANT;
    press->guide = {Guide::Kind::Dir, {240, 400}};
    press->touchSound = manager::SOUND_TOUCH;
    press->onPress = [] { sfx(manager::SOUND_NOODLE_MACHINE_START); };
    press->onGrant = [this] { cook().playSound(manager::SOUND_NOODLE_MACHINE_ING); };
    press->onRelease = [this] {
        // Letting go silences the running machine, but once the press is done the sound is left
        // alone so that the end sound isn't cut off.
        if (!press->done()) cook().stopSound();
    };
    press->onRun = [this](int before) {
        // The count is the one before this frame, hence the + 1. Places come from the count and
        // not from adding steps: frame 1 puts the strand at 462.1, and frame 100 puts it at 670
        // and the presser at 505.
        const float k = static_cast<float>(before + 1);
        noodles->setY(STRAND_Y + STRAND_STEP * k);
        presser->setY(PRESSER_Y + PRESSER_STEP * k);
    };
    press->onDone = [this] {
        cook().stopSound();
        sfx(manager::SOUND_NOODLE_MACHINE_END);
    };
    _actArr = {"press", "cut"};

    cut = add<kit::SwipeAction>("cut");
    cut->dir = kit::SwipeAction::Dir::Right;
    cut->threshold = 5;
    cut->line = line.get();
    cut->rearm = kit::SwipeAction::Rearm::EveryMove;
    // The stage is the step's from the press on: a finger still down counts.
    cut->earlier = kit::StageInput::Earlier::Counted;
    cut->guide = {Guide::Kind::Dir, {240, 640}, -90};
    cut->fade = -1;
    cut->onStart = [this] { line->setVisible(true); };
    cut->onDone = [this] {
        line->setVisible(false);
        noodles2->setVisible(true);
        sfx(manager::SOUND_CUT_MEAT);
        // After a full press the strand falls from 670 to 920 in half a second.
        engine::display::tween(engine::core::Juggler::main(), *noodles, 0.5)
            .to(props::y(*noodles), noodles->y() + FALL);
    };
}

void RecipeK_2::startAct(const std::string& name) {
    // The strand waits pulled up into the machine, out of the window, while it presses.
    if (name == "press") {
        noodles->setY(STRAND_Y);
        noodles->setVisible(true);
    }
    KitStep::startAct(name);
}

}  // namespace game::cook
