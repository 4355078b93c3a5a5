/*
 * Runs a hand-cranked blender: the lid swings open, ingredients go in, the lid closes and the
 * moves of a finger blend them. drawScene() stacks the pictures and creates the actions, and
 * tick() then cross-fades the separate ingredients into the mixed clip while turning the crank.
 * The blade and mix clips are driven by the main juggler, so destroy() has to take them off it. A
 * timer kept in _stopRun pauses them once the ticks cease.
 */
#include "game/cook/Recipe_L/RecipeL_14.h"

#include <algorithm>

#include "engine/core/Juggler.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/kit/PropToolAction.h"
#include "game/cook/material/PowderSObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
using kit::KitParts;

namespace {
// The change in alpha for one tick, so that TOTAL_BAR ticks add up to 1.
constexpr float STEP = 1.f / RecipeL_14::TOTAL_BAR;

// The clip is returned stopped and belongs to no juggler. The caller has to add it to one before
// play() can move it; the crank is never added, as tick() sets its frames by hand.
std::shared_ptr<engine::display::MovieClip> loopClip(
    const std::shared_ptr<engine::render::TextureAtlas>& atlas, const std::string& prefix) {
    auto c = std::make_shared<engine::display::MovieClip>(atlas->getFrames(prefix), 30);
    c->setTouchable(false);
    c->stop();
    return c;
}
}  // namespace

RecipeL_14::RecipeL_14(CookObj& cookObj)
    : KitStep(cookObj, "L_14"), VesselLayers(static_cast<KitStep&>(*this)) {}

// Children are drawn in the order they are added, so the order here is the depth: blade and back
// part first, then the contents and the mix, with the gloss and the front part over them.
void RecipeL_14::drawScene() {
    auto atlas = shopAtlas();
    blender = picture(atlas, "blender0000", 240, 575);
    dropTarget = blender.get();
    blade = addChild(loopClip(atlas, "blenderBlade"));
    blade->setPosition(155, 525);
    blenderCB = picture(atlas, "blenderCB0000", 240, 387);
    contents = addChild(std::make_shared<engine::display::Sprite>());
    contents->setPosition(240, 520);
    contents->setTouchable(false);
    pumpkin = layer(atlas, "blenderMat00000", -10, 0);
    salt = layer(atlas, "blenderSalt0000", 0, -40);
    butter = layer(atlas, "blenderButter0000", 0, -50);
    eggLayer = layer(atlas, "blenderEgg0000", 0, 25);
    cinnamon = layer(atlas, "blenderCinnamon0000", 0, 20);
    mix = addChild(loopClip(atlas, "blenderMix"));
    mix->alignPivotCenter();
    mix->setPosition(240, 520);
    mix->setVisible(false);
    gloss = picture(atlas, "blenderGloss0000", 0, 0);
    gloss->setPivot(0, 0);
    gloss->setPosition(150, 450);
    blenderCF = picture(atlas, "blenderCF0000", 240, 430);
    vesselFront = blenderCF.get();
    // Lid part and crank are both children of this sprite, so one swing carries them together. The
    // pivot at (5, 50) is the point the whole turns about.
    handleSp = addChild(std::make_shared<engine::display::Sprite>());
    handleSp->setPivot(5, 50);
    handleSp->setPosition(185, 395);
    handleSp->setTouchable(false);
    lidPart = picture(atlas, "blenderPart0000", 0, 0, handleSp.get());
    lidPart->setPivot(0, 0);
    lidPart->setPosition(0, 0);
    crank = handleSp->addChild(loopClip(atlas, "blenderH"));
    crank->setPosition(-30, -90);
    item = clip(atlas, "blenderMat0");
    item->setLoop(false);
    item->setScale(OFFERED_SCALE);
    // Added while still stopped: the juggler advances them, but they stand still until tick()
    // calls play().
    Juggler::main().add(*blade);
    Juggler::main().add(*mix);

    // Opening and closing are two actions on the same sprite. This one takes it to an angle of
    // -110 and close brings it back to 0, the rest position in which it was drawn.
    open = add<kit::LidAction>("open");
    open->form = kit::LidAction::Form::Swing;
    open->lid = handleSp;
    open->swing = {0, -1, 0};
    open->angle = -110;
    open->guide = {240, 350};
    open->guideDeg = 180;
    open->guideHidesOnDown = false;
    open->touchSound = manager::SOUND_TOUCH;

    addMat = add<kit::DragInAction>("addMat");
    addMat->item = item;
    addMat->from = {400, 330};
    addMat->guide = {340, 370};
    addMat->guideDeg = 160;
    addMat->touchDelay = 0.5;
    addMat->target = blender.get();
    addMat->hintFromItem = true;
    // Sets the dragged piece back to its first frame whenever the action starts.
    addMat->onStart = [this] { item->setCurrentFrame(0); };
    addMat->onHit = [this] {
        show(*pumpkin);
        dropIn(*pumpkin, 120, 0.3);
    };

    sprinkle("salt", KitParts::shaker(PowderSObj::SALT), {360, 360}, salt.get());
    auto b = add<kit::PropToolAction>("butter");
    b->maker = KitParts::butter();
    b->place = {320, 340};
    b->onFirst = [this] { show(*butter); };
    auto e = egg("egg", KitParts::egg(true), 1, {eggLayer.get()});
    // Set after egg() returns, so it replaces whatever place the helper chose.
    e->place = {430, 300};
    sprinkle("cinnamon", KitParts::shaker(PowderSObj::CINNAMON), {360, 360}, cinnamon.get());

    close = add<kit::LidAction>("close");
    close->form = kit::LidAction::Form::Swing;
    close->lid = handleSp;
    close->swing = {1, 0, 0};
    close->angle = 0;
    close->guide = {240, 350};
    close->guideDeg = -90;
    close->guideHidesOnDown = false;
    close->sound = manager::SOUND_COVER_CLOSE;
    close->touchSound = manager::SOUND_TOUCH;

    blend = add<kit::StirAction>("mix");
    blend->form = kit::StirAction::Form::Anywhere;
    blend->movesPerTick = 3;
    blend->total = TOTAL_BAR;
    blend->guide = {240, 350};
    blend->anywhereTouchSound = manager::SOUND_TOUCH;
    blend->stopSoundAtEnd = false;
    // One is added because the argument counts the ticks already done: the last tick then passes
    // TOTAL_BAR, and the mix ends fully opaque with the ingredients gone.
    blend->onTick = [this](int before, int) { tick(before + 1); };

    _actArr = {"open", "addMat", "salt", "butter", "egg", "cinnamon", "close", "mix"};
}

