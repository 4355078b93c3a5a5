/*
 * Runs the toast assembly that ends some dishes: every card picked from a menu of six drops its
 * pieces on the lower bread, then the upper bread falls on top. Three tables drive it: matArr
 * turns a card index into a piece id, infoArr places the pieces of that id, and isFilling decides
 * which cards lie uppermost. drawPlate builds the scene, wires the menu to the dropper and queues
 * the actions. startOwnAct handles the bread itself and leaves the other actions to
 * FinalPlatingStep.
 */
#include "game/cook/Recipe_A/RecipeA_11.h"

#include <cstdio>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/kit/CardMenu.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

// Rows are menus and columns are card indexes. An id placed here needs rows with the same id in
// the same menu of infoArr, or its card drops nothing.
const std::array<std::array<int, RecipeA_11::CARDS>, 6>& RecipeA_11::matArr() {
    static const std::array<std::array<int, CARDS>, 6> t{{
        {0, 1, 8, 15, 10, 9},
        {2, 17, 10, 12, 14, 11},
        {3, 4, 12, 18, 8, 9},
        {5, 11, 12, 8, 13, 16},
        {6, 12, 9, 8, 18, 10},
        {7, 19, 20, 21, 22, 23},
    }};
    return t;
}

// Each entry is an id and the x and y of one piece, on the same scale as the bread at 240, 515,
// because the sprite that receives the pieces is never moved.
const std::vector<RecipeA_11::Piece>& RecipeA_11::infoArr(int menu) {
    static const std::vector<Piece> t[6] = {
        {{0, 240, 455},
         {0, 240, 513},
         {0, 240, 572},
         {1, 245, 522},
         {8, 194, 450},
         {8, 290, 450},
         {8, 194, 565},
         {8, 290, 565},
         {15, 300, 520},
         {15, 188, 520},
         {10, 239, 511},
         {9, 235, 463},
         {9, 235, 564}},
        {{2, 185, 470},
         {2, 290, 460},
         {2, 280, 578},
         {2, 252, 504},
         {2, 200, 560},
         {17, 186, 489},
         {17, 238, 577},
         {17, 280, 498},
         {10, 240, 512},
         {12, 245, 517},
         {14, 240, 467},
         {14, 194, 571},
         {14, 279, 533},
         {11, 236, 509}},
        {{3, 237, 455},
         {3, 199, 537},
         {3, 283, 537},
         {4, 239, 509},
         {12, 245, 517},
         {18, 212, 479},
         {18, 278, 485},
         {18, 278, 565},
         {18, 212, 565},
         {8, 199, 474},
         {8, 277, 474},
         {8, 199, 555},
         {8, 277, 555},
         {9, 240, 465},
         {9, 240, 554}},
        {{5, 211, 455},
         {5, 266, 459},
         {5, 211, 520},
         {5, 275, 500},
         {5, 211, 554},
         {5, 274, 558},
         {11, 239, 510},
         {12, 245, 510},
         {8, 206, 470},
         {8, 277, 470},
         {8, 206, 542},
         {8, 277, 542},
         {13, 238, 501},
         {16, 207, 463},
         {16, 279, 512},
         {16, 201, 550}},
        {{6, 236, 472},
         {6, 236, 550},
         {12, 245, 518},
         {9, 281, 465},
         {9, 198, 489},
         {9, 248, 564},
         {8, 277, 518},
         {8, 229, 453},
         {8, 200, 556},
         {18, 201, 480},
         {18, 273, 480},
         {18, 201, 557},
         {18, 273, 557},
         {10, 240, 511}},
        {{7, 195, 448},  {7, 286, 448},  {7, 195, 504},  {7, 286, 504},  {7, 195, 551},
         {7, 286, 551},  {19, 182, 455}, {19, 299, 450}, {19, 238, 445}, {19, 188, 510},
         {19, 294, 505}, {19, 238, 497}, {19, 192, 565}, {19, 292, 563}, {19, 238, 555},
         {20, 277, 469}, {20, 199, 469}, {20, 277, 534}, {20, 199, 534}, {21, 244, 451},
         {21, 244, 539}, {22, 299, 456}, {22, 176, 460}, {22, 187, 558}, {22, 291, 555},
         {22, 299, 507}, {22, 189, 507}, {23, 242, 494}},
    };
    // A menu out of range falls back to row 0, as in the other lookups, so cards, places and
    // layers still belong together.
    return t[menu < 0 || menu > 5 ? 0 : menu];
}

std::vector<RecipeA_11::Piece> RecipeA_11::piecesOf(int menu, int card) {
    std::vector<Piece> out;
    if (card < 0 || card >= CARDS) return out;
    int id =
        matArr()[static_cast<size_t>(menu < 0 || menu > 5 ? 0 : menu)][static_cast<size_t>(card)];
    // Menu 0, card 2 is id 8, which gives four pieces: x 194 and 290 at y 450, then the same at y
    // 565.
    for (const auto& p : infoArr(menu))
        if (p.id == id) out.push_back(p);
    return out;
}

