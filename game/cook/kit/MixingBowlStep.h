#pragma once

#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/EggCrackAction.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/PourAction.h"
#include "game/cook/kit/SprinkleAction.h"
#include "game/cook/kit/StirAction.h"

namespace game::cook::kit {

// A mixing bowl: the back "bowlB0000" (tools R) centred at (240,500), whose rectangle is the
// drop target of the drag-ins and the area where stirring counts; a contents sprite (at
// `contentsPlace`) of hidden ingredient layers; the front "bowlF0000" at (240,582). The member
// adds its layers in drawLayers() and its tools and actions in drawTools(); the helpers make
// the kind's actions with the kind's rules:
//  dragIn    a hit drops the layer in from 50 px above over 0.2 s (back-out);
//  pour      each share (0, r) grows the layer: shown at scale 0 first, then its alpha (Alpha)
//            or a 0.2 s tween to scale r (Scale);
//  sprinkle  the same with Scale;
//  egg       EggCrackAction, each report shows the next egg layer;
//  stir      StirAction over the bowl; each tick shows the mixed layer at alpha k/total and
//            takes the base layer to 1 - k/total.
class MixingBowlStep : public KitStep {
  public:
    enum class Growth { Alpha, Scale };
    std::shared_ptr<engine::display::Image> bowlB, bowlF;
    std::shared_ptr<engine::display::Sprite> contents;

    // A hidden layer of the contents.
    std::shared_ptr<engine::display::Image> layer(
        const std::shared_ptr<engine::render::TextureAtlas>& atlas, const std::string& frame,
        float x = 0, float y = 0);
    std::shared_ptr<DragInAction> dragIn(const std::string& name,
                                         std::shared_ptr<engine::display::DisplayObject> item,
                                         engine::Point from, engine::display::DisplayObject* l);
    std::shared_ptr<PourAction> pour(const std::string& name, KitTool::Maker maker,
                                     engine::Point place, engine::display::DisplayObject* l,
                                     Growth g = Growth::Scale);
    std::shared_ptr<SprinkleAction> sprinkle(const std::string& name, KitTool::Maker maker,
                                             engine::Point place,
                                             engine::display::DisplayObject* l);
    std::shared_ptr<EggCrackAction> egg(const std::string& name, KitTool::Maker maker, int total,
                                        std::vector<engine::display::DisplayObject*> eggLayers);
    // `tool` is a picture of the tools atlas S ("whisk0000", "paddle0000") placed by `pivot`.
    std::shared_ptr<StirAction> stir(const std::string& name, const std::string& tool,
                                     engine::Point pivot, engine::Point place, int total,
                                     StirAction::Form form, engine::Point guide,
                                     engine::display::DisplayObject* mixed = nullptr,
                                     engine::display::DisplayObject* base = nullptr);
    // Grows a layer to share r.
    static void grow(engine::display::DisplayObject& l, double r, Growth g);

  protected:
    MixingBowlStep(CookObj& cookObj, std::string name, engine::Point contentsPlace = {240, 520});
    void drawScene() override;
    virtual void drawLayers() {}
    virtual void drawTools() {}

    engine::Point _contentsPlace;
};

}  // namespace game::cook::kit
