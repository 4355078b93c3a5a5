#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geom.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/render/TextureAtlas.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/EggCrackAction.h"
#include "game/cook/kit/KitTool.h"
#include "game/cook/kit/PourAction.h"
#include "game/cook/kit/SprinkleAction.h"
#include "game/cook/kit/StirAction.h"

namespace game::cook::kit {

class KitStep;

// What every vessel kind does with the ingredients it collects: hidden layers in a contents
// sprite, and the actions that show them with the kinds' rules:
//  dragIn    a hit drops the layer in from 50 px above over 0.2 s (back-out);
//  pour      each share (0, r) grows the layer: shown at scale 0 first, then its alpha (Alpha)
//            or a 0.2 s tween to scale r (Scale);
//  sprinkle  the same with Scale;
//  egg       EggCrackAction, each report shows the next egg layer;
//  stir      StirAction over the drop target, the tool over the vessel's front; each tick
//            shows the mixed layer at alpha k/total and takes the base layer to 1 - k/total.
// With raiseOnShow a layer goes to the top of its holder when it first shows, so the layers
// stack in the order the player added them.
class VesselLayers {
  public:
    enum class Growth { Alpha, Scale };
    // The layers' holder, the drag-ins' target and stirring area, the vessel's front.
    std::shared_ptr<engine::display::Sprite> contents;
    engine::display::DisplayObject* dropTarget = nullptr;
    engine::display::DisplayObject* vesselFront = nullptr;
    bool raiseOnShow = false;

    // A hidden layer of the contents (or of `parent`).
    std::shared_ptr<engine::display::Image> layer(
        const std::shared_ptr<engine::render::TextureAtlas>& atlas, const std::string& frame,
        float x = 0, float y = 0, engine::display::DisplayObjectContainer* parent = nullptr);
    std::shared_ptr<DragInAction> dragIn(const std::string& name,
                                         std::shared_ptr<engine::display::DisplayObject> item,
                                         engine::Point from, engine::display::DisplayObject* l);
    std::shared_ptr<PourAction> pour(const std::string& name, KitTool::Maker maker,
                                     engine::Point place, engine::display::DisplayObject* l,
                                     Growth g = Growth::Scale);
    std::shared_ptr<SprinkleAction> sprinkle(const std::string& name, KitTool::Maker maker,
                                             engine::Point place,
                                             engine::display::DisplayObject* l = nullptr);
    std::shared_ptr<EggCrackAction> egg(const std::string& name, KitTool::Maker maker, int total,
                                        std::vector<engine::display::DisplayObject*> eggLayers);
    // `tool` is a picture of the tools atlas S ("whisk0000", "paddle0000") placed by `pivot`.
    std::shared_ptr<StirAction> stir(const std::string& name, const std::string& tool,
                                     engine::Point pivot, engine::Point place, int total,
                                     StirAction::Form form, engine::Point guide,
                                     engine::display::DisplayObject* mixed = nullptr,
                                     engine::display::DisplayObject* base = nullptr);
    // Shows a layer; true when it was hidden (raised to the top with raiseOnShow).
    bool show(engine::display::DisplayObject& l);
    // Grows a layer to share r.
    void grow(engine::display::DisplayObject& l, double r, Growth g);

  protected:
    explicit VesselLayers(KitStep& step) : _step(step) {}
    ~VesselLayers() = default;

  private:
    KitStep& _step;
};

}  // namespace game::cook::kit
