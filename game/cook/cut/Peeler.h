#pragma once

#include <array>
#include <memory>

#include "engine/display/Quad.h"
#include "engine/display/RenderTexture.h"
#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// Peeled with a peeler before (or instead of) being cut. Every downward stroke of the peeler
// erases a 70 x 20 rectangle of the skin from a render texture over the flesh and marks the
// cells of an invisible 8 x 8 grid it overlaps; 60 touched cells end the peel, whatever skin
// is left then vanishes. Afterwards the ingredient is sliced, diced, or done.
class Peeler : public CutIngredient {
  public:
    static constexpr int CELLS = 64;
    static constexpr int PEEL_TOTAL = 60;
    static constexpr float ERASER_W = 70, ERASER_H = 20;
    enum class After { Slices, Dice, Done };
    struct Spec {
        int flesh, skin, piece, peeler, core;  // texture list indexes (-1: none)
        bool fleshClip;                        // the flesh is a clip shown at its second frame
        float pivotX, pivotY;                  // of the turning group, as shares of w x h
        bool cornerByX;                        // the window's corner at -pivot x (else -pivot y)
        bool lowerCells;                       // the cells cover only the lower 60 %
        float peelerX, peelerY;
        double listenDelay;
        float arrowX, arrowY;  // absolute, or relative to the resting place with arrowRel
        bool arrowRel;
        float threshold;
        bool clearEff;
        bool turn;
        After after;
        int slices;
        float lineDx, arrowDx, step;
        int sound;
        float pieceRadius, pieceX0, pieceDx, pieceY;
        bool cover;  // a cover to tap off first; no window and no turning group
    };
    Peeler(TexList t, Spec spec) : CutIngredient(std::move(t)), _spec(spec) {}

    // For tests.
    int touchedCells() const;
    bool touched(int i) const { return _touched[static_cast<size_t>(i)]; }
    bool peeling() const { return _type == DIR_PEEL; }
    const engine::display::Image* peelerImage() const { return peeler.get(); }
    engine::Rect cellRect(int i) const { return _cells[static_cast<size_t>(i)]; }
    const engine::display::Image* canvasImage() const { return canvas.get(); }
    const engine::display::DisplayObject* group() const { return container.get(); }
    void addGuides(CutGuides& g) const override;

  protected:
    void drawScreen() override;
    void start() override;
    void touchHandler(const engine::display::Touch& t) override;

  private:
    void showTool(float x, float y);
    void openPeel();
    void peel(engine::Point p);
    void rotate();
    void startKnife();
    void cut();
    void coverTap();

    Spec _spec;
    std::shared_ptr<engine::display::Sprite> mClip, container;
    std::shared_ptr<engine::display::Image> flesh, canvas, peeler, skin, cover;
    std::shared_ptr<engine::display::MovieClip> fleshClip, cLine;
    std::shared_ptr<engine::display::RenderTexture> renderT;
    std::shared_ptr<engine::display::Quad> eraser;
    std::array<engine::Rect, CELLS> _cells{};
    std::array<bool, CELLS> _touched{};
    engine::Rect _window{};
    int _step = 0;
    bool _peeled = false;
    bool _stamped = false;
    bool _taken = false;  // the peeler has been touched since it came in
    int _lengthwise = 0;
    bool _crossing = false;
};

}  // namespace game::cook::cut
