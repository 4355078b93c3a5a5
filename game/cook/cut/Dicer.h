#pragma once

#include <memory>
#include <vector>

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// Dicing: lengthwise cuts that only leave marks (one frame of the mark clip each), a quarter
// turn when the marks show their last frame, then cross cuts that take off what lies right of
// the line and throw cubes. Taps may come first (the onion's skin, the mango's peel).
class Dicer : public CutIngredient {
  public:
    struct Spec {
        int total;
        int taps;
        float lenLineDx, lenArrowDx, lenStep;
        float crossLineDx, crossArrowDx, crossStep;
        int sound;
        int cubes, cubeTex;
        float cubeRadius;
        float (*cubeX)(int n);
        bool armAtShow;
        float windowLeftExtra;  // the window's left edge at show: -pivot y less this
    };
    Dicer(TexList t, Spec spec) : CutIngredient(std::move(t)), _spec(spec) {}
    float turn() const { return bodySp->rotation(); }
    const engine::display::MovieClip* marks() const { return cLine.get(); }
    float clipX() const { return mClip->clipRect()->x; }

  protected:
    void drawScreen() override;
    void start() override;
    void touchHandler(const engine::display::Touch& t) override;
    // The turning group's pictures; the pivot follows.
    virtual void drawBody() = 0;
    virtual engine::Point pivotOf() const = 0;
    virtual void resetBody() {}
    virtual void onTap(int n) { (void)n; }
    void cut();
    void arm(float lineDx, float arrowDx);

    Spec _spec;
    std::shared_ptr<engine::display::Sprite> mClip, bodySp;
    std::shared_ptr<engine::display::MovieClip> cLine;
    float _p = 0;
    int _lengthwise = 0;
    bool _crossing = false;
    bool _firstCross = false;
};

}  // namespace game::cook::cut
