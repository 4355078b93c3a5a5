#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/DisplayObject.h"
#include "game/cook/kit/GraterTool.h"
#include "game/cook/kit/KitTool.h"

namespace game::cook::kit {

// How a bottle or jug starts (LiquidObj::init); unset values are the kind's own.
struct LiquidSetting {
    bool splash = true;
    std::optional<std::array<float, 4>> tint;
    double lifespan = -1;
    std::optional<double> delay;
    std::string sound;
    float scale = 1;  // a scaled tool needs that much more travel
};

// How a bowl, pot or can of the shop's cook atlas starts (LiquidBowlObj).
struct BowlSetting {
    std::array<float, 4> color{1, 1, 1, 1};
    int container = 0;  // LiquidBowlObj::C_BOWL, ...
    std::string containerName, matName;
    double delay = 0;
    std::string sound;  // empty: SOUND_DOUGH_MIX_HIGH
    double lifespan = -1;
    int matFrame = 0;
    bool autoPour = false;
    float scale = 1;  // a scaled bowl needs that much more travel
};

// The kitchen's tools and props as the kit's actions take them (KitTool makers), so a step
// scene states which tool it hands the work to without wiring its class. Every tool reaches
// the action on the KitTool contract, its own codes mapped by its maker:
//   pourers, shakers, sauces, the kettle    (0, n / total) per unit, (1) when done
//   the grater                              its (2, n / 200) as (0, n / 200), its (3) as (1)
//   the sieve                               () at the start of the shake as (0, 0), (1) 3 s on
//   the butter                              () at "appear" as (0, 0), then (1)
//   the chocolate pot, the paste jar and    their one report when done as (0, 1) and (1) in
//   the lemon                               the same frame
// The hand-held tools come with the controller's guide over them: the straight arrow up a
// pourer, the double arrow over a shaker, a sauce or a sieve, the straight arrow down the
// butter, the double arrow upright on the grater's block, the drag hand on the grater; the
// lemon and the jar show the controller's tap and drag hands themselves.
class KitParts {
  public:
    using Rgba = std::array<float, 4>;
    // The oil bottle (OilObj of that type).
    static KitTool::Maker oil(int type = 0);
    // A seasoning shaker of the kind (PowderSObj::SALT, PEPPER, ...).
    static KitTool::Maker shaker(int kind);
    // A squeeze tube, bottle, pot or vinegar bottle of the tools atlas frames `picture`,
    // started with its colour and body frame.
    static KitTool::Maker sauce(int type, const std::string& picture, Rgba color, int frame = 0);
    // The egg knocked and broken; its start variant is the drop position. It shows its own
    // guides, where they stand for an egg at (430,350) or, with `guidesFollow`, moved along
    // with an egg placed elsewhere (so they stay over it).
    static KitTool::Maker egg(bool guidesFollow = false);

    using Liquid = LiquidSetting;
    // A bottle, jug or bowl of the kind (LiquidObj::WATER, MILK, ...), drawn from `picture`
    // (empty: the kind id).
    static KitTool::Maker liquid(const std::string& type, const std::string& picture = "",
                                 Liquid how = {});
    // A bag of powder of the tools atlas frame `picture` + "0000" (PowderObj::POWDER, ...).
    static KitTool::Maker powder(const std::string& picture, int kind = 0);
    // A bowl, pot or can of the shop's cook atlas (LiquidBowlObj).
    using Bowl = BowlSetting;
    static KitTool::Maker liquidBowl(Bowl bowl);
    // The kettle, pouring its liquid frame in the tint.
    static KitTool::Maker kettle(int liquidFrame = 0, std::optional<Rgba> tint = std::nullopt,
                                 bool splash = false, bool effect = true);
    // The chocolate pot of the variant (0, 1).
    static KitTool::Maker choco(int type = 0);
    // The grater with the block of the kind (GraterObj::CHEESE, ...), dragged onto the food.
    static KitTool::Maker grater(const std::string& kind, GraterTool::Drag drag);
    // The sieve of the shop's powder frame.
    static KitTool::Maker sieve(int powderFrame = 0);
    // The pepper-paste jar and its spoon.
    static KitTool::Maker gochujang();
    // The lemon squeezed with one tap.
    static KitTool::Maker lemon();
    // The block of butter sliced with one stroke down.
    static KitTool::Maker butter();
};

}  // namespace game::cook::kit
