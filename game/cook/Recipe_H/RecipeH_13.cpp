/*
 * Lays every piece of the dish out hidden, then reveals the pieces as drags land. The action list
 * runs addMat three times, the ladle once and the button last. One addMat object serves all three
 * drags: startAct() refits it from matArr(), and _idx counts which drag is due. A hit calls
 * showPieces() with the item's index and the pour calls it with SAUCE, so the rows of pieceTable()
 * decide what appears. mats runs parallel to that table, which ties the two orders together.
 */
#include "game/cook/Recipe_H/RecipeH_13.h"

#include <cmath>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/Recipe_H/CutletParts.h"
#include "game/cook/kit/GasRangeStep.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

namespace {
constexpr double DEG = 3.14159265358979323846 / 180;
}

// A row reads menu, k, x, y, shownBy. {1, 4, 255, 520, 4} is frame "dishMat2_4" at (255, 520),
// shown when item 4 lands: menus count from 0 here but from 1 in the frame names. An item index
// used in a row must also stand in that menu's matArr(), or the piece stays hidden.
const std::vector<RecipeH_13::Piece>& RecipeH_13::pieceTable() {
    static const std::vector<Piece> t{
        {0, 1, 240, 420, 0},     {0, 2, 350, 480, 1},     {0, 3, 220, 570, SAUCE},
        {0, 4, 200, 510, 2},     {0, 5, 210, 515, SAUCE}, {0, 6, 295, 560, 2},
        {1, 1, 180, 440, 3},     {1, 2, 295, 445, 1},     {1, 3, 220, 550, SAUCE},
        {1, 4, 255, 520, 4},     {1, 5, 190, 525, SAUCE}, {1, 6, 270, 560, 4},
        {2, 1, 200, 425, 5},     {2, 2, 320, 455, 1},     {2, 3, 175, 535, 6},
        {2, 4, 230, 530, SAUCE}, {2, 5, 315, 540, 6},     {3, 1, 170, 440, 7},
        {3, 2, 300, 450, 1},     {3, 3, 205, 555, SAUCE}, {3, 4, 250, 540, 8},
    };
    return t;
}

const std::array<int, 3>& RecipeH_13::matArr(int menu) {
    static const std::array<int, 3> t[MENUS] = {{0, 1, 2}, {3, 1, 4}, {5, 1, 6}, {7, 1, 8}};
    return t[menu < 0 || menu >= MENUS ? 0 : menu];
}

int RecipeH_13::ladleFrame(int menu) {
    return menu == 1 ? 1 : menu == 2 ? 2 : 0;
}

RecipeH_13::RecipeH_13(CookObj& cookObj) : FinalPlatingStep(cookObj, "H_13") {}

void RecipeH_13::drawPlate() {
    // An index outside 0 to 3 becomes 0, so the row filter in showPieces() still finds pieces to
    // show.
    _menu = cook().mMat() < 0 || cook().mMat() >= MENUS ? 0 : cook().mMat();
    _idx = 0;
    auto atlas = shopAtlas();
    dishPic = picture(atlas, "dish0000", 240, 530);
    // Emptied before refilling, because showPieces() takes mats[i] for row i of the table.
    mats.clear();
    mat4_4.reset();
    for (const auto& p : pieceTable()) {
        const std::string name = "dishMat" + std::to_string(p.menu + 1) + "_" + std::to_string(p.k);
        std::shared_ptr<engine::display::DisplayObject> o;
        // This piece is a ChangeObj and not a still picture because it appears with item 8 and is
        // then altered by the sauce, where other pieces only appear.
        if (p.menu == 3 && p.k == 4) {
            mat4_4 = addChild(std::make_shared<ChangeObj>(
                std::vector<std::vector<engine::render::Frame>>{atlas->getFrames(name)}));
            mat4_4->setTouchable(false);
            mat4_4->setPosition(p.x, p.y);
            o = mat4_4;
        } else {
            o = picture(atlas, name + "0000", p.x, p.y);
        }
        o->setVisible(false);
        mats.push_back(o);
    }
    ladleObj = addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames("ladle")));
    ladleObj->stop();
    ladleObj->setPivot(50, 210);
    ladleObj->setVisible(false);
    ladleObj->setTouchable(false);
    for (int i = 0; i < ITEMS; ++i) {
        auto c = CutletParts::itemClip(*this, "dishMat" + std::to_string(i));
        vMat[static_cast<size_t>(i)] = c;
    }
    fogAni = addChild(kit::GasRangeStep::makeLoop("fog"));
    fogAni->setPosition(230, 350);
    fogAni->setTouchable(false);
    showBarFull();

    addMat = add<kit::DragInAction>("addMat");
    addMat->from = {400, 350};
    addMat->guide = {340, 400};
    addMat->rule = kit::DragInAction::Rule::NearPoint;
    addMat->point = {DROP_X, DROP_Y};
    // NearPoint takes the radius itself; the dish takes only what lies strictly nearer.
    addMat->radius = std::nextafter(DROP_RADIUS, 0.f);

    ladle = add<kit::DragInAction>("ladle");
    ladle->item = ladleObj;
    ladle->from = {380, 410};
    ladle->guide = {310, 450};
    ladle->rule = kit::DragInAction::Rule::NearPoint;
    ladle->point = {DROP_X, DROP_Y};
    ladle->radius = addMat->radius;
    // The ladle has to stay visible after the hit, since pour() goes on to move, tilt and fade it.
    ladle->hideOnHit = false;
    // Its hand is drawn beside the handle: the player's stroke starts on the ladle itself.
    ladle->stroke = kit::strokeLine(ladle->from, ladle->point);
    ladle->hitSound = manager::SOUND_SAUCE_WRING_SHORT;
    // Equals the length of pour(): 0.5 s of tilting plus 0.5 s of fading away.
    ladle->nextDelay = 1.0;
    ladle->onStart = [this] {
        ladleObj->setRotation(0);
        ladleObj->setAlpha(1);
        ladleObj->setCurrentFrame(ladleFrame(_menu));
    };
    ladle->onHit = [this] { pour(); };
    setFirstActDelay(0.5);
    _actArr = {"addMat", "addMat", "addMat", "ladle", "showBtn"};
}

