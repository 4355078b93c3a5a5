/*
 * Butters a square pan and toasts the two bun halves on it, one after the other. Each half has a
 * clip in `breads`, which is dragged, and a ChangeObj in `pieces`, which lies in the pan and
 * browns; `drop` swaps the one for the other. Both halves share one physics world, which is
 * emptied and set up again at each drop. The acts are run by name from `_actArr`, and `destroy`
 * undoes what was started outside the display tree.
 */
#include "game/cook/Recipe_E/RecipeE_1.h"

#include "engine/core/Juggler.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/ani/FireAni.h"
#include "game/cook/kit/GasRangeStep.h"
#include "game/cook/kit/PanPhysics.h"
#include "game/cook/kit/ToasterStep.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

namespace {
constexpr float PLATE_X = 240, PLATE_Y = 500;
constexpr float BREAD_RX = 55, BREAD_RY = 70;
constexpr float PADDLE_REACH = 25;  // the physics paddle's radius
const char* const HALVES[2] = {"T", "B"};
}  // namespace

RecipeE_1::RecipeE_1(CookObj& cookObj) : KitStep(cookObj, "E_1") {}

void RecipeE_1::drawScene() {
    auto atlas = Assets::getAtlasCook(cook().shopId());
    // Everything made here is centred, ignores touches and rests on frame 0. Children are drawn in
    // the order they are added, so the order of the calls below is the stacking of the scene.
    auto clip = [&](const std::string& prefix, float x, float y) {
        auto c = addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames(prefix)));
        c->alignPivotCenter();
        c->setPosition(x, y);
        c->setTouchable(false);
        c->gotoAndStop(0);
        return c;
    };
    picture(Assets::getAtlasToolR(), "gasRange0000", 240, 560);
    flame = addChild(kit::GasRangeStep::makeLoop(FireAni::QUADRANGLE));
    flame->setPosition(240, 565);
    plate = clip("frypanSq0", PLATE_X, PLATE_Y);
    butterLayer = picture(atlas, "frypanSqOil0000", PLATE_X, PLATE_Y);
    butterLayer->setVisible(false);
    boil = addChild(kit::GasRangeStep::makeLoop("boilFrypanY"));
    boil->setPosition(240, 470);
    auto pan = std::make_shared<kit::PanPhysics>(objects::cook::PhisicsWhisk::TOOL_TOASTER);
    addChild(pan);
    // Kept under its base type too; `drop` and `destroy` cast it back to PhisicsWhisk to reach the
    // world.
    physics = pan;
    breads.clear();
    pieces.clear();
    for (int h = 0; h < 2; ++h) {
        auto piece =
            addChild(std::make_shared<ChangeObj>(std::vector<std::vector<engine::render::Frame>>{
                atlas->getFrames("frySqMat" + std::to_string(h))}));
        piece->setTouchable(false);
        piece->setVisible(false);
        pieces.push_back(piece);
    }
    // Added after the pieces, so the pan's front covers a bun lying in it, while the dragged
    // breads below pass in front of it.
    front = clip("frypanSqC", 239, 605);
    butter = clip("butter", 0, 0);
    butter->setFps(24);
    butter->setVisible(false);
    // A clip plays only while a juggler advances it; `destroy` has to take it off again.
    engine::core::Juggler::main().add(*butter);
    for (int h = 0; h < 2; ++h) {
        auto b = clip("frySqMat" + std::to_string(h), 414, 354);
        b->setVisible(false);
        breads.push_back(b);
    }
    turner = picture(Assets::getAtlasToolS(), "turner0000", 0, 0);
    turner->setPivot(40, 210);
    turner->setVisible(false);
    steam = addChild(kit::GasRangeStep::makeLoop("fog"));
    steam->setPosition(230, 350);
    flame->start();

    paint = kit::ToasterStep::butterPlate(*this, "frypanSqOil0000", butter, butterLayer.get());
    // The melted layer, the bubbles and the steam appear only when the butter has been spread, and
    // the butter clip halts there.
    paint->onDone = [this] {
        butterLayer->setVisible(true);
        boil->start();
        steam->start();
        butter->pause();
    };
    drops.clear();
    roasts.clear();
    takeOffs.clear();
    _actArr = {"butter"};
    for (int h = 0; h < 2; ++h) {
        std::string half = HALVES[h];
        auto in = add<kit::DragInAction>("bread" + half);
        // The same clip is used again by the "out" action below, so it is both what comes in and
        // what leaves.
        in->item = breads[static_cast<size_t>(h)];
        in->from = {414, 354};
        in->target = plate.get();
        in->rule = kit::DragInAction::Rule::TouchInTarget;
        in->hitSound.clear();
        in->touchSound.clear();
        in->nextDelay = 0;
        // `h` is captured by value, since the loop variable is gone when the hit comes.
        in->onHit = [this, h] { drop(h); };
        drops.push_back(in);

        auto roast = add<kit::PhysicsRoastAction>("roast" + half);
        roast->world = physics.get();
        roast->turner = turner;
        roast->pieces = {pieces[static_cast<size_t>(h)].get()};
        roast->autoTicks = false;
        roast->soundEvery = SOUND_EVERY;
        roast->nextDelay = 1.0;  // the toasted bun lies there a second before it may go
        // The paddle pushes the light bun ahead of the turner: a push that reaches it counts,
        // and the guide stays until the bun is done, on the bun wherever it is pushed.
        roast->reach = PADDLE_REACH;
        roast->guideUntilDone = true;
        roast->guideFollows = true;
        // Browns the half a little per tick: 50 ticks pass 0.5 in all.
        roast->onTick = [this, h](int) { pieces[static_cast<size_t>(h)]->overlap(0.01); };
        roasts.push_back(roast);

        auto out = add<kit::DragOutAction>("out" + half);
        out->vessel = plate.get();
        out->item = breads[static_cast<size_t>(h)];
        out->piece = pieces[static_cast<size_t>(h)].get();
        out->setLeftBand(0.5);
        out->touchSound.clear();
        out->nextDelay = 1.0;
        // Frame 1 is also the one `drop` sets.
        out->onStart = [this, h] { breads[static_cast<size_t>(h)]->gotoAndStop(1); };
        out->onOut = [this] { cook().stopSound(); };
        takeOffs.push_back(out);
        // Gives butter, breadT, roastT, outT, breadB, roastB, outB. The first half leaves before
        // the second comes, which the single physics world relies on. These names must match those
        // given to `add` above.
        for (const char* a : {"bread", "roast", "out"}) _actArr.push_back(a + half);
    }
}

