#pragma once

#include <memory>
#include <vector>

#include "engine/display/Sprite.h"
#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// The straight slicers: short downward strokes along an upright cut line, from the right end
// to the left. Each slice hides what lies right of the line, throws its pieces, walks the line
// left and fills one unit of the bar. The members differ only in their row of spec().
class StraightSlicer : public CutIngredient {
  public:
    struct Piece {
        int tex;
        float radius, x, y;
    };
    struct Spec {
        int slices;
        bool fixedLine;  // the line stands at lineX itself, not at the ingredient's x + lineX
        float lineX;
        bool defaultArrow;  // the arrow at showArrow's own place for a downward cut
        float arrowDx, arrowY;
        float step;
        int sound;
        // How a slice moves the window: its right edge to the line (CLIP_LINE), a body-sized
        // window left by the step (CLIP_STEP), or a body-sized one whose right edge goes to the
        // line (CLIP_BODY_LINE).
        int clip;
        // The pieces of slice n (from 1).
        std::vector<Piece> (*pieces)(int n);
        double delay = 0.3;     // from show to the line, the arrow and the listening
        bool armAtShow = true;  // false: the first slice needs a touch-down too
    };
    static constexpr int CLIP_LINE = 0, CLIP_STEP = 1, CLIP_BODY_LINE = 2;
    static constexpr float LINE_Y = 515;
    // The row of a member's type id; null for any other id.
    static const Spec* spec(int type);

    StraightSlicer(int type, TexList textures);
    // A variant with its own numbers.
    StraightSlicer(const Spec& spec, TexList textures);

    // For tests.
    const engine::display::Sprite* window() const { return mClip.get(); }
    float clipX() const;
    const Spec& row() const { return _spec; }

  protected:
    void drawScreen() override;
    void start() override;
    void touchHandler(const engine::display::Touch& t) override;
    void cut();

    const Spec& _spec;
    std::shared_ptr<engine::display::Sprite> mClip;
    std::shared_ptr<engine::display::Image> body;
};

}  // namespace game::cook::cut
