/*
 * Forms the nigiri with three drags followed by three presses. The drags are built by dragOn and
 * all aim at the rice ball; each hit reveals the part that was brought. Ball, wasabi, topping and
 * loose grains are children of sushiSp, so press can squash them as one while the board stays
 * still. The ball's current frame is the only record of how far the shaping has come.
 */
#include "game/cook/Recipe_G/RecipeG_7.h"

#include <numbers>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

namespace {
// Degrees to radians, the unit the display rotation is set in here.
constexpr float DEG = static_cast<float>(std::numbers::pi / 180);
constexpr engine::Point GUIDE{330, 430};
constexpr double GUIDE_DEG = 150;
}  // namespace

RecipeG_7::RecipeG_7(CookObj& cookObj) : KitStep(cookObj, "G_7") {}

// Makes a centred clip that is stopped, hidden and untouchable, so whoever uses it has to pick its
// frame and show it.
std::shared_ptr<engine::display::MovieClip> RecipeG_7::clip(
    const std::string& prefix, float x, float y, engine::display::DisplayObjectContainer* in) {
    auto c = std::make_shared<engine::display::MovieClip>(shopAtlas()->getFrames(prefix));
    c->alignPivotCenter();
    c->setPosition(x, y);
    c->stop();
    c->setTouchable(false);
    c->setVisible(false);
    in->addChild(c);
    return c;
}

std::shared_ptr<kit::DragInAction> RecipeG_7::dragOn(
    const std::string& name, std::shared_ptr<engine::display::DisplayObject> item,
    engine::Point from, bool hintFromItem) {
    auto a = add<kit::DragInAction>(name);
    a->item = std::move(item);
    a->from = from;
    a->guide = GUIDE;
    a->guideDeg = GUIDE_DEG;
    // Tested against the ball's rectangle even before the ball shows.
    a->target = rice.get();
    // The paddle and the tube stand right of the drag hand; the topping lies under it.
    a->hintFromItem = hintFromItem;
    return a;
}

void RecipeG_7::drawScene() {
    auto atlas = shopAtlas();
    board = picture(Assets::getAtlasToolR(), "woodBoard0000", 240, 540);
    sushiSp = addChild(std::make_shared<engine::display::Sprite>());
    // The children's positions count from this point: the topping at (-15, -5) stands at (225,
    // 505) on the stage of this step.
    sushiSp->setPosition(240, 510);
    fallRice = clip("fallRice", -5, 35, sushiSp.get());
    rice = clip("sushiRice", 0, 0, sushiSp.get());
    wasabi = picture(atlas, "sushiWasabi0000", 0, -5, sushiSp.get());
    wasabi->setVisible(false);
    sushiMat = clip("sushiMat", -15, -5, sushiSp.get());
    sauce = picture(atlas, "wasabi0000", 360, 420);
    sauce->setPivot(10, 140);
    sauce->setVisible(false);
    mat = clip("sushiMat", 360, 420, this);
    paddle = picture(atlas, "paddle0000", 390, 380);
    paddle->setPivot(40, 135);
    paddle->setVisible(false);

    // The paddle and the tube stay where they left their load and fade away.
    auto leave = [](engine::display::DisplayObject& tool, float x, float y) {
        // Touch goes off at once, so the tool cannot be picked up again during its half-second
        // fade.
        tool.setTouchable(false);
        tool.setPosition(x, y);
        fadeOut(tool, 0.5);
    };
    auto fadeIn = [](engine::display::DisplayObject& o) {
        o.setVisible(true);
        o.setAlpha(0);
        engine::display::tween(Juggler::main(), o, 0.5).to(props::alpha(o), 1);
    };
    riceAct = dragOn("rice", paddle, {390, 380}, true);
    // The paddle has to stay visible after the hit, or there would be nothing for leave to fade
    // out.
    riceAct->hideOnHit = false;
    riceAct->onHit = [this, leave, fadeIn] {
        leave(*paddle, 270, 460);
        // Shaping starts from frame 0; press works out its stage from this frame.
        rice->gotoAndStop(0);
        fadeIn(*rice);
    };
    wasabiAct = dragOn("wasabi", sauce, {360, 420}, true);
    wasabiAct->hideOnHit = false;
    wasabiAct->hitSound = manager::SOUND_SAUCE_WRING_SHORT;
    wasabiAct->onHit = [this, leave, fadeIn] {
        leave(*sauce, 250, 480);
        fadeIn(*wasabi);
    };
    matAct = dragOn("mat", mat, {360, 420}, false);
    // The menu number is used directly as the frame number, both for the dragged topping and for
    // the one laid on the ball.
    matAct->onStart = [this] { mat->gotoAndStop(cook().mMat()); };
    matAct->onHit = [this] {
        sushiMat->gotoAndStop(cook().mMat());
        // Laid on askew; the second press turns it to 5 degrees and the third to 0.
        sushiMat->setRotation(10 * DEG);
        sushiMat->setVisible(true);
    };
    tapAct = add<kit::TapAction>("tap");
    tapAct->target = rice.get();
    // One tap for each stage handled in press, so this total and its branches change together.
    tapAct->taps = TOTAL_BAR;
    // The hand stands on the top of the ball (its picture reaches up to it).
    tapAct->guide = {240, 400};
    tapAct->guideEachTap = true;
    tapAct->onRelease = true;
    tapAct->onTap = [this](int) { press(rice->currentFrame()); };
    tapAct->onDone = [this] {
        if (auto* b = bar()) b->clearEff();
    };
    _actArr = {"rice", "wasabi", "mat", "tap"};
}

// Takes the frame shown before the press. The first press (0) brings out the loose grains, the
// second (1) turns the topping halfway, the third (2) lays it straight and changes the grains; the
// ball ends on frame 3.
void RecipeG_7::press(int frameBefore) {
    if (frameBefore == 0) {
        fallRice->gotoAndStop(0);
        fallRice->setVisible(true);
    } else if (frameBefore == 1) {
        sushiMat->setRotation(5 * DEG);
    } else if (frameBefore == 2) {
        sushiMat->setRotation(0);
        fallRice->gotoAndStop(1);
    }
    rice->gotoAndStop(frameBefore + 1);
    // A quick second tap can come within the half second of the spring, so the old tween is
    // dropped before the squash is set again.
    Juggler::main().removeTweens(sushiSp.get());
    // Wider by 5% and flatter by 5%, then sprung back to 1 on both axes.
    sushiSp->setScaleX(1.05f);
    sushiSp->setScaleY(0.95f);
    engine::display::tween(Juggler::main(), *sushiSp, 0.5, engine::core::Ease::OutElastic)
        .to(props::scaleX(*sushiSp), 1)
        .to(props::scaleY(*sushiSp), 1);
}

}  // namespace game::cook
