#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "game/cook/kit/MenuPickAction.h"
#include "game/cook/kit/PieceDropAction.h"
#include "game/cook/kit/StirAction.h"
#include "game/cook/kit/StoveStep.h"

namespace game::cook {

class ChangeObj;

// The sauce of every pasta: light the burner, oil the pan, pick the menu's six cards in any
// order (an ingredient drops its pieces into the pan, one every 0.05 s; a seasoning calls up
// its bottle or shaker and the cards come back after it), ketchup or milk by menu, stir with
// the tongs (the sauce turns into the menu's finished look), add the noodles and stir again.
class RecipeD_12 : public kit::StoveStep {
  public:
    static constexpr int CARDS = 6;
    static constexpr int TOTAL_BAR = 150;
    static constexpr double DROP_EVERY = 0.05;
    // The contents lie at this stage place; the pieces' places are the stage's.
    static constexpr engine::Point CONTENTS_AT{240, 500};
    // How far from the contents' middle a piece may reach and stay on the pan's floor at any
    // turn of the tongs: the lip of the pan's front lies 80 px below that middle.
    static constexpr float TURN_REACH = 78;
    struct Card {
        int frame = 0;
        std::string seasoning;  // empty: an ingredient card
        std::vector<kit::PieceDropAction::Piece> pieces;
    };
    // The card of a menu (0..5); an empty card for anything else.
    static const Card& cardOf(int menu, int card);
    // The actions of a menu before any seasoning is picked.
    static std::vector<std::string> actionsOf(int menu);

    explicit RecipeD_12(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> oilLayer, ketchupLayer, milkLayer, noodleLayer,
        saltLayer, pepperLayer, cheeseLayer, noodleBundle;
    std::vector<std::shared_ptr<ChangeObj>> vPastaMat;
    std::vector<engine::display::DisplayObject*> vDeco;
    std::shared_ptr<kit::MenuPickAction> menu;
    std::shared_ptr<kit::PieceDropAction> drops;
    std::shared_ptr<kit::StirAction> tongs, tongs2;
    int picked() const { return _idx; }
    size_t waiting() const { return drops ? drops->waiting() : 0; }

  protected:
    void drawContents() override;
    void drawTools() override;
    void destroy() override;
    void startAct(const std::string& name) override;

  private:
    void pick(int card);
    // Draws the pieces laid out past the turn's reach in to it, over `time` seconds.
    void gather(double time);
    // Where piece `p` lands: its place, or nearer the pan's middle where its paint would
    // otherwise reach over the pan's floor.
    engine::Point onTheFloor(const kit::PieceDropAction::Piece& p);
    ChangeObj& look() const;
    int _menu = 0;
    int _idx = 0;
    // Where each of vDeco lands, from the contents' middle.
    std::vector<engine::Point> _places;
};

}  // namespace game::cook