void RecipeH_13::startAct(const std::string& name) {
    if (name == "addMat") {
        // For menu 1 the three calls give items 3, 1 and 4. The cap at 2 makes any further call
        // repeat the last item instead of reading past the array.
        const int item = matArr(_menu)[std::min<size_t>(_idx, 2)];
        ++_idx;
        auto clip = vMat[static_cast<size_t>(item)];
        addMat->item = clip;
        addMat->onStart = [clip] { clip->setCurrentFrame(0); };
        addMat->onHit = [this, item] { showPieces(item, 0.3); };
    }
    // Called last, so that the action starts with its item and callbacks already set.
    FinalPlatingStep::startAct(name);
}

void RecipeH_13::showPieces(int shownBy, double seconds) {
    const auto& t = pieceTable();
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].menu != _menu) continue;
        auto& o = *mats[i];
        if (shownBy != SAUCE) {
            if (t[i].shownBy != shownBy) continue;
            if (mats[i] == mat4_4) mat4_4->init(0, 1);
            o.setPosition(t[i].x, t[i].y);
            dropIn(o, 100, seconds);
            continue;
        }
        // Tested before the shownBy filter: this row carries item 8 and not SAUCE, so the filter
        // below would skip it and the sauce would never reach it.
        if (mats[i] == mat4_4) {
            mat4_4->autoOverlap(seconds);
            continue;
        }
        if (t[i].shownBy != SAUCE) continue;
        o.setVisible(true);
        o.setAlpha(0);
        engine::display::tween(Juggler::main(), o, seconds).to(props::alpha(o), 1);
    }
}

// The ladle jumps to (340, 470) and slides 150 to the left while it tilts by 30 degrees. The sauce
// pieces fade in over the same 0.5 s.
void RecipeH_13::pour() {
    auto& l = *ladleObj;
    l.setPosition(340, 470);
    engine::display::tween(Juggler::main(), l, 0.5)
        .to(props::x(l), 190)
        .to(props::rotation(l), static_cast<float>(-30 * DEG));
    showPieces(SAUCE, 0.5);
    // Waits for the first tween to end, then steams the dish and swaps to frame 3, the same for
    // every menu. The ladle drifts another 50, from x 190 to 140, as it straightens and fades.
    after(0.5, [this] {
        fogAni->start();
        auto& lo = *ladleObj;
        lo.setCurrentFrame(3);
        engine::display::tween(Juggler::main(), lo, 0.5)
            .to(props::x(lo), lo.x() - 50)
            .to(props::rotation(lo), 0)
            .to(props::alpha(lo), 0);
    });
}

// The null checks let this run even if drawPlate() never did.
void RecipeH_13::destroy() {
    if (fogAni) fogAni->stop();
    if (mat4_4) mat4_4->destroy();
    FinalPlatingStep::destroy();
}

}  // namespace game::cook
