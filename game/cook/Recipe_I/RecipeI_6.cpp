/*
 * Plays the yogurt machine as six acts on one set of pictures. Five acts are kit actions
 * configured in drawScene, and "turnOff" alone is run by startOwnAct, which ends the machine sound
 * and opens the lid again. The lid, the front and the pot are used by more than one act, so each
 * act depends on the state the one before it left behind.
 */
#include "game/cook/Recipe_I/RecipeI_6.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

namespace {
// The tween at the end works in radians, while the angles given to the lid actions are in degrees.
constexpr double DEG = 3.14159265358979323846 / 180;
}  // namespace

RecipeI_6::RecipeI_6(CookObj& cookObj) : KitStep(cookObj, "I_6") {}

void RecipeI_6::drawScene() {
    cook().setTable(1);
    auto atlas = Assets::getAtlasCook(cook().shopId());
    back = picture(atlas, "yogurtB0000", 240, 440);
    // The same pot is drawn twice: this one stands between the machine's back and front, while pot
    // is added last and is the one that is dragged.
    potIn = picture(atlas, "yogurtMat0000", 240, 480);
    potIn->setVisible(false);
    front = picture(atlas, "yogurtF0000", 240, 558);
    front->setTouchable(true);
    lid = picture(atlas, "yogurtC0000", 123, 475);
    // The pivot sits at the left edge, nine tenths of the way down, so the lid turns about that
    // point like a hinge.
    lid->setPivot(0, lid->height() * 0.9f);
    lid->setRotation(0);
    counter = addChild(std::make_shared<ui::NumObj>(2, ui::NumObj::IWB, true));
    counter->setPosition(220, 513);
    counter->setTouchable(false);
    counter->setNum(0);
    button =
        addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames("yogurtBtn"), 0));
    button->alignPivotCenter();
    button->setPosition(240, 605);
    button->setTouchable(false);
    button->gotoAndStop(0);
    pot = picture(atlas, "yogurtMat0000", POT_START.x, POT_START.y);
    pot->setVisible(false);

    open = add<kit::LidAction>("open");
    open->form = kit::LidAction::Form::Swing;
    open->lid = lid;
    open->guide = {240, 370};
    open->guideDeg = 180;
    open->swing = {0, -1, 5};
    open->angle = -90;
    open->sound = manager::SOUND_COVER_OPEN;

    // The stroke's end is its start plus the way from POT_START to (240, 558), so a pot carried by
    // that distance arrives at the front's position.
    addMat = add<kit::DragInAction>("addMat");
    addMat->item = pot;
    addMat->from = POT_START;
    addMat->guide = {340, 350};
    addMat->target = front.get();
    // The player's strokes: the hand's own would not reach the machine front.
    addMat->stroke =
        kit::strokeLine({340, 350}, {340 - POT_START.x + 240, 350 - POT_START.y + 558});
    addMat->onHit = [this] { dropIn(*potIn, 100, 0.4); };

    // Turns the same lid back to 0 from the -90 that "open" left.
    close = add<kit::LidAction>("close");
    close->form = kit::LidAction::Form::Swing;
    close->lid = lid;
    close->guide = {140, 320};
    close->guideDeg = -30;
    close->swing = {1, 1, 5};
    close->angle = 0;
    close->sound = manager::SOUND_COVER_CLOSE;

    turnOn = add<kit::MachineAction>("turnOn");
    turnOn->button = button;
    turnOn->guide = {kit::Guide::Kind::Touch, {240, 560}, 0};
    turnOn->touchSound = manager::SOUND_MAIN_BTN_CLICK;
    turnOn->runTime = RUN_TIME;
    turnOn->counterFrom = COUNT_FROM;
    // Without a pause here, "turnOff" follows the run directly and the running sound does not go
    // on over a stopped counter.
    turnOn->nextDelay = 0;
    turnOn->onCounter = [this](int n) { counter->setNum(n); };
    turnOn->onPress = [this] {
        cook().playSound(manager::SOUND_NOODLE_MACHINE_ING, 999);
        cook().playSound(manager::SOUND_NOODLE_MACHINE_START);
    };

    removeMat = add<kit::DragOutAction>("removeMat");
    // The front takes the touch for the pot standing behind it, which is why it was made touchable
    // above; onOut closes it again once the pot is out.
    removeMat->vessel = front.get();
    removeMat->item = pot;
    removeMat->piece = potIn.get();
    removeMat->limitX = OUT_X;
    removeMat->guide = {140, 350};
    removeMat->guideDeg = 205;
    removeMat->outTo = engine::Point{70, 354};
    removeMat->outTime = 0.2;
    removeMat->fadeDelay = 0.2;
    removeMat->stroke = kit::strokeLine({240, 530}, {60, 400});
    removeMat->onOut = [this] {
        cook().stopSound();
        front->setTouchable(false);
    };
    // The order matters: the pot goes in and comes out only while the lid is open, and "turnOff"
    // opens it for the last act.
    _actArr = {"open", "addMat", "close", "turnOn", "turnOff", "removeMat"};
}

void RecipeI_6::startOwnAct(const std::string& name) {
    if (name != "turnOff") {
        actionDone(NEXT_ACT_DELAY);
        return;
    }
    // The running sound is stopped before the end sound starts, so the stop does not cut the end
    // sound off.
    cook().stopSound(true);
    cook().playSound(manager::SOUND_NOODLE_MACHINE_END);
    button->gotoAndStop(0);
    // The lid waits one second and then swings to -90 degrees, the same angle as after "open". The
    // act is reported done as the swing starts, so NEXT_ACT_DELAY runs alongside the 0.3 second
    // tween.
    after(1.0, [this] {
        sfx(manager::SOUND_COVER_OPEN);
        engine::display::tween(Juggler::main(), *lid, 0.3)
            .to(props::rotation(*lid), static_cast<float>(-90 * DEG));
        actionDone(NEXT_ACT_DELAY);
    });
}

}  // namespace game::cook
