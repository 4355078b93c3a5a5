#pragma once

#include <array>
#include <memory>

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// Four parts with three cut lines of their own, cut in any order. Each cut pushes the parts on
// either side of its line MOVEMENT apart; the targets add up, so after three cuts the parts
// stand 15 and 5 px left and 5 and 15 px right of their start whatever the order.
class FixedLines : public CutIngredient {
  public:
    using Places = std::array<engine::Point, 4>;
    using LinePlaces = std::array<engine::Point, 3>;
    FixedLines(TexList t, Places parts, LinePlaces lines)
        : CutIngredient(std::move(t)), _parts(parts), _lines(lines) {}

    // For tests.
    float partTarget(int i) const { return _partX[static_cast<size_t>(i)]; }
    const engine::display::Image* cutLine(int i) const {
        return vLine[static_cast<size_t>(i)].get();
    }
    const engine::display::Image* part(int i) const { return vBody[static_cast<size_t>(i)].get(); }
    void addGuides(CutGuides& g) const override;

  protected:
    void drawScreen() override;
    void start() override;
    void touchHandler(const engine::display::Touch& t) override;
    void cut(int i);

  private:
    Places _parts;
    LinePlaces _lines;
    std::array<std::shared_ptr<engine::display::Image>, 4> vBody;
    std::array<std::shared_ptr<engine::display::Image>, 3> vLine;
    std::array<float, 4> _partX{};
    std::array<float, 3> _lineX{};
    std::array<bool, 3> _lineCut{};
};

}  // namespace game::cook::cut