// Columns are card indexes, not piece ids: the true in the last row is card 3, which matArr maps
// to id 21. Reordering a row of matArr means reordering this one as well.
bool RecipeA_11::isFilling(int menu, int card) {
    // Bacon and egg; shrimp; ham and cheese; tuna; chicken; the board's strawberry halves.
    static constexpr std::array<std::array<bool, CARDS>, 6> t{{
        {true, true, false, false, false, false},
        {true, false, false, false, false, false},
        {true, true, false, false, false, false},
        {true, false, false, false, false, false},
        {true, false, false, false, false, false},
        {false, false, false, true, false, false},
    }};
    if (card < 0 || card >= CARDS) return false;
    return t[static_cast<size_t>(menu < 0 || menu > 5 ? 0 : menu)][static_cast<size_t>(card)];
}

RecipeA_11::RecipeA_11(CookObj& cookObj) : FinalPlatingStep(cookObj, "A_11") {}

void RecipeA_11::drawPlate() {
    _menu = cook().mMat();
    if (_menu < 0 || _menu > 5) _menu = 0;
    auto atlas = Assets::getAtlasCook(cook().shopId());
    plate = picture(atlas, "dish0000", 240, 535);
    breadB = picture(atlas, "bread0000", 240, 515);
    // Sits between the two breads, so pieces dropped into it later stay above the lower slice and
    // under the upper one.
    matSp = addChild(std::make_shared<engine::display::Sprite>());
    matSp->setTouchable(false);
    breadT = picture(atlas, "bread0000", 240, 480);
    breadT->setVisible(false);
    plated = {plate, breadB, matSp, breadT};
    // One unit per card makes the sixth pick fill the bar. The score total keeps its default of 1,
    // so the counter stays hidden.
    if (auto* b = bar()) b->init(CARDS);

    pieces = add<kit::PieceDropAction>("drop");
    pieces->atlas = atlas;
    pieces->parent = matSp.get();
    pieces->frameName = [](int id) {
        char name[16];
        // Id 7 becomes "mat0007"; four-digit padding keeps the name well within the 16 characters.
        std::snprintf(name, sizeof name, "mat%04d", id);
        return std::string(name);
    };
    pieces->every = DROP_EVERY;
    pieces->seconds = 0.3;
    // The menu's own filling, cooked or cut in the steps before, lies over the garnish picked
    // with it, so the toast shows what it is named for.
    pieces->ranked = true;

    MatMenuObj::Options o;
    o.count = CARDS;
    o.appear = MatMenuObj::SAMETIME;
    o.check = false;
    o.inactive = true;
    const auto& row = matArr()[static_cast<size_t>(_menu)];
    // The cards take their frames from the same row that piecesOf reads, so the card index
    // received in onPick leads back to the id shown on the card.
    o.frames.assign(row.begin(), row.end());
    menu = add<kit::MenuPickAction>("menu");
    menu->maker = kit::CardMenu::maker(atlas->getFrames("sPic"), o);
    menu->picks = CARDS;
    menu->onPick = [this](int card) {
        std::vector<kit::PieceDropAction::Piece> rows;
        // In menu 0, card 0 drops its three pieces on layer 1, while card 2 drops its four on
        // layer 0, whichever is picked first.
        const int layer = isFilling(_menu, card) ? 1 : 0;
        for (const auto& p : piecesOf(_menu, card))
            rows.push_back({p.id, p.x, p.y, 1, 1, 0, layer});
        pieces->drop(*this, rows);
        // incBar answers true on the sixth pick alone, so the sparkle plays once, when the last
        // card is down.
        if (auto* b = bar(); b && b->incBar()) b->clearEff();
    };
    // Zero replaces the usual half second before the first action, so the menu comes up without
    // that wait.
    setFirstActDelay(0);
    _actArr = {"menu", "bread", "showBtn"};
}

void RecipeA_11::startOwnAct(const std::string& name) {
    if (name != "bread") {
        FinalPlatingStep::startOwnAct(name);
        return;
    }
    breadT->setVisible(true);
    // Starts 200 above its resting place, at y 280, and drops to 480; OutBack carries it slightly
    // past before it settles. The 480 has to match the y given in drawPlate.
    breadT->setY(480 - 200);
    engine::display::tween(Juggler::main(), *breadT, 0.3, engine::core::Ease::OutBack)
        .to(props::y(*breadT), 480);
    sfx(manager::SOUND_MAT_PUTDOWN);
    // Called while the bread is still falling; the 0.5 s passed here outlasts the 0.3 s tween.
    actionDone(NEXT_ACT_DELAY);
}

}  // namespace game::cook
