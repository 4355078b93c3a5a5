/*
 * Turns card picks into pieces falling on a pizza. The menu action reports a card to pick, which
 * looks up that card's pieces in the toppings table, queues them on the drop action and sets how
 * long the step waits before it ends. All table access goes through cardOf, which replaces indexes
 * that are out of range.
 */
#include "game/cook/Recipe_B/RecipeB_10.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Recipe_B/PizzaToppingsData.h"
#include "game/cook/kit/CardMenu.h"

namespace game::cook {

namespace {
// Menu and card are corrected separately: (2, 6) reads card 0 of menu 2, and (9, 3) reads card 3
// of menu 0.
const data::ToppingCard& cardOf(int menu, int card) {
    if (menu < 0 || menu > 5) menu = 0;
    if (card < 0 || card >= RecipeB_10::CARDS) card = 0;
    return data::PIZZA_TOPPINGS[menu][card];
}
}  // namespace

int RecipeB_10::cardFrame(int menu, int card) {
    return cardOf(menu, card).frame;
}

// The last field of each piece is its card's number, by which the ranked drops are stacked. It
// falls back to 0 just as cardOf does, so the rank fits the pieces read.
std::vector<RecipeB_10::Piece> RecipeB_10::pieces(int menu, int card) {
    const auto& c = cardOf(menu, card);
    std::vector<Piece> out;
    for (int i = 0; i < c.count; ++i) {
        const auto& p = c.pieces[i];
        out.push_back({p.id, static_cast<float>(p.x), static_cast<float>(p.y), p.scale, p.scale,
                       static_cast<float>(p.deg), card >= 0 && card < CARDS ? card : 0});
    }
    return out;
}

RecipeB_10::RecipeB_10(CookObj& cookObj) : KitStep(cookObj, "B_10") {
    setFirstActDelay(0);
}

void RecipeB_10::drawScene() {
    auto atlas = shopAtlas();
    _menu = cook().mMat();
    if (_menu < 0 || _menu > 5) _menu = 0;
    board = picture(Assets::getAtlasToolR(), "woodBoard0000", 240, 545);
    dough = picture(atlas, "spreadDough0001", 240, 535);
    sauce = picture(atlas, "boardSauce0000", 240, 532);
    cheese = picture(atlas, "boardCheese0000", 240, 532);
    // Made after the board, dough, sauce and cheese, so the pieces dropped into it lie over them.
    matSp = addChild(std::make_shared<engine::display::Sprite>());
    matSp->setTouchable(false);
    if (auto* b = bar()) b->init(CARDS);

    drops = add<kit::PieceDropAction>("drop");
    drops->atlas = atlas;
    drops->parent = matSp.get();
    drops->ranked = true;
    drops->every = DROP_EVERY;

    MatMenuObj::Options o;
    o.count = CARDS;
    o.appear = MatMenuObj::SAMETIME;
    o.check = false;
    o.inactive = true;
    for (int c = 0; c < CARDS; ++c) o.frames.push_back(cardFrame(_menu, c));
    menu = add<kit::MenuPickAction>("menu");
    menu->maker = kit::CardMenu::maker(atlas->getFrames("sPic"), o);
    menu->picks = CARDS;
    // Only a starting value: pick replaces it at every pick.
    menu->next = 1.0;
    menu->onPick = [this](int card) { pick(card); };
    _actArr = {"menu"};
}

void RecipeB_10::pick(int card) {
    // Must come before waiting() is read, so the new pieces are counted. With 8 pieces waiting,
    // next becomes 1.0 + 8 * 0.1 = 1.8 s.
    drops->drop(*this, pieces(_menu, card));
    // The step ends a second after the last queued piece has dropped, not a second after the
    // sixth pick: the oven bakes every piece the cards put on, so every one must land first.
    menu->next = 1.0 + static_cast<double>(drops->waiting()) * DROP_EVERY;
    if (auto* b = bar(); b && b->incBar()) b->clearEff();
}

}  // namespace game::cook
