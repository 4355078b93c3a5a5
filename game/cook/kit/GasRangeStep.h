#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "game/cook/kit/FireButtonAction.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/LoopProp.h"
#include "game/cook/kit/PaddleWorld.h"
#include "game/cook/kit/PhysicsRoastAction.h"
#include "game/cook/kit/VesselLayers.h"

namespace game::cook {
class ChangeObj;
}
namespace game::objects::cook {
class PhisicsWhisk;
}

namespace game::cook::kit {

// What the kinds on the gas range share: the range "gasRange0000", its flame, the steam, the
// fire button "fireBtn0000" and its "fire" action (FireButtonAction, boiling form when the kind
// boils), the vessel's layer helpers, and the physics pan any vessel on it may hold (loose
// pieces pushed by a turner or ladle while roast ticks accrue). The kind draws its vessel
// between drawRange() and drawTop().
class GasRangeStep : public KitStep, public VesselLayers {
  public:
    // Where the range's pieces stand; the default is the common range.
    struct Range {
        engine::Point rangeAt{240, 560};
        std::string flameKind = "fireC";
        engine::Point flameAt{240, 565};
        std::string steamKind = "fog";
        engine::Point steamAt{230, 350};
        engine::Point fireAt{420, 400};
    };
    using PhysicsMaker = std::function<std::shared_ptr<PaddleWorld>(GasRangeStep&)>;
    // Where the cooking props plug in (flame "fireC", boils "boilPotW" / "boilPotY" /
    // "boilFrypanY", steam "fog"); unset or null: the cooking set's armature of the kind, or
    // where it has none, its LoopPicture of the tools atlas.
    static LoopProp::Maker& loopMaker();
    static std::shared_ptr<LoopProp> makeLoop(const std::string& kind);
    static std::shared_ptr<LoopProp> loopPicture(const std::string& kind);
    // Where the physics pan plugs in (tests); unset: the kitchen's physics pan.
    static PhysicsMaker& physicsMaker();

    std::shared_ptr<engine::display::Image> range;
    std::shared_ptr<LoopProp> flame, boil, steam;
    std::shared_ptr<engine::display::Button> fireBtn;
    std::shared_ptr<FireButtonAction> fire;
    // What drops into the water or oil splashes (null without hardware rendering).
    engine::anim::ParticleSystemPtr splashPs;

    std::shared_ptr<PaddleWorld> physics;
    // The kitchen's physics pan when no test double plugs in.
    std::shared_ptr<objects::cook::PhisicsWhisk> whisk;
    // The pieces the roast pushes besides those put in (the member's own).
    std::vector<engine::display::DisplayObject*> pieces;
    // The cooking pieces in the pan now (those addRoast put in).
    std::vector<std::shared_ptr<ChangeObj>> roasting;

    // A cooking piece of the shop's atlas: the clip of `prefix` with overlays, untouchable,
    // hidden, added to the step.
    std::shared_ptr<ChangeObj> roastPiece(const std::string& prefix,
                                          const std::vector<std::string>& overlays = {});
    // Puts every piece of `group` into the pan: started on its raw look, placed at `at` and
    // handed to the physics pan as a regular polygon of `corners` on the ellipse of the radii.
    void addRoast(const std::vector<std::shared_ptr<ChangeObj>>& group, int mass, double rx,
                  double ry, int corners, bool rotate = true, engine::Point at = {240, 490});
    // Empties the pan: the physics pan let go, every piece in it destroyed.
    void removePhysics();
    void showRoasting(bool on);
    // "roastMat" and its kin: the pieces in the pan pushed by `tool` (tools atlas S, placed by
    // `pivot`, shown at `place`); each tick browns every piece addRoast put in by 1/total.
    std::shared_ptr<PhysicsRoastAction> roast(const std::string& name, const std::string& tool,
                                              engine::Point pivot, engine::Point place,
                                              int total = 100);

    // The range may join the table's picture.
    void stillPieces(PieceList& fixed, CoverList& covered) const override;

  protected:
    GasRangeStep(CookObj& cookObj, std::string name);
    GasRangeStep(CookObj& cookObj, std::string name, Range look);
    // Range and flame (the ring "fireC", or the toaster's "fireQ").
    void drawRange(const std::string& flameKind = {});
    // A vessel's boiling surface of `kind` at (x, y).
    void drawBoil(const std::string& kind, float x, float y);
    // Steam and the fire button, above the vessel; registers "fire".
    void drawTop(bool boiling);
    // The splash particles ("ParticleConfigSplash", "eatPs0000"), emitting from `at`, just
    // under the fire button; idle until splash().
    void drawSplash(engine::Point at);
    // A 0.1 s burst of the splash and SOUND_WATER_IN.
    void splash();
    // Makes the physics pan with the walls of `kind` (before the pieces, so they lie above it).
    void makePhysics(int kind);
    void destroy() override;
    // The range and then `parts` of the vessel for the table's picture, the flame counted as
    // covered by `vessel` while it lies wholly inside the vessel's round outline, or by `front`
    // (drawn over it, never in the picture) while it lies wholly inside the front's box.
    void rangeStill(PieceList& fixed, CoverList& covered,
                    std::initializer_list<engine::display::DisplayObject*> parts,
                    engine::display::DisplayObject* vessel,
                    engine::display::DisplayObject* front = nullptr) const;

    Range _range;

  private:
    // The roast actions whose pieces follow the pan's.
    std::vector<PhysicsRoastAction*> _roasts;
};

}  // namespace game::cook::kit