// Adds the extras of two acts, then passes every name on to the base class. The score is set up
// once, at the first half, and not again for the second.
void RecipeE_1::startAct(const std::string& name) {
    if (name == "butter") {
        butter->play();
        after(0.3, [this] { cook().playSound(manager::SOUND_FRYPAN_OIL0, 999); });
    } else if (name == "breadT") {
        if (auto* b = bar()) b->initScore(2);
    }
    KitStep::startAct(name);
}

// Moves a half from the hand to the pan. The old world is destroyed before the new body is made,
// and the piece is placed at the same point the body starts from, 240, 490, so picture and physics
// agree from the beginning.
void RecipeE_1::drop(int half) {
    breads[static_cast<size_t>(half)]->gotoAndStop(1);
    // Gives null if there is no such world; the piece is then still shown, just without a body.
    auto* pan = dynamic_cast<objects::cook::PhisicsWhisk*>(physics.get());
    if (pan) pan->destroy();
    auto& piece = pieces[static_cast<size_t>(half)];
    piece->init(0, 1);
    piece->setPosition(PLATE_X, PLATE_Y - 10);
    if (pan)
        pan->init(piece, objects::cook::PhisicsWhisk::SHAPE_POLYGON, static_cast<int>(PLATE_X),
                  static_cast<int>(PLATE_Y - 10), 1, 0, BREAD_RX, BREAD_RY, 16, false);
    cook().playSound(manager::SOUND_FRYPAN_OIL1, 999);
}

// The pointers are checked because they are empty until `drawScene` has run. The juggler entry,
// the loops and the world are released before the base class tears down the rest.
void RecipeE_1::destroy() {
    if (butter) engine::core::Juggler::main().remove(butter.get());
    for (auto* p : {flame.get(), boil.get(), steam.get()})
        if (p) p->stop();
    if (auto* pan = dynamic_cast<objects::cook::PhisicsWhisk*>(physics.get())) pan->destroy();
    KitStep::destroy();
}

}  // namespace game::cook
