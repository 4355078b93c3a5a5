#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/DragOutAction.h"
#include "game/cook/kit/GasRangeStep.h"
#include "game/cook/kit/PhysicsRoastAction.h"
#include "game/cook/kit/PourAction.h"
#include "game/cook/kit/SprinkleAction.h"
#include "game/objects/cook/PhisicsWhisk.h"

namespace game::cook::kit {

// A frying pan with the physics pan: the range and flame; the pan (drop target and take-out
// surface); the oil of the shop's atlas; the bubbling oil; the roast pieces (the member's,
// untouchable, in `pieces`, or put in with addRoast); the physics pan (through physicsMaker(),
// else the kitchen's physics pan with the look's walls); the rim and the handle; the turner
// placed by its point; the steam. Its actions, in list order:
//  "fire"      optional, FireButtonAction (plain form);
//  "oil"       PourAction, the oil bottle; each share is the oil's alpha; its (1) starts the
//              bubbling and the steam and loops SOUND_FRYPAN_OIL0;
//  "addMat"    DragInAction from (400,350) onto the pan (after a miss the guide shows at
//              (290,430)); a hit loops SOUND_FRYPAN_OIL1 and calls onPiecesIn (the member
//              puts its pieces into the physics pan, as a rule with addRoast);
//  "salt", "pepper" optional SprinkleActions (sprinkle());
//  "roastMat"  PhysicsRoastAction over the pieces in the pan (the look's total); each tick
//              browns every piece that addRoast put in by 1/total;
//  "removeMat" DragOutAction with x < 100: a touch on the pan hides the pieces and shows the
//              cooked food at the finger, a failed release shows them again; out, it glides to
//              (70,350) over 0.2 s and fades over 0.4 s, stops the frying sound, empties the
//              physics pan (removePhysics) and the next action follows 0.6 s later.
// A member whose flame burns from the start calls flame->start() in drawContents().
//
// The batch form states the whole step as data: `count` like pieces of one ingredient (a
// clip of the shop's atlas with its seasoning overlays, salt 0 and pepper 1), the body radii,
// the clip carried in and out, whether the flame burns from the start (no "fire") and
// whether the pieces are salted and peppered (the shakers at (400,400), each shake setting
// the overlay of every piece in the pan). Its list: ["fire"], "oil", "addMat", ["salt",
// "pepper"], "roastMat", "removeMat".
class PanRoastStep : public GasRangeStep {
  public:
    struct Batch {
        std::string piece;
        std::vector<std::string> overlays;
        int count = 0;
        double rx = 0, ry = 0;
        std::string item;
        bool burning = false;
        bool seasoned = false;
    };
    static constexpr int BATCH_MASS = 2, BATCH_CORNERS = 16;
    struct Look {
        Pic pan{"frypan0000", {240, 495}};
        Pic oil{"frypanOil0000", {240, 500}, Pic::Atlas::Shop};
        std::string boilKind = "boilFrypanY";
        engine::Point boilAt{240, 470};
        Pic rim{"frypanF0000", {240, 555}};
        Pic handle{"frypanH0000", {240, 695}};
        std::string turner = "turner0000";
        engine::Point turnerPivot{40, 210};
        engine::Point turnerAt{300, 420};
        engine::Point oilAt{335, 330};
        int wallKind = objects::cook::PhisicsWhisk::TOOL_FRYPAN;
        int roastTotal = 100;
        Range range{};
    };

    std::shared_ptr<engine::display::Image> pan, oil, rim, handle, turner;
    std::shared_ptr<PourAction> oilPour;
    std::shared_ptr<DragInAction> addMat;
    std::shared_ptr<PhysicsRoastAction> roastMat;
    std::shared_ptr<DragOutAction> removeMat;
    std::function<void()> onPiecesIn, onPanEmptied;
    // The batch form's pieces and the clip carried in and out.
    std::vector<std::shared_ptr<ChangeObj>> batch;
    std::shared_ptr<engine::display::MovieClip> batchItem;
    // The action list of a batch.
    static std::vector<std::string> batchActions(const Batch& b);

    std::shared_ptr<SprinkleAction> sprinkle(const std::string& name, KitTool::Maker maker,
                                             engine::Point place = {350, 400});
    void showRoastMat(bool on) { showRoasting(on); }
    // The clip carried in (frame 0) and out (frame 1) by "addMat" and "removeMat".
    void dragItem(const std::shared_ptr<engine::display::MovieClip>& clip);
    // That clip made of the shop atlas frames of `prefix`, under the steam.
    std::shared_ptr<engine::display::MovieClip> dragClip(const std::string& prefix);
    // The oil bottle for "oil", with the straight arrow up over it (the bottle's own arrow
    // is not a guide of the screen).
    void pourOil();

    // The range, the vessel and what never moves on it may join the table's picture.
    void stillPieces(PieceList& fixed, CoverList& covered) const override;

  protected:
    PanRoastStep(CookObj& cookObj, std::string name);
    PanRoastStep(CookObj& cookObj, std::string name, Look look);
    PanRoastStep(CookObj& cookObj, std::string name, Batch batch);
    void drawScene() override;
    // The member's pieces (added to `pieces` and the step), the dragged item, hooks.
    virtual void drawContents() {}

    Look _look;
    Batch _batch;

  private:
    void drawBatch();
    void armBatch();
};

}  // namespace game::cook::kit
