/*
 * Runs the dipping of two bread slices as a small state machine. startOwnAct brings a slice in,
 * onTouch turns drags into act codes, and act chains the timed stages of the dip through its own
 * timers. One sprite serves both slices, so startOwnAct must undo what the last slice left behind.
 * The frame of breadClip is the shared state: 0 means not yet dipped, 1 means soaked, and onTouch
 * reads it to decide what a release means.
 */
#include "game/cook/Recipe_A/RecipeA_3.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/ani/FallBubbleAni.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
using engine::display::TouchPhase;
namespace props = engine::display::props;

namespace {
// Ties the step's tweens to the main juggler, the one that also advances the mask clip during a
// dip.
engine::core::Tween& tw(engine::display::DisplayObject& o, double seconds) {
    return engine::display::tween(Juggler::main(), o, seconds);
}
}  // namespace

RecipeA_3::RecipeA_3(CookObj& cookObj) : KitStep(cookObj, "A_3") {}

void RecipeA_3::drawScene() {
    // Cleared on each draw because bread is made anew below, and the new sprite has no listener
    // yet.
    _listening = false;
    _dipping = false;
    auto tools = Assets::getAtlasToolR();
    auto atlas = Assets::getAtlasCook(cook().shopId());
    bowlB = picture(tools, "bowlB0000", 240, 500);
    eggMix = picture(atlas, "bowlEggMix0000", 240, 543);
    bowlF = picture(tools, "bowlF0000", 240, 582);
    // Comes after bowlF, so the slice lies over the bowl's front; the mask alone makes it look
    // sunk behind it.
    bread = addChild(std::make_shared<engine::display::Sprite>());
    breadClip = bread->addChild(
        std::make_shared<engine::display::MovieClip>(atlas->getFrames("loafBread"), 12));
    // Its frames are used as states, not as an animation: code picks frame 0 or 1 by hand.
    breadClip->stop();
    mask = std::make_shared<engine::display::MovieClip>(atlas->getFrames("breadMask"), 24);
    // Without looping the mask rests on its last frame once the slice is down, instead of showing
    // it whole again.
    mask->setLoop(false);
    mask->stop();
    bread->setMask(mask);
    bread->setVisible(false);
    bread->setTouchable(false);
    bubbles = addChild(std::make_shared<FallBubbleAni>());
    bubbles->setPosition(240, 530);
    bubbles->setTouchable(false);
    // The score counts slices, so its total of 2 goes with the two "bread" entries below.
    if (auto* b = bar()) b->initScore(2);
    _actArr = {"bread", "bread"};
}

// The hand lies on the slice, whose picture hangs right of and below its corner.
void RecipeA_3::showInGuide() {
    auto r = breadClip->getBounds(nullptr);
    cook().showDragGuide(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2),
                         145);
}

void RecipeA_3::showOutGuide() {
    auto r = breadClip->getBounds(nullptr);
    cook().showDragGuide(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2),
                         205);
}

// Runs once for each "bread" entry. For the second slice it turns the soaked frame back to 0 and
// restores the alpha that act(4) faded to 0.
void RecipeA_3::startOwnAct(const std::string& name) {
    if (name != "bread") return;
    if (auto* b = bar()) b->initBar(1);
    breadClip->setCurrentFrame(0);
    bread->setAlpha(1);
    bread->setTouchable(false);
    slideIn(*bread, START_X, START_Y);
    // Touch stays off for the first 0.3 s, so the player can't grab the slice while it is being
    // placed.
    after(0.3, [this] {
        bread->setTouchable(true);
        showInGuide();
        // The sprite outlives the first slice. A second listener on it would run onTouch twice for
        // each touch and move the slice double the distance.
        if (_listening) return;
        _listening = true;
        listen(*bread, [this](const engine::display::Touch& t) { onTouch(t); });
    });
}

