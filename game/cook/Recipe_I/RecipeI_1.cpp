/*
 * Moves one bowl sprite between the scene and the sink while the acts "addMat", "wash" and
 * "removeMat" run. The drag-in is a kit action whose hit puts the bowl into the sink; the other
 * two share the touch handler onBowl, and the flags _washing and _removing tell it which of them
 * is running. The bowl's parent is state as well: under sinkSp it lies in the sink, under the step
 * itself it is being carried out. wash counts the rubs and fades the fruit of the chosen group,
 * and destroy must release the water and the pieces.
 */
#include "game/cook/Recipe_I/RecipeI_1.h"

#include <cmath>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/cook/Particles.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
using engine::display::Touch;
using engine::display::TouchPhase;
namespace props = engine::display::props;

namespace {
// Piece angles are written in degrees and setRotation gets radians: 90 becomes about 1.571.
constexpr double DEG = 3.14159265358979323846 / 180;
// Gives pieces() something lasting to return by reference when the group number is out of range.
const std::vector<RecipeI_1::Piece> NONE;
// Rows are x, y and degrees in the bowl's own coordinates. The outer index is the group, and it is
// also the number in the frame name washBowlMat0 to washBowlMat2.
const std::vector<RecipeI_1::Piece> GROUPS[3] = {
    {{70, -27, -75},
     {2, 21, -142},
     {-8, -54, 0},
     {-78, -25, -59},
     {88, 28, -135},
     {-88, 20, 23},
     {43, 81, -59},
     {-40, 93, 0}},
    {{35, 29, 0},
     {88, 3, 136},
     {50, -29, 0},
     {-10, -41, -45},
     {85, 61, 83},
     {15, 92, 133},
     {-27, 87, 135},
     {-20, 16, 81},
     {-80, -4, -97},
     {-85, 54, 135}},
    {{1, -20, 0}, {83, 38, -125}, {-65, 30, -50}, {4, 96, -63}},
};
}  // namespace

RecipeI_1::RecipeI_1(CookObj& cookObj) : KitStep(cookObj, "I_1") {}

// Menu numbers and group numbers differ: menu 2 is group 1 and menu 3 is group 2, while menu 1 and
// any unknown menu give -1.
int RecipeI_1::groupOf(int menu) {
    switch (menu) {
        case 0:
            return 0;
        case 2:
            return 1;
        case 3:
            return 2;
        default:
            return -1;
    }
}

const std::vector<RecipeI_1::Piece>& RecipeI_1::pieces(int group) {
    return group >= 0 && group < 3 ? GROUPS[group] : NONE;
}

// A distance of exactly 200 is outside, the same bound that drawScene gives the drag-in.
bool RecipeI_1::inSink(engine::Point at) {
    return std::hypot(at.x - IN_SINK.x, at.y - IN_SINK.y) < 200;
}

void RecipeI_1::drawScene() {
    _spinCnt = 0;
    _washing = _removing = false;
    // A menu without a group would give -1, which cannot index groups, so it falls back to group
    // 0.
    _type = std::max(0, groupOf(cook().mMat()));
    auto tools = Assets::getAtlasToolR();
    auto atlas = Assets::getAtlasCook(cook().shopId());
    sinkSp = addChild(std::make_shared<engine::display::Sprite>());
    sinkSp->setClipRect(engine::Rect{0, 322, 480, 470});
    sink = picture(tools, "sink0000", 240, 575, sinkSp.get());
    water = Particles::create("ParticleConfigWash", "eatPs0000");
    water2 = Particles::create("ParticleConfigWash2", "eatPs0000");
    // Either particle system may be null and is then skipped. They are added after the sink and
    // before the faucet, which fixes the layers that intoSink relies on.
    for (auto [ps, y] : {std::pair{water.get(), 420.f}, std::pair{water2.get(), 535.f}}) {
        if (!ps) continue;
        ps->setEmitterPosition(240, y);
        ps->setTouchable(false);
        sinkSp->addChild(ps == water.get() ? water : water2);
    }
    faucet = picture(tools, "faucet0000", 240, 375, sinkSp.get());
    sinkC = picture(tools, "sinkC0000", 242, 708);

    bowl = addChild(std::make_shared<engine::display::Sprite>());
    bowlB = picture(tools, "washBowlB0000", 0, 0, bowl.get());
    bowlB->setTouchable(true);
    groups.clear();
    for (int g = 0; g < 3; ++g) {
        // The pieces of all three groups are put into the bowl, but only those of _type are
        // initialised below and changed by wash.
        std::vector<std::shared_ptr<ChangeObj>> group;
        for (const auto& p : GROUPS[g]) {
            auto piece = bowl->addChild(
                std::make_shared<ChangeObj>(std::vector<std::vector<engine::render::Frame>>{
                    atlas->getFrames("washBowlMat" + std::to_string(g))}));
            piece->setPosition(p.x, p.y);
            piece->setRotation(static_cast<float>(p.deg * DEG));
            piece->setTouchable(false);
            group.push_back(piece);
        }
        groups.push_back(std::move(group));
    }
    bowlF = picture(tools, "washBowlF0000", 0, 83, bowl.get());
    bowlF->setTouchable(true);
    bowl->setVisible(false);
    for (auto& piece : groups[static_cast<size_t>(_type)]) piece->init(0, 1);

    cook().showBubble(Main::LANG == "ko"   ? "과일을\n씻어보자."
                      : Main::LANG == "ja" ? "フルーツをきれいに洗ってみよう."
                                           : "Let's wash fruit.");
    if (auto* b = bar()) b->initBar(TOTAL_BAR);

    addMat = add<kit::DragInAction>("addMat");
    addMat->item = bowl;
    addMat->from = START;
    addMat->guide = {340, 430};
    addMat->guideDeg = 145;
    addMat->rule = kit::DragInAction::Rule::NearPoint;
    addMat->point = IN_SINK;
    // Below 200, not at it.
    addMat->radius = std::nextafter(200.f, 0.f);
    addMat->touchSound = manager::SOUND_TOUCH_MAT;
    addMat->hitSound.clear();
    // The dragged item is the bowl itself, which the later acts still need, so it must stay
    // visible after the hit.
    addMat->hideOnHit = false;
    addMat->nextDelay = 0.1;
    addMat->onHit = [this] {
        // Closed to touch until startOwnAct opens it for the next act.
        bowl->setTouchable(false);
        intoSink();
    };
    _actArr = {"addMat", "wash", "removeMat"};
}

