#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/RenderTexture.h"
#include "engine/render/NullRenderer.h"
#include "game/cook/RecipeStep.h"

namespace engine::display {
class DisplayObjectContainer;
class Image;
}  // namespace engine::display

namespace game::cook {

class CookObj;

// While a step waits, the table and the step's furniture on it that keeps still are one opaque
// picture in the table's place: drawn once into a render texture, the pieces left out of
// drawing (still there, still touchable). Each frame, before the picture is drawn, it checks
// that its pieces would draw exactly what it holds and that nothing drawn between them has come
// over them; otherwise the pieces are drawn live again in that same frame, and a new picture is
// made once they have kept still for STEADY_FRAMES.
//
// Which pieces may join is the step's to say (RecipeStep::stillPieces), with any piece wholly
// hidden under one of them (left out while that one is in the picture) or under an opaque piece
// drawn live over it (left out while the picture shows). A piece joins only when everything
// drawn between the table and it lies clear of it.
class TableStill {
  public:
    static constexpr int STEADY_FRAMES = 60;

    explicit TableStill(CookObj& cook);
    ~TableStill();
    TableStill(const TableStill&) = delete;
    TableStill& operator=(const TableStill&) = delete;

    // After each frame is drawn: drops a picture found stale, or makes one when the pieces have
    // kept still long enough.
    void tick();
    // The pieces drawn live again and the picture gone (a step change, the tear-down).
    void showLive();
    // Off: never a picture (on by default).
    void setEnabled(bool on);

    // A picture is shown and holds the pieces as they are.
    bool shown() const;
    // The picture shown, null when none (tests).
    const engine::display::Image* picture() const;
    // The pieces the picture holds, the table first (tests).
    std::vector<engine::display::DisplayObject*> held() const;

    // The picture's check, made while the frame is drawn: false when it must not show, the
    // pieces then already drawn live again.
    bool checkInFrame();

  private:
    struct Held {
        engine::display::DisplayObject* obj = nullptr;
        engine::core::LifeToken life;
    };
    // Finds the pieces that may join now (into _join, _hide); false when none beside the table.
    bool collect();
    // What the pieces of _join draw, into _rec.
    void record();
    bool sameAsRecorded(const std::vector<engine::render::NullRenderer::Op>& ops) const;
    bool sameJoin(const std::vector<Held>& held) const;
    void walk(engine::display::DisplayObjectContainer& c, int from);
    void visit(engine::display::DisplayObject& o);
    void make();
    void unflag();

    CookObj& _cook;
    bool _enabled = true;
    int _steady = 0;
    bool _stale = false;
    bool _plainPath = true;
    size_t _seen = 0;  // pieces of _fixed met by the walk
    std::shared_ptr<engine::display::DisplayObject> _picture;
    std::unique_ptr<engine::display::RenderTexture> _target;

    // Reused from frame to frame.
    RecipeStep::PieceList _fixed;
    RecipeStep::CoverList _covered;
    std::vector<engine::display::DisplayObject*> _join, _hide;
    std::vector<engine::Rect> _liveBoxes;
    engine::render::NullRenderer _rec;
    std::vector<engine::render::NullRenderer::Op> _last, _shownOps;
    std::vector<Held> _lastJoin, _shownJoin, _shownHide;
};

}  // namespace game::cook
