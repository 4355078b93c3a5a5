// The dough's and the walnut filling's bowl: what turns while it is stirred stays in the bowl.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/game/cook/pie/PieFixture.h"

namespace game::testing {

class PieLooksBowlTest : public PieFixture {
  protected:
    // Inside the bowl as it is drawn: above the front's top edge within the back's oval, below
    // it within the front, the near half of the rim (the lower half of an oval as wide as the
    // front's picture whose middle is the picture's top edge).
    static bool inBowl(engine::Point p, const engine::Rect& back, const engine::Rect& front) {
        auto sq = [](float v) { return v * v; };
        if (p.y <= front.top())
            return sq((p.x - (back.left() + back.width / 2)) / (back.width / 2)) +
                       sq((p.y - (back.top() + back.height / 2)) / (back.height / 2)) <=
                   1.0001f;
        return sq((p.x - (front.left() + front.width / 2)) / (front.width / 2)) +
                   sq((p.y - front.top()) / front.height) <=
               1.0001f;
    }
};

// Every layer of the contents is a square picture drawn within the disc it frames; turned any
// way with the contents, each point of that disc lies in the bowl, and at rest the disc reaches
// above the front, so the layer shows.
TEST_F(PieLooksBowlTest, TheStirredLayersStayInTheBowlHoweverFarTheyTurn) {
    struct Case {
        int menu;
        const char* step;
        const char* next;
        int layers;
    };
    for (const Case c : {Case{0, "L_1", "L_2", 6}, Case{1, "L_11", "L_6", 9}}) {
        SCOPED_TRACE(c.step);
        cookPie(c.menu, {c.step, c.next});
        auto& s = step<cook::kit::MixingBowlStep>(c.step);
        auto& contents = *s.contents;
        ASSERT_EQ(contents.numChildren(), c.layers);
        const auto back = s.bowlB->getBounds(nullptr);
        const auto front = s.bowlF->getBounds(nullptr);
        for (int i = 0; i < contents.numChildren(); ++i) {
            SCOPED_TRACE(i);
            auto& l = *contents.children()[static_cast<size_t>(i)];
            contents.setRotation(0);
            const auto still = l.getBounds(nullptr);
            EXPECT_FLOAT_EQ(still.width, still.height);
            const float r = still.width / 2;
            EXPECT_LT(still.top(), front.top());
            for (float turn = 0; turn < 6.3f; turn += 0.35f) {
                contents.setRotation(turn);
                const auto b = l.getBounds(nullptr);
                const float cx = b.left() + b.width / 2, cy = b.top() + b.height / 2;
                for (int k = 0; k < 32; ++k) {
                    const float a = static_cast<float>(k) * 6.2832f / 32;
                    const engine::Point p{cx + r * std::cos(a), cy + r * std::sin(a)};
                    EXPECT_TRUE(inBowl(p, back, front)) << turn << " at " << p.x << "," << p.y;
                }
            }
        }
        contents.setRotation(0);
        cook().disposeTemporarily();
        frames(1);
    }
}

}  // namespace game::testing
