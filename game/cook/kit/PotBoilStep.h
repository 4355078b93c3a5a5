#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/cook/kit/AutoCookAction.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/DragOutAction.h"
#include "game/cook/kit/GasRangeStep.h"

namespace game::cook::kit {

// A pot of water on the gas range: the range and flame, the pot's back picture (the drop and
// touch target), a contents sprite, the front, an optional lid (hidden), the boiling water, the
// steam, the fire button and a splash. Actions it offers, besides the layer helpers (pour() for
// the water jug and other pours): "fire" (boiling form), dropIn() (a DragInAction whose hit
// drops the item into the water with a 0.1 s splash and SOUND_WATER_IN, and whose miss glides
// the item 14 px right of its start over 0.1 s, the guide again 0.1 s later), boilAuto() or a
// stir, and takeOut() (a DragOutAction with x < 100 and 200 <= y <= 550 that glides the food
// to (70,354) over 0.2 s and fades it from 0.2 s; a miss drops it back with a splash and
// SOUND_WATER_IN and the guide again 0.1 s later).
class PotBoilStep : public GasRangeStep {
  public:
    static constexpr float LIFT_GUIDE_X = 230;
    struct Look {
        Pic back{"potB0000", {240, 470}};
        Pic front{"potF0000", {240, 540}};
        Pic lid{};
        std::string boilKind = "boilPotW";
        engine::Point boilAt{240, 440};
        engine::Point contentsAt{240, 450};
        engine::Point splashAt{240, 450};
        // The water boils once the burner is lit ("fire" of the boiling form).
        bool boiling = true;
        // The boiling surface over the contents instead of under them.
        bool boilOver = false;
        // The automatic boil's ticks.
        int boilTotal = 100;
        Range range{};
    };
    std::shared_ptr<engine::display::Image> potB, potF, lid;

    // The range, the vessel and what never moves on it may join the table's picture.
    void stillPieces(PieceList& fixed, CoverList& covered) const override;

    // `inPot` is what the item becomes in the water; without the splash only SOUND_WATER_IN
    // sounds.
    std::shared_ptr<DragInAction> dropIn(const std::string& name,
                                         std::shared_ptr<engine::display::DisplayObject> item,
                                         engine::Point from, engine::display::DisplayObject* inPot,
                                         bool withSplash = true);
    std::shared_ptr<AutoCookAction> boilAuto(const std::string& name);
    // The pot filled from a jug: each share r shows `water` at scale 0.5 + 0.5 r, 100 (1 - r) px
    // below its place, so it grows and rises as the pot fills; the end starts the boil and
    // the steam with the loop SOUND_POT_BOIL (999 plays), and the next action follows 1 s later.
    std::shared_ptr<PourAction> fillWater(const std::string& name, KitTool::Maker maker,
                                          engine::Point place,
                                          engine::display::DisplayObject& water);
    // Salt shaken into the water: the pile grows with the shakes and, at the end, spreads to
    // scale 1.5 and fades over 2 s as it dissolves.
    std::shared_ptr<SprinkleAction> dissolve(const std::string& name, KitTool::Maker maker,
                                             engine::Point place,
                                             engine::display::DisplayObject& pile);
    std::shared_ptr<DragOutAction> takeOut(const std::string& name,
                                           std::shared_ptr<engine::display::DisplayObject> item,
                                           engine::display::DisplayObject* inPot);
    // The food carried in on frame 0 and lifted out on frame 1: a clip of the shop's frames of
    // `prefix`, hidden; a release of the finger over the pot drops it in.
    std::shared_ptr<engine::display::MovieClip> carried(const std::string& prefix);
    std::shared_ptr<DragInAction> dropClip(const std::string& name,
                                           const std::shared_ptr<engine::display::MovieClip>& clip,
                                           engine::Point from, bool withSplash = true);
    std::shared_ptr<DragOutAction> liftClip(const std::string& name,
                                            const std::shared_ptr<engine::display::MovieClip>& clip,
                                            engine::display::DisplayObject* inPot);

  protected:
    PotBoilStep(CookObj& cookObj, std::string name);
    PotBoilStep(CookObj& cookObj, std::string name, Look look);
    void drawScene() override;
    // The member's layers (in `contents`) and tools; then its actions.
    virtual void drawContents() {}

    Look _look;
};

}  // namespace game::cook::kit
