/*
 * Runs the press as one meat drop followed by three rounds of pressing a strand out and cutting
 * it. The same push and cut objects serve all the rounds, so their callbacks tell the rounds apart
 * by _idx, the count of portions already on the dish. Holding the button runs the strand's
 * animation and sinks the hopper's meat; the cut's report puts the next portion on the dish and
 * moves _idx on. A callback on every frame copies the animation's length onto the strand picture.
 */
#include "game/cook/Recipe_L/RecipeL_15.h"

#include "engine/anim/Armature.h"
#include "engine/anim/Bone.h"
#include "engine/anim/Slot.h"
#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/ani/CustomAni.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

namespace {
constexpr float PORTION_Y[RecipeL_15::PORTIONS] = {655, 680, 705};

// A picture placed by its top-left corner.
void topLeft(engine::display::DisplayObject& o, float x, float y) {
    o.setPivot(0, 0);
    o.setPosition(x, y);
}
}  // namespace

RecipeL_15::RecipeL_15(CookObj& cookObj) : KitStep(cookObj, "L_15") {}

void RecipeL_15::drawScene() {
    cook().setTable(1);
    // A scene drawn again starts with an empty dish and a strand that has yet to be set up.
    _idx = 0;
    _pressed = false;
    auto atlas = shopAtlas();
    dish = picture(atlas, "machineDish0000", 80, 690);
    for (int i = 0; i < PORTIONS; ++i) {
        auto& p = portions[static_cast<size_t>(i)];
        p = picture(atlas, "dishMat0000", 80, PORTION_Y[i]);
        p->setVisible(false);
    }
    strand = addChild(std::make_shared<CustomAni>("tteok", stepAct()));
    strand->setPosition(145, 570);
    strand->setTouchable(false);
    strand->setVisible(false);
    // The strand comes out of the press's nozzle on its left, across the cut line; it is drawn
    // from its nozzle end and grows as the armature's strand would.
    strandPic = picture(atlas, "pressStrand0000", NOZZLE.x - strand->x(), NOZZLE.y - strand->y(),
                        strand.get());
    // The pivot on the right edge holds the nozzle end still, so a growing scaleX lengthens the
    // strand to the left. In the animation's own space that end lies at x 142 - 145 = -3 and y 505
    // - 570 = -65.
    strandPic->setPivot(strandPic->width(), strandPic->height() / 2);
    strandPic->setScaleX(0);
    everyFrame([this] { followStrand(); });
    hopper = addChild(std::make_shared<engine::display::Sprite>());
    hopper->setPosition(190, 280);
    hopper->setTouchable(false);
    hopper->setVisible(false);
    hopperMeat = picture(atlas, "machineMat0000", 0, 0, hopper.get());
    topLeft(*hopperMeat, 0, 0);
    // The window stays put while the meat moves down inside it, so whatever sinks past the lower
    // edge is cut off.
    hopper->setClipRect(engine::Rect{0, 0, hopperMeat->width(), hopperMeat->height()});
    machine = picture(atlas, "pullMachine0000", 0, 0);
    topLeft(*machine, 140, 365);
    button =
        addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames("pullMachineBtn")));
    topLeft(*button, 290, 485);
    button->stop();
    button->setTouchable(false);
    meat = picture(atlas, "machineMat0000", 400, 280);
    meat->setVisible(false);
    cutLine = picture(atlas, "boardCutLine0000", 130, 530);
    cutLine->setVisible(false);
    scissors = addChild(std::make_shared<CustomAni>("scissors", stepAct()));
    scissors->setPosition(130, 420);
    scissors->setRotation(static_cast<float>(3.14159265358979323846 / 2));
    scissors->setTouchable(false);
    scissors->setVisible(false);

    mat = add<kit::DragInAction>("mat");
    mat->item = meat;
    mat->from = {400, 280};
    mat->guide = {340, 330};
    mat->touchDelay = 0.5;
    mat->target = machine.get();
    mat->hitSound.clear();
    mat->hintFromItem = true;
    mat->onHit = [this] {
        hopper->setVisible(true);
        hopperMeat->setY(0);
    };

    push = add<kit::MachineAction>("push");
    push->form = kit::MachineAction::Form::Hold;
    push->button = button;
    push->guide = {kit::Guide::Kind::Touch, {350, 460}};
    push->touchSound = manager::SOUND_TOUCH;
    push->endCode = 2;
    push->onPress = [this] {
        // The animation is set up on the first press only; a press after a release or after a cut
        // goes on with play.
        if (!_pressed) {
            _pressed = true;
            strand->setVisible(true);
            strand->init();
            dressStrand();
        } else {
            strand->play();
        }
        sinkHopper(1.5);
        sfx(manager::SOUND_NOODLE_MACHINE_START);
        cook().playSound(manager::SOUND_NOODLE_MACHINE_ING, 2);
    };
    push->onRelease = [this] {
        // Letting go after the hold is complete must not stop the sinking meat; letting go midway
        // freezes meat and strand where they are.
        if (push->done()) return;
        Juggler::main().removeTweens(hopperMeat.get());
        strand->stop();
        sfx(manager::SOUND_NOODLE_MACHINE_END);
        cook().stopSound(true);
    };
    // Sets off again for the same depth in 0.5 s, so the meat gets there soon even if the 1.5 s
    // tween was still under way.
    push->onDone = [this] { sinkHopper(0.5); };

    cut = add<kit::SwipeAction>("cut");
    cut->dir = kit::SwipeAction::Dir::Down;
    cut->threshold = 5;
    cut->line = cutLine.get();
    cut->at = kit::SwipeAction::At::Touch;
    // The finger that held the button to the strand's end may go on to cut.
    cut->earlier = kit::StageInput::Earlier::Counted;
    cut->guide = {kit::Guide::Kind::Dir, {90, 530}};
    cut->endReport = 1;
    cut->onStart = [this] {
        button->gotoAndStop(0);
        cutLine->setVisible(true);
    };
    cut->onDone = [this] {
        cutLine->setVisible(false);
        scissors->setVisible(true);
        scissors->init();
        sfx(manager::SOUND_SCISSORS);
    };
    cut->onReport = [this] {
        strand->ani(1);
        strand->stop();
        // The portion appears 20 above its place and falls in 0.1 s, the first from 635 to 655.
        // The check keeps a further report from reading past the arrays. _idx goes up last because
        // it picks the portion here and the depth of the next sink.
        if (_idx < PORTIONS) {
            auto& p = *portions[static_cast<size_t>(_idx)];
            p.setVisible(true);
            p.setY(PORTION_Y[_idx] - 20);
            engine::display::tween(Juggler::main(), p, 0.1).to(props::y(p), PORTION_Y[_idx]);
            ++_idx;
        }
    };
    // One push and cut pair for each portion, so a change of PORTIONS means changing this list and
    // PORTION_Y as well.
    _actArr = {"mat", "push", "cut", "push", "cut", "push", "cut"};
}