// Began and Moved pick up and drag the slice; the two branches after them settle where it was let
// go. An undipped slice is judged by the finger's point, a soaked one by its corner.
void RecipeA_3::onTouch(const engine::display::Touch& t) {
    if (!bread->touchable() || _dipping) return;
    if (t.phase() == TouchPhase::Began) {
        cook().hideDragGuide();
        sfx(manager::SOUND_TOUCH);
        // Lifted out of the egg, the soaked slice shows whole (the mask's first frame).
        if (breadClip->currentFrame() == 1) mask->setCurrentFrame(0);
    } else if (t.phase() == TouchPhase::Moved) {
        // Measured in this step's coordinates, the space of the bread's own position, so the slice
        // keeps pace with the finger.
        auto m = t.getMovement(this);
        bread->setPosition(bread->x() + m.x, bread->y() + m.y);
    } else if (breadClip->currentFrame() == 0) {
        if (within(*bowlB, {t.globalX(), t.globalY()})) {
            act(0);
            return;
        }
        tw(*bread, 0.1).to(props::x(*bread), START_X).to(props::y(*bread), START_Y);
        // The guide is placed from the slice's current bounds, so it waits for the 0.1 s return to
        // end.
        after(0.1, [this] { showInGuide(); });
    } else {
        // The corner must go left of 100 with y from 200 to 550. From the dip position (175, 430)
        // that takes a move of more than 75 to the left; a corner at (120, 430) sends the slice
        // back.
        if (outOfBowl(stagePos(*bread))) {
            act(4);
            return;
        }
        tw(*bread, 0.1).to(props::x(*bread), DIP_X).to(props::y(*bread), DIP_Y);
        after(0.1, [this] {
            // Back in the egg: behind the bowl's front again.
            mask->setCurrentFrame(mask->numFrames() - 1);
            showOutGuide();
        });
    }
}

// Codes 0 to 3 follow one another by timer and take 0.2 + 1.3 + 1.2 = 2.7 s; code 4 comes from
// onTouch. The running() test makes a timer that fires after the step has stopped do nothing.
void RecipeA_3::act(int code, double) {
    if (!running()) return;
    switch (code) {
        case 0:
            // Stays set until case 3, so onTouch ignores the slice while the tweens own its
            // position.
            _dipping = true;
            bread->setTouchable(false);
            tw(*bread, 0.2).to(props::x(*bread), DIP_X).to(props::y(*bread), DIP_Y);
            after(0.2, [this] { act(1); });
            break;
        case 1:
            mask->setCurrentFrame(0);
            mask->play();
            // The clip advances only while a juggler drives it; play() alone would leave the mask
            // on frame 0.
            Juggler::main().add(*mask);
            tw(*bread, 0.9).to(props::y(*bread), 460);
            after(0.2, [] { sfx(manager::SOUND_EGG_MIX_IN); });
            after(0.5, [this] { bubbles->init(); });
            after(1.3, [this] { act(2); });
            break;
        case 2:
            // The picture changes at the lowest point, y = 460, so the slice rises already soaked.
            breadClip->setCurrentFrame(1);
            tw(*bread, 0.9).to(props::y(*bread), DIP_Y);
            after(0.3, [] { sfx(manager::SOUND_EGG_MIX_OUT); });
            after(1.2, [this] { act(3); });
            break;
        case 3:
            mask->stop();
            // From here onTouch sets the mask frame by hand, so the juggler must let go of it. The
            // next slice adds it again in case 1.
            Juggler::main().remove(mask.get());
            mask->setCurrentFrame(mask->numFrames() - 1);
            _dipping = false;
            bread->setTouchable(true);
            showOutGuide();
            break;
        case 4:
            if (auto* b = bar()) {
                b->incBar();
                b->incScore();
            }
            // Keeps a further touch from counting the same slice twice.
            bread->setTouchable(false);
            tw(*bread, 0.2).to(props::x(*bread), 5).to(props::y(*bread), START_Y);
            tw(*bread, 0.5).to(props::alpha(*bread), 0);
            actionDone(1.0);
            break;
        default:
            break;
    }
}

// Can run in mid-dip, when the juggler still holds the mask, or before drawScene, hence the null
// tests. The listener and mask come off the sprite before its children are removed, and the base
// class goes last.
void RecipeA_3::destroy() {
    if (mask) Juggler::main().remove(mask.get());
    if (bubbles) bubbles->destroy();
    if (bread) {
        unlisten(*bread);
        bread->setMask(nullptr);
        bread->removeChildren(0, -1, true);
    }
    KitStep::destroy();
}

}  // namespace game::cook
