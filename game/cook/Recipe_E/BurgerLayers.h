#pragma once

#include <string>
#include <vector>

namespace game::cook {

// The burger's layer cards, one table for the stack and the plating: per menu, six cards,
// each with the pieces it drops (picture "mat" + id + "0000", centre, scale, turn in degrees)
// and the layer the card belongs to. A card picked k-th (k from 0) lands (layer - k) x 15 px
// lower than its table place, so picking in layer order builds the table's burger.
class BurgerLayers {
  public:
    static constexpr int CARDS = 6;
    static constexpr float SHIFT = 15;

    struct Piece {
        int id;
        float x, y, scaleX, scaleY, deg;
        int layer;
    };

    // The pieces of a card of a menu (0..5); none for an unknown menu or card.
    static const std::vector<Piece>& card(int menu, int card);
    // The card picture's frame of each card of a menu.
    static const std::vector<int>& cardFrames(int menu);
    // The pieces of `card` picked `k`-th, at their place on the stack.
    static std::vector<Piece> placed(int menu, int card, int k);
    // The whole stack of the picks in pick order, in drawing order.
    static std::vector<Piece> stack(int menu, const std::vector<int>& picks);
    static std::string texture(int id) { return "mat" + std::to_string(id) + "0000"; }
};

}  // namespace game::cook
