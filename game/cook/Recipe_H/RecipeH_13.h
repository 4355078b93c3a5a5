#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/FinalPlatingStep.h"
#include "game/cook/kit/LoopProp.h"
#include "game/cook/material/ChangeObj.h"

namespace game::cook {

// The cutlet plating: the menu's three items dragged onto the dish, each leaving its pieces,
// then the ladle dragged over it pours the menu's sauce and the dish steams; the finish (and
// video) button ends the dish.
class RecipeH_13 : public kit::FinalPlatingStep {
  public:
    static constexpr int MENUS = 4;
    static constexpr int ITEMS = 9;
    static constexpr float DROP_X = 240, DROP_Y = 450;
    // A drop lands strictly nearer than 150 to (240,450).
    static constexpr float DROP_RADIUS = 150;
    // One placed piece: its frame "dishMat<m>_<k>0000", its centre, and what shows it (an
    // item index, or SAUCE for the ladle's pour).
    static constexpr int SAUCE = -1;
    struct Piece {
        int menu, k;
        float x, y;
        int shownBy;
    };
    static const std::vector<Piece>& pieceTable();
    // The items each menu drags, in order, and the ladle's frame.
    static const std::array<int, 3>& matArr(int menu);
    static int ladleFrame(int menu);

    explicit RecipeH_13(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> dishPic;
    // Every placed piece of pieceTable() in its order (mat4_4 is the ChangeObj below).
    std::vector<std::shared_ptr<engine::display::DisplayObject>> mats;
    std::shared_ptr<ChangeObj> mat4_4;
    std::array<std::shared_ptr<engine::display::MovieClip>, ITEMS> vMat{};
    std::shared_ptr<engine::display::MovieClip> ladleObj;
    std::shared_ptr<kit::LoopProp> fogAni;
    std::shared_ptr<kit::DragInAction> addMat;
    std::shared_ptr<kit::DragInAction> ladle;

    void destroy() override;

  protected:
    void drawPlate() override;
    void startAct(const std::string& name) override;

  private:
    void showPieces(int shownBy, double seconds);
    void pour();
    int _menu = 0;
    size_t _idx = 0;
};

}  // namespace game::cook
