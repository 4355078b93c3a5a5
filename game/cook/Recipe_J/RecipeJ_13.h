#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/FinalPlatingStep.h"
#include "game/cook/kit/PropToolAction.h"
#include "game/cook/kit/SprinkleAction.h"

namespace game::cook {

class CustomAni;

// The cake plating: the menu's plan (syrup, sieved sugar, toppings dragged on, cream dollops
// tapped into place, the topper) reveals the entries of the menu's placement list in order,
// one running index walking it; then the finish (and video) button.
class RecipeJ_13 : public kit::FinalPlatingStep {
  public:
    static constexpr int TOPPINGS = 16;
    static constexpr float SCALE = 10.f / 7.f;
    static constexpr float TAP_SIZE = 80;
    struct Entry {
        int frame, x, y;
    };
    // The placement list of a menu (by index), its draw order (bottom to top) and its
    // pictures' names; an id out of range reads as menu 0.
    static std::vector<Entry> entries(int menu);
    static std::vector<int> drawOrder(int menu);
    static std::string entryFrame(int menu, int frame);
    // The menu's plan: actions, carried toppings, dollop counts.
    static std::vector<std::string> actArr(int menu);
    static std::vector<int> matArr(int menu);
    static std::vector<int> creamArr(int menu);

    explicit RecipeJ_13(CookObj& cookObj);
    void destroy() override;

    std::shared_ptr<engine::display::Image> dish;
    std::shared_ptr<engine::display::MovieClip> cake, topper, carriedTopper;
    std::array<std::shared_ptr<engine::display::Sprite>, 6> lists;
    // The entries of the menu's list, by index.
    std::vector<std::shared_ptr<engine::display::Image>> shown;
    std::shared_ptr<engine::display::Quad> tapArea;
    std::array<std::shared_ptr<engine::display::Image>, TOPPINGS> carried;
    std::shared_ptr<CustomAni> piping;
    std::shared_ptr<kit::SprinkleAction> syrup;
    std::shared_ptr<kit::PropToolAction> sieve, sieve2;
    std::shared_ptr<kit::DragInAction> addMat, addMat2;
    int idx() const { return _idx; }

  protected:
    void drawPlate() override;

  private:
    class Dollops;
    void reveal(int n);

    int _type = 0;
    int _idx = 0;
    std::deque<int> _matArr, _creamArr;
};

}  // namespace game::cook
