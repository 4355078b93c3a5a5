#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/render/TextureAtlas.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/DragOutAction.h"
#include "game/cook/kit/GasRangeStep.h"
#include "game/cook/kit/PaddleWorld.h"
#include "game/cook/kit/PhysicsRoastAction.h"
#include "game/cook/kit/PourAction.h"
#include "game/cook/kit/SprinkleAction.h"

namespace game::cook {
class ChangeObj;
}
namespace game::objects::cook {
class PhisicsWhisk;
}

namespace game::cook::kit {

// A frying pan with the physics pan: the range and flame; the pan "frypan0000" at (240,495)
// (drop target and take-out surface); the oil "frypanOil0000" of the shop's atlas at
// (240,500); the bubbling oil at (240,470); the roast pieces (the member's, untouchable, in
// `pieces`); the physics pan (through physicsMaker(), else the kitchen's physics pan with the
// frying-pan walls); the rim "frypanF0000" at (240,555) and the handle "frypanH0000" at
// (240,695); the turner "turner0000" (tools S) placed by its point (40,210); the steam. Its
// actions, in list order:
//  "fire"      optional, FireButtonAction (plain form);
//  "oil"       PourAction, the oil bottle at (335,330); each share is the oil's alpha; its (1)
//              starts the bubbling and the steam and loops SOUND_FRYPAN_OIL0;
//  "addMat"    DragInAction from (400,350) onto the pan (after a miss the guide shows at
//              (290,430)); a hit loops SOUND_FRYPAN_OIL1 and calls onPiecesIn (the member
//              puts its pieces into the physics pan, as a rule with addRoast);
//  "salt", "pepper" optional SprinkleActions (sprinkle());
//  "roastMat"  PhysicsRoastAction over the pieces in the pan; each tick browns every piece
//              that addRoast put in by 0.01;
//  "removeMat" DragOutAction with x < 100: a touch on the pan hides the pieces and shows the
//              cooked food at the finger, a failed release shows them again; out, it glides to
//              (70,350) over 0.2 s and fades over 0.4 s, stops the frying sound, empties the
//              physics pan (removePhysics) and the next action follows 0.6 s later.
// A member whose flame burns from the start calls flame->start() in drawContents().
class PanRoastStep : public GasRangeStep {
  public:
    using PhysicsMaker = std::function<std::shared_ptr<PaddleWorld>(PanRoastStep&)>;
    // Where the physics pan plugs in (tests); unset: the kitchen's physics pan.
    static PhysicsMaker& physicsMaker();

    std::shared_ptr<engine::display::Image> pan, oil, rim, handle, turner;
    std::vector<engine::display::DisplayObject*> pieces;
    std::shared_ptr<PaddleWorld> physics;
    // The kitchen's physics pan when no test double plugs in.
    std::shared_ptr<objects::cook::PhisicsWhisk> whisk;
    // The cooking pieces in the pan now (those addRoast put in).
    std::vector<std::shared_ptr<ChangeObj>> roasting;
    std::shared_ptr<PourAction> oilPour;
    std::shared_ptr<DragInAction> addMat;
    std::shared_ptr<PhysicsRoastAction> roastMat;
    std::shared_ptr<DragOutAction> removeMat;
    std::function<void()> onPiecesIn, onPanEmptied;

    std::shared_ptr<SprinkleAction> sprinkle(const std::string& name, KitTool::Maker maker,
                                             engine::Point place = {350, 400});
    // Puts every piece of `group` into the pan: started on its raw look, placed at (x, y) and
    // handed to the physics pan as a regular polygon of `corners` on the ellipse of the radii.
    void addRoast(const std::vector<std::shared_ptr<ChangeObj>>& group, int mass, double rx,
                  double ry, int corners, bool rotate = true, engine::Point at = {240, 490});
    // Empties the pan: the physics pan let go, every piece in it destroyed.
    void removePhysics();
    void showRoastMat(bool on);
    // The clip carried in (frame 0) and out (frame 1) by "addMat" and "removeMat".
    void dragItem(const std::shared_ptr<engine::display::MovieClip>& clip);
    // That clip made of the shop atlas frames of `prefix`, under the steam.
    std::shared_ptr<engine::display::MovieClip> dragClip(const std::string& prefix);
    // The oil bottle for "oil", with the straight arrow up over it (the bottle's own arrow
    // is not a guide of the screen).
    void pourOil();
    // A cooking piece of the shop's atlas: the clip of `prefix` with overlays, untouchable,
    // hidden, added to the step.
    std::shared_ptr<ChangeObj> roastPiece(const std::string& prefix,
                                          const std::vector<std::string>& overlays = {});

  protected:
    PanRoastStep(CookObj& cookObj, std::string name);
    void drawScene() override;
    void destroy() override;
    virtual std::shared_ptr<engine::render::TextureAtlas> shopAtlas();
    // The member's pieces (added to `pieces` and the step), the dragged item, hooks.
    virtual void drawContents() {}
    // The walls of the physics pan.
    virtual int wallKind() const;
    // Makes the physics pan (before drawContents, so pieces lie above it).
    void makePhysics(int kind);
};

}  // namespace game::cook::kit
