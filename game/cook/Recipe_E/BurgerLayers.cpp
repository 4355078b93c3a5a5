/*
 * Turns a menu and a list of picked cards into the burger's pieces with their final places. `card`
 * looks a card up in a fixed table, `placed` copies it and shifts the copy by pick position, and
 * `stack` joins the shifted cards in pick order. The tables are function statics, built on first
 * use and not changed afterwards, so references into them stay valid.
 */
#include "game/cook/Recipe_E/BurgerLayers.h"

namespace game::cook {

namespace {
using P = BurgerLayers::Piece;
constexpr float S = 1.1f;  // the cheese slices' first piece

// Uses one scale for both axes; turn and scale may be left out.
P at(int id, float x, float y, int layer, float deg = 0, float scale = 1) {
    return {id, x, y, scale, scale, deg, layer};
}
// The lettuce of five leaves, at a card's layer.
std::vector<P> leaves(int layer) {
    return {at(14, 244, 496, layer, 147), at(14, 167, 479, layer, 104), at(14, 261, 447, layer),
            at(14, 313, 469, layer, 62), at(14, 205, 445, layer, 85)};
}
std::vector<P> cheese(int layer) {
    return {at(15, 205, 469, layer, 0, S), at(15, 269, 492, layer)};
}

// Indexed by menu, then card, then piece. Card order is the order of the choices, not of the
// stack: in menu 0 the bottom layer, 0, is card 2.
const std::vector<std::vector<std::vector<P>>>& table() {
    static const std::vector<std::vector<std::vector<P>>> t = {
        // 0 bulgogi
        {{at(0, 240, 524, 1)},
         {at(16, 240, 511, 2)},
         {at(11, 240, 537, 0)},
         {at(12, 225, 455, 4), at(12, 242, 501, 4), at(12, 180, 481, 4), at(12, 312, 477, 4)},
         {at(13, 240, 485, 3)},
         cheese(5)},
        // 1 steak
        {{at(1, 240, 522, 1)},
         leaves(5),
         {at(11, 240, 537, 0)},
         cheese(4),
         {at(16, 240, 520, 2)},
         {at(3, 241, 475, 3, 5), at(3, 241, 510, 3, -5)}},
        // 2 bacon egg
        {{at(2, 240, 542, 1)},
         {at(3, 240, 534, 0, 5), at(3, 240, 569, 0, -5)},
         {at(10, 240, 514, 2)},
         {at(16, 240, 506, 3)},
         {at(7, 250, 476, 4), at(8, 286, 519, 4), at(9, 190, 500, 3)},
         leaves(5)},
        // 3 grill chicken
        {{at(4, 240, 492, 4)},
         leaves(5),
         {at(11, 240, 538, 0)},
         {at(7, 250, 534, 1), at(8, 286, 578, 1), at(9, 190, 559, 1)},
         {at(13, 240, 526, 2)},
         {at(12, 224, 498, 3), at(12, 241, 544, 3), at(12, 179, 524, 3), at(12, 311, 520, 3)}},
        // 4 hawaiian
        {{at(5, 238, 521, 2)},
         {at(13, 238, 545, 0)},
         {at(10, 238, 486, 3)},
         {at(11, 238, 457, 5)},
         {at(12, 222, 535, 1), at(12, 239, 581, 1), at(12, 177, 561, 1), at(12, 309, 557, 1)},
         {at(7, 248, 486, 4), at(8, 284, 530, 4), at(9, 188, 510, 4)}},
        // 5 shrimp
        {{at(6, 238, 514, 2), at(6, 319, 518, 2), at(6, 158, 522, 2), at(6, 268, 551, 2),
          at(6, 208, 553, 2)},
         {at(11, 239, 456, 5)},
         {at(7, 249, 491, 3), at(8, 285, 535, 3), at(9, 189, 516, 3)},
         {at(12, 218, 521, 1), at(12, 235, 567, 1), at(12, 173, 547, 1), at(12, 305, 543, 1)},
         {at(13, 239, 542, 0)},
         cheese(4)},
    };
    return t;
}
}  // namespace

const std::vector<BurgerLayers::Piece>& BurgerLayers::card(int menu, int c) {
    static const std::vector<Piece> none;
    const auto& t = table();
    // An index out of range gives the shared empty list, so callers can loop over the result
    // without a check.
    if (menu < 0 || menu >= static_cast<int>(t.size()) || c < 0 || c >= CARDS) return none;
    return t[static_cast<size_t>(menu)][static_cast<size_t>(c)];
}

const std::vector<int>& BurgerLayers::cardFrames(int menu) {
    // Card picture frames are numbered apart from the piece ids: card 1 of menu 0 shows frame 14
    // but drops piece 16. Each row must keep the card order of the table above.
    static const std::vector<std::vector<int>> frames = {
        {0, 14, 9, 10, 11, 13}, {1, 12, 9, 13, 14, 3}, {2, 3, 8, 14, 7, 12},
        {4, 12, 9, 7, 11, 10},  {5, 11, 8, 9, 10, 7},  {6, 9, 7, 10, 11, 13}};
    static const std::vector<int> none;
    return menu >= 0 && menu < static_cast<int>(frames.size()) ? frames[static_cast<size_t>(menu)]
                                                               : none;
}

// Works on a copy, so the table keeps its places. In menu 0, card 2 has layer 0 and y 537: picked
// first it stays there, picked third (k = 2) it moves by (0 - 2) x 15 to 507, higher on the
// screen.
std::vector<BurgerLayers::Piece> BurgerLayers::placed(int menu, int c, int k) {
    std::vector<Piece> out = card(menu, c);
    for (auto& p : out) p.y += static_cast<float>(p.layer - k) * SHIFT;
    return out;
}

// The index in `picks` is the k of each card, so later picks come later in the list. A card picked
// twice is added twice, and an unknown card adds nothing but still takes up its position.
std::vector<BurgerLayers::Piece> BurgerLayers::stack(int menu, const std::vector<int>& picks) {
    std::vector<Piece> out;
    for (size_t k = 0; k < picks.size(); ++k) {
        auto layer = placed(menu, picks[k], static_cast<int>(k));
        out.insert(out.end(), layer.begin(), layer.end());
    }
    return out;
}

}  // namespace game::cook
