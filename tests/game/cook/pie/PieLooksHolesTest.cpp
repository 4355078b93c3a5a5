// The fork holes of the lined crust, as the crust step pricks them and the filling step shows
// them again: small pricks at the hole table's places, each clear of the others, in the tin.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "tests/game/cook/pie/PieFixture.h"

namespace game::testing {

class PieLooksHolesTest : public PieFixture {};

TEST_F(PieLooksHolesTest, TheForkHolesAreSmallPricksApartInsideTheTin) {
    // The hole table, typed here by hand: where the crust is pricked, in order.
    const std::array<engine::Point, 20> table{{
        {208, 439}, {292, 447}, {173, 466}, {244, 462}, {311, 476}, {135, 486}, {175, 515},
        {209, 494}, {268, 507}, {342, 520}, {124, 534}, {212, 538}, {286, 544}, {344, 556},
        {143, 564}, {219, 570}, {286, 584}, {170, 596}, {225, 614}, {290, 610},
    }};
    struct Case {
        int menu;
        const char* step;
        const char* next;
    };
    for (const Case c : {Case{0, "L_3", "L_4"}, Case{0, "L_6", "L_7"}, Case{1, "L_6", "L_8"}}) {
        SCOPED_TRACE(std::string(c.step) + " menu " + std::to_string(c.menu));
        cookPie(c.menu, {c.step, c.next});
        std::array<std::shared_ptr<engine::display::Image>, 20> holes{};
        engine::display::DisplayObject* tin = nullptr;
        if (std::string(c.step) == "L_3") {
            auto& s = step<cook::RecipeL_3>(c.step);
            holes = s.vWhole;
            tin = s.frameB.get();
        } else {
            auto& s = step<cook::RecipeL_6>(c.step);
            holes = s.vWhole;
            tin = s.frameB.get();
            for (const auto& h : holes) EXPECT_TRUE(h->visible());
        }
        const auto t = tin->getBounds(nullptr);
        const float tcx = t.left() + t.width / 2, tcy = t.top() + t.height / 2;
        for (size_t i = 0; i < holes.size(); ++i) {
            SCOPED_TRACE(i);
            const auto b = holes[i]->getBounds(nullptr);
            const float cx = b.left() + b.width / 2, cy = b.top() + b.height / 2;
            EXPECT_NEAR(cx, table[i].x, 0.5f);
            EXPECT_NEAR(cy, table[i].y, 0.5f);
            EXPECT_LE(b.width, t.width / 8);
            EXPECT_LE(b.height, t.height / 8);
            EXPECT_LE(std::pow((cx - tcx) / (t.width / 2), 2.f) +
                          std::pow((cy - tcy) / (t.height / 2), 2.f),
                      1.f);
            for (size_t j = 0; j < i; ++j) {
                const auto o = holes[j]->getBounds(nullptr);
                const bool apart = b.right() <= o.left() || o.right() <= b.left() ||
                                   b.bottom() <= o.top() || o.bottom() <= b.top();
                EXPECT_TRUE(apart) << "overlaps hole " << j;
            }
        }
        cook().disposeTemporarily();
        frames(1);
    }
}

}  // namespace game::testing
