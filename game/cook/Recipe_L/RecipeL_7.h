#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/Geom.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/Touch.h"
#include "game/cook/kit/GestureHint.h"
#include "game/cook/kit/KitAction.h"
#include "game/cook/kit/KitStep.h"

namespace game::cook {

// The top crust cut on the board by menu: nine lattice strips cut off one by one (apple), six
// slits round the top (cherry on a wide ring, meat on a narrow one) or a pumpkin face of three
// taps and a mouth cut.
class RecipeL_7 : public kit::KitStep {
  public:
    static constexpr int STRIPS = 9, SLITS = 6, FACE = 4;
    static constexpr float STRIP_STEP = 32;
    static constexpr float CUT_MOVE = 5;  // px in one event, down for a strip, right for a mouth
    struct Row {
        float x, y, deg;
    };
    static const std::array<engine::Point, STRIPS>& stripTable();
    static const std::array<engine::Point, FACE>& faceTable();
    static const std::array<Row, SLITS>& linePos();
    static const std::array<Row, SLITS>& linePos2();
    // The form of the cut of a menu: strips, slits, face, or none (menus without L_7).
    enum class Form { Strips, Slits, Face, None };
    static Form form(int menu);

    explicit RecipeL_7(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> board, crust, cutLine, cutLineS, cutLineR;
    std::shared_ptr<engine::display::Sprite> crustGroup, crustClip;
    std::array<std::shared_ptr<engine::display::Image>, STRIPS> pieces;
    std::array<std::shared_ptr<engine::display::Image>, FACE> faces;
    std::array<std::shared_ptr<engine::display::Image>, SLITS> slits, slits2;
    std::shared_ptr<engine::display::MovieClip> cutAni;
    int idx() const { return _idx; }
    bool cutFlag() const { return _cutFlag; }
    // The left edge of the crust's window (0 whole, -32 a strip off, -1000 gone).
    float windowLeft() const { return _windowLeft; }

    // "cut": the board's touches by the menu's form; publishes the stroke a cut needs.
    class Cut : public kit::KitAction, public kit::Hinted {
      public:
        explicit Cut(RecipeL_7& step) : _step(step) {}
        void start(kit::KitStep& step) override;
        void stop() override;
        std::optional<kit::GestureHint> hint() const override;

      private:
        RecipeL_7& _step;
    };

  protected:
    void drawScene() override;
    void destroy() override;

  private:
    friend class Cut;
    void startCut();
    void stopCut();
    void onTouch(const engine::display::Touch& t);
    void cutStrip();
    void cutSlit();
    void addFace();
    void cutMouth();
    void finish();
    void showCutAni(float x, float y, float deg);
    void squash();
    void knifeSound();
    void setWindow(float left);
    const std::array<Row, SLITS>& rows() const;
    // `p` (stage) lies within `o`'s own rectangle, turned with it.
    static bool withinTurned(const engine::display::DisplayObject& o, engine::Point p);

    int _menu = 0;
    int _idx = 0;
    bool _cutFlag = false;
    bool _cutting = false;
    float _windowLeft = 0;
};

}  // namespace game::cook