// The two alphas sum to 1 at every tick: a quarter of the way through, the mix stands at 0.25 and
// the separate ingredients at 0.75.
void RecipeL_14::tick(int n) {
    if (!mix->visible()) {
        mix->setVisible(true);
        mix->setAlpha(0);
    }
    mix->setAlpha(static_cast<float>(n) * STEP);
    contents->setAlpha(1.f - static_cast<float>(n) * STEP);
    const int frames = std::max(1, crank->numFrames());
    // Moves the crank on by one frame and wraps round: with 8 frames, frame 7 is followed by 0.
    // The lower bound of 1 above keeps the remainder from dividing by zero when the clip has no
    // frames.
    crank->setCurrentFrame((crank->currentFrame() + 1) % frames);
    // Both run while the ticks come, and stop a moment after the last.
    mix->play();
    blade->play();
    // Each tick drops the pending stop and starts a new one, so the clips are paused only when
    // RUN_ON passes with no further tick.
    cancel(_stopRun);
    _stopRun = after(RUN_ON, [this] {
        // Cleared because this timer has fired; a later cancel() must not be given its old id.
        _stopRun = 0;
        mix->pause();
        blade->pause();
    });
    cook().playSound(manager::SOUND_SPRAY);
}

// The timer's callback captures this object, and the main juggler is not owned by the step, so
// both ties are cut before the base class is torn down. The clips are null if drawScene() has not
// run.
void RecipeL_14::destroy() {
    cancel(_stopRun);
    for (auto* c : {blade.get(), mix.get()})
        if (c) Juggler::main().remove(c);
    KitStep::destroy();
}

}  // namespace game::cook
