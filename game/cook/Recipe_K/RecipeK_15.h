#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geom.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/FinalPlatingStep.h"

namespace game::cook {

// Both dishes of the menu plated on one serving plate: the left dish first, then the mirrored
// right one, each built from its items dragged onto the plate and a ladle of sauce or soup;
// then the finish (and video) button ends the dish, once.
class RecipeK_15 : public kit::FinalPlatingStep {
  public:
    static constexpr int MENUS = 6, KINDS = 4, ITEMS = 6;
    // What plating a dish kind takes: the ladle's frame, the items in order, the actions.
    struct Kind {
        int ladleFrame;
        std::vector<int> items;
        std::vector<std::string> actions;
    };
    // The drag-in values of a side (items and ladle alike).
    struct Side {
        engine::Point start;
        float slideFrom;
        engine::Point guide;
        double guideDeg;
        double touchDelay;
    };
    // The checked accessors: an unknown kind or menu reads as the first.
    static const Kind& kind(int k);
    // The menu's two dish kinds, left first.
    static std::array<int, 2> dishes(int menu);
    static const Side& side(bool left);
    // Where the food clips of a kind stand on the left (the right ones at x 315).
    static engine::Point foodAt(int kind, bool left);

    explicit RecipeK_15(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> plate;
    std::array<std::shared_ptr<engine::display::MovieClip>, KINDS> leftFood{}, rightFood{};
    std::array<std::shared_ptr<engine::display::MovieClip>, ITEMS> items{};
    std::shared_ptr<engine::display::MovieClip> ladleObj;
    std::shared_ptr<kit::DragInAction> addMat, ladle;

    bool isFirst() const { return _isFirst; }
    engine::display::MovieClip* curFood() const { return _curFood; }

  protected:
    void drawPlate() override;
    void startAct(const std::string& name) override;
    void nextAct() override;

  private:
    // The kind's actions, ladle frame, items and food clip; the right dish ends on "showBtn".
    void setOrder(int kind);
    void aim(kit::DragInAction& a);
    void grow();
    void pour();

    std::deque<int> _foodArr, _matArr;
    bool _isFirst = true;
    engine::display::MovieClip* _curFood = nullptr;
};

}  // namespace game::cook
