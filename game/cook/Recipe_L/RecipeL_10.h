#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geom.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/PropToolAction.h"
#include "game/cook/kit/SprinkleAction.h"
#include "game/cook/kit/SwipeAction.h"

namespace game::cook {

// The baked pie finished by menu (sugar through the sieve, a star dragged on, or cheese grated
// and parsley shaken over it) and cut across with four knife strokes.
class RecipeL_10 : public kit::KitStep {
  public:
    static constexpr int MENUS = 6;
    static constexpr int STROKES = 4;
    // The menu's actions; "cut" stands for the four strokes. Out of range: none.
    static std::vector<std::string> actions(int menu);
    // One knife stroke: the move that counts, the cut line's turn and place, the arrow's place
    // and turn, where the knife starts (turned, mirrored) and how far it slides, the mark's turn
    // and place. Degrees clockwise.
    struct Stroke {
        kit::SwipeAction::Dir dir;
        double lineDeg;
        engine::Point lineAt;
        engine::Point arrowAt;
        double arrowDeg;
        engine::Point knifeAt;
        double knifeDeg;
        bool mirrored;
        engine::Point slide;
        double markDeg;
        engine::Point markAt;
    };
    static const std::array<Stroke, STROKES>& strokeTable();

    explicit RecipeL_10(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> board, sugar, star, cheese, parsley, cutLine, knife,
        arrow;
    std::shared_ptr<engine::display::MovieClip> pie, starItem;
    std::array<std::shared_ptr<engine::display::Image>, STROKES> marks;
    std::array<std::shared_ptr<kit::SwipeAction>, STROKES> cuts;
    int idx() const { return _idx; }

  protected:
    void drawScene() override;
    void startAct(const std::string& name) override;

  private:
    void showGuide(int stroke);
    void cut(int stroke);
    int _idx = 0;
    std::shared_ptr<kit::ToolAction> _grater;
};

}  // namespace game::cook