// The bowl goes under the water: in the sink's clip, above the sink, below the water.
void RecipeI_1::intoSink() {
    // The shared pointer in bowl keeps the sprite alive while it has no parent.
    bowl->removeFromParent();
    sinkSp->addChildAt(bowl, sinkSp->getChildIndex(sink.get()) + 1);
    bowl->setPosition(IN_SINK.x, IN_SINK.y);
}

// Lifted out of the sink to the top of the scene, where it stood.
void RecipeI_1::liftOut() {
    // The stage position is read while the bowl still hangs in the sink, then turned into the
    // step's coordinates, so the bowl does not jump when its parent changes.
    auto at = stagePos(*bowl);
    bowl->removeFromParent();
    addChild(bowl);
    auto local = globalToLocal(at);
    bowl->setPosition(local.x, local.y);
}

void RecipeI_1::startOwnAct(const std::string& name) {
    if (name == "wash") {
        cook().showRotGuide(240, 550);
        _spinCnt = 0;
        startWater();
        _washing = true;
    } else if (name == "removeMat") {
        cook().showDragGuide(140, 430, 205);
        _removing = true;
    } else {
        actionDone(NEXT_ACT_DELAY);
        return;
    }
    bowl->setTouchable(true);
    // Both acts listen on the same bowl, so an earlier listener is dropped first and a touch is
    // not handled twice.
    unlisten(*bowl);
    listen(*bowl, [this](const Touch& t) { onBowl(t); });
}

void RecipeI_1::onBowl(const Touch& t) {
    if (t.phase() == TouchPhase::Began) {
        if (!_washing && !_removing) return;
        cook().hideDragGuide();
        sfx(manager::SOUND_TOUCH_MAT);
        // Lifting happens on the touch itself, so the moves that follow are no longer clipped by
        // the sink.
        if (_removing) liftOut();
        return;
    }
    if (t.phase() == TouchPhase::Moved) {
        if (_washing) {
            // Moves count only after a touch has lifted the bowl, and they are measured in the
            // step's coordinates because it is the parent by then.
            wash();
        } else if (_removing && bowl->parent() == this) {
            auto m = t.getMovement(this);
            bowl->setPosition(bowl->x() + m.x, bowl->y() + m.y);
        }
        return;
    }
    if (!_removing || bowl->parent() != this) return;
    // Let go at x 119 the bowl is out; at 120 or further right it returns to the sink and the
    // guide is shown again.
    if (bowl->x() < OUT_X) {
        _removing = false;
        cook().hideDragGuide();
        unlisten(*bowl);
        bowl->setTouchable(false);
        engine::display::tween(Juggler::main(), *bowl, 0.2)
            .to(props::x(*bowl), 70)
            .to(props::y(*bowl), 350);
        fadeOut(*bowl, 0.5, 0.3);
        actionDone(1.0);
        return;
    }
    cook().showDragGuide(140, 430, 210);
    intoSink();
    bowl->setTouchable(true);
}

// Each move event is one rub. It changes the pieces by 1 / 200, so 200 rubs add up to a full
// change, and the whisk sounds at 30, 60 and so on up to 180. The count ends the act even when
// there is no bar to report that it is full.
void RecipeI_1::wash() {
    ++_spinCnt;
    if (_spinCnt == 1) cook().hideRotGuide();
    for (auto& piece : groups[static_cast<size_t>(_type)]) piece->overlap(1.0 / TOTAL_BAR);
    bool full = false;
    if (auto* b = bar()) full = b->incBar();
    if (_spinCnt % SOUND_EVERY == 0) cook().soundWhisk();
    if (!full && _spinCnt < TOTAL_BAR) return;
    _washing = false;
    if (auto* b = bar()) b->clearEff();
    stopWater();
    unlisten(*bowl);
    bowl->setTouchable(false);
    actionDone(NEXT_ACT_DELAY);
}

void RecipeI_1::startWater() {
    for (auto* ps : {water.get(), water2.get()}) {
        if (!ps) continue;
        Particles::start(ps);
        ps->start();
    }
    cook().playSound(manager::SOUND_WASH_WATER_START, 999);
}

void RecipeI_1::stopWater() {
    for (auto* ps : {water.get(), water2.get()})
        if (ps) ps->start(0.1);
    cook().stopSound();
    sfx(manager::SOUND_WASH_WATER_END);
}

void RecipeI_1::destroy() {
    // The flags go down first, so onBowl does nothing from here on.
    _washing = _removing = false;
    for (auto* ps : {water.get(), water2.get()})
        if (ps) Particles::stop(ps, true);
    for (auto& g : groups)
        for (auto& piece : g) piece->destroy();
    // The bowl is still null if the scene was not drawn, hence the checks here and below.
    if (bowl) {
        unlisten(*bowl);
        bowl->setTouchable(false);
    }
    KitStep::destroy();
    if (sinkSp) sinkSp->removeChildren(0, -1, true);
    if (bowl) bowl->removeChildren(0, -1, true);
    water.reset();
    water2.reset();
}

}  // namespace game::cook