void RecipeL_15::dressStrand() {
    auto* arm = strand->armature();
    if (!arm) return;
    // The armature only times the strand: its machine and its bar (which grow to the right)
    // stay unseen, and the step's own strand follows its length.
    for (const char* name : {"machine", "cake"})
        if (auto* slot = arm->getSlot(name)) slot->setAlpha(0);
}

void RecipeL_15::followStrand() {
    auto* arm = strand->armature();
    auto* bar = arm ? arm->getBone("cake") : nullptr;
    // Without the armature or its bone the scale is 0 and the strand has no width.
    strandPic->setScaleX(bar ? bar->local().scaleX : 0.f);
}

// The depth is absolute, so pressing in several goes can't sink the meat too far: 30 for the first
// portion, then 60 and 90. The old tween is dropped first, and the new one takes its full time
// from wherever the meat stands.
void RecipeL_15::sinkHopper(double seconds) {
    auto& j = Juggler::main();
    j.removeTweens(hopperMeat.get());
    engine::display::tween(j, *hopperMeat, seconds)
        .to(props::y(*hopperMeat), static_cast<float>(_idx + 1) * SINK);
}

void RecipeL_15::destroy() {
    // Both pointers are null if the scene was never drawn.
    for (auto* a : {strand.get(), scissors.get()})
        if (a) a->destroy();
    KitStep::destroy();
}

}  // namespace game::cook
