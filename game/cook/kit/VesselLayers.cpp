/*
 * Makes a vessel's hidden ingredient layers and wires the step's actions to reveal them. The
 * factory methods add an action to the step, fill in its settings and attach callbacks that lead
 * to show() or grow() as the action reports. Those callbacks keep `this` and raw layer pointers,
 * so both must outlive the reports. `contents` and `dropTarget` are read at the moment of the
 * call, so set them before making the layers and actions that use them.
 */
#include "game/cook/kit/VesselLayers.h"

#include "engine/core/Juggler.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/kit/KitStep.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

namespace props = engine::display::props;
using engine::display::DisplayObject;

std::shared_ptr<engine::display::Image> VesselLayers::layer(
    const std::shared_ptr<engine::render::TextureAtlas>& atlas, const std::string& frame, float x,
    float y, engine::display::DisplayObjectContainer* parent) {
    auto l = _step.picture(atlas, frame, x, y, parent ? parent : contents.get());
    l->setVisible(false);
    return l;
}

bool VesselLayers::show(DisplayObject& l) {
    // A layer already on show keeps its place in the stack, and the false result tells grow() not
    // to reset its scale.
    if (l.visible()) return false;
    l.setVisible(true);
    if (raiseOnShow)
        if (auto* p = l.parent()) p->setChildIndex(&l, p->numChildren() - 1);
    return true;
}

void VesselLayers::grow(DisplayObject& l, double r, Growth g) {
    // show() stands first in the condition because it has to run for Alpha too; with the growth
    // tested first, an Alpha layer would stay hidden.
    if (show(l) && g == Growth::Scale) l.setScale(0);
    if (g == Growth::Alpha) {
        l.setAlpha(static_cast<float>(r));
        return;
    }
    // Drops a tween still running, so the next starts from the scale reached: if 0.6 arrives 0.1 s
    // after 0.3, the layer turns toward 0.6 midway instead of being pulled by two tweens.
    engine::core::Juggler::main().removeTweens(&l);
    engine::display::tween(engine::core::Juggler::main(), l, 0.2)
        .to(props::scale(l), static_cast<float>(r));
}

std::shared_ptr<DragInAction> VesselLayers::dragIn(const std::string& name,
                                                   std::shared_ptr<DisplayObject> item,
                                                   engine::Point from, DisplayObject* l) {
    auto a = _step.add<DragInAction>(name);
    a->item = std::move(item);
    a->from = from;
    a->target = dropTarget;
    a->onHit = [this, l] {
        // A drag-in without a layer is allowed: the hit then shows nothing.
        if (!l) return;
        show(*l);
        KitStep::dropIn(*l, 50, 0.2);
    };
    return a;
}

std::shared_ptr<PourAction> VesselLayers::pour(const std::string& name, KitTool::Maker maker,
                                               engine::Point place, DisplayObject* l, Growth g) {
    auto a = _step.add<PourAction>(name);
    a->maker = std::move(maker);
    a->place = place;
    if (l) a->onValue = [this, l, g](double r) { grow(*l, r, g); };
    return a;
}

std::shared_ptr<SprinkleAction> VesselLayers::sprinkle(const std::string& name,
                                                       KitTool::Maker maker, engine::Point place,
                                                       DisplayObject* l) {
    auto a = _step.add<SprinkleAction>(name);
    a->maker = std::move(maker);
    a->place = place;
    if (l) a->onValue = [this, l](double r) { grow(*l, r, Growth::Scale); };
    return a;
}

std::shared_ptr<EggCrackAction> VesselLayers::egg(const std::string& name, KitTool::Maker maker,
                                                  int total,
                                                  std::vector<DisplayObject*> eggLayers) {
    auto a = _step.add<EggCrackAction>(name);
    a->reset();
    a->maker = std::move(maker);
    a->total = total;
    a->onEgg = [this, eggLayers](int i) {
        // Indexes past the list and null entries are skipped, so `total` may exceed the layers:
        // with 3 eggs and 2 layers, report 2 shows nothing new.
        if (i >= 0 && i < static_cast<int>(eggLayers.size()) && eggLayers[i]) show(*eggLayers[i]);
    };
    return a;
}

std::shared_ptr<StirAction> VesselLayers::stir(const std::string& name, const std::string& tool,
                                               engine::Point pivot, engine::Point place, int total,
                                               StirAction::Form form, engine::Point guide,
                                               DisplayObject* mixed, DisplayObject* base) {
    auto pic = _step.picture(Assets::getAtlasToolS(), tool, place.x, place.y);
    // The tool works from above: over the vessel's front rim, its tip (the pivot) in the bowl.
    if (vesselFront && vesselFront->parent() == &_step &&
        _step.getChildIndex(pic.get()) < _step.getChildIndex(vesselFront))
        _step.setChildIndex(pic.get(), _step.getChildIndex(vesselFront));
    pic->setPivot(pivot.x, pivot.y);
    pic->setVisible(false);
    auto a = _step.add<StirAction>(name);
    a->tool = pic;
    a->place = place;
    a->area = dropTarget;
    a->total = total;
    a->form = form;
    a->guide = guide;
    a->sound = manager::SOUND_DOUGH_MIX_LOW;
    // Only the Directional form is given the contents sprite; other forms get null.
    a->contents = form == StirAction::Form::Directional ? contents.get() : nullptr;
    a->onTick = [this, mixed, base, total](int k, int) {
        // With total 4, tick 1 sets mixed to 0.25 and base to 0.75, and tick 4 ends at 1 and 0.
        // The base layer is only faded, not shown, so it has to be visible already.
        if (mixed) {
            show(*mixed);
            mixed->setAlpha(static_cast<float>(k) / static_cast<float>(total));
        }
        if (base) base->setAlpha(1.f - static_cast<float>(k) / static_cast<float>(total));
    };
    return a;
}

}  // namespace game::cook::kit
