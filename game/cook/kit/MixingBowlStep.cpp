#include "game/cook/kit/MixingBowlStep.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

namespace props = engine::display::props;
using engine::display::DisplayObject;

MixingBowlStep::MixingBowlStep(CookObj& cookObj, std::string name, engine::Point contentsPlace)
    : KitStep(cookObj, std::move(name)), _contentsPlace(contentsPlace) {}

void MixingBowlStep::drawScene() {
    auto atlas = Assets::getAtlasToolR();
    bowlB = picture(atlas, "bowlB0000", 240, 500);
    contents = addChild(std::make_shared<engine::display::Sprite>());
    contents->setPosition(_contentsPlace.x, _contentsPlace.y);
    contents->setTouchable(false);
    drawLayers();
    bowlF = picture(atlas, "bowlF0000", 240, 582);
    drawTools();
}

std::shared_ptr<engine::display::Image> MixingBowlStep::layer(
    const std::shared_ptr<engine::render::TextureAtlas>& atlas, const std::string& frame, float x,
    float y) {
    auto l = picture(atlas, frame, x, y, contents.get());
    l->setVisible(false);
    return l;
}

void MixingBowlStep::grow(DisplayObject& l, double r, Growth g) {
    if (!l.visible()) {
        l.setVisible(true);
        if (g == Growth::Scale) l.setScale(0);
    }
    if (g == Growth::Alpha) {
        l.setAlpha(static_cast<float>(r));
        return;
    }
    engine::core::Juggler::main().removeTweens(&l);
    engine::display::tween(engine::core::Juggler::main(), l, 0.2)
        .to(props::scale(l), static_cast<float>(r));
}

std::shared_ptr<DragInAction> MixingBowlStep::dragIn(const std::string& name,
                                                     std::shared_ptr<DisplayObject> item,
                                                     engine::Point from, DisplayObject* l) {
    auto a = add<DragInAction>(name);
    a->item = std::move(item);
    a->from = from;
    a->target = bowlB.get();
    a->onHit = [l] {
        if (l) KitStep::dropIn(*l, 50, 0.2);
    };
    return a;
}

std::shared_ptr<PourAction> MixingBowlStep::pour(const std::string& name, KitTool::Maker maker,
                                                 engine::Point place, DisplayObject* l, Growth g) {
    auto a = add<PourAction>(name);
    a->maker = std::move(maker);
    a->place = place;
    a->onValue = [l, g](double r) {
        if (l) grow(*l, r, g);
    };
    return a;
}

std::shared_ptr<SprinkleAction> MixingBowlStep::sprinkle(const std::string& name,
                                                         KitTool::Maker maker, engine::Point place,
                                                         DisplayObject* l) {
    auto a = add<SprinkleAction>(name);
    a->maker = std::move(maker);
    a->place = place;
    a->onValue = [l](double r) {
        if (l) grow(*l, r, Growth::Scale);
    };
    return a;
}

std::shared_ptr<EggCrackAction> MixingBowlStep::egg(const std::string& name, KitTool::Maker maker,
                                                    int total,
                                                    std::vector<DisplayObject*> eggLayers) {
    auto a = add<EggCrackAction>(name);
    a->reset();
    a->maker = std::move(maker);
    a->total = total;
    a->onEgg = [eggLayers](int i) {
        if (i >= 0 && i < static_cast<int>(eggLayers.size()) && eggLayers[i])
            eggLayers[i]->setVisible(true);
    };
    return a;
}

std::shared_ptr<StirAction> MixingBowlStep::stir(const std::string& name, const std::string& tool,
                                                 engine::Point pivot, engine::Point place,
                                                 int total, StirAction::Form form,
                                                 engine::Point guide, DisplayObject* mixed,
                                                 DisplayObject* base) {
    auto pic = picture(Assets::getAtlasToolS(), tool, place.x, place.y);
    // Stirring happens inside the bowl: the head goes behind its front rim.
    if (bowlF && bowlF->parent() == this) setChildIndex(pic.get(), getChildIndex(bowlF.get()));
    pic->setPivot(pivot.x, pivot.y);
    pic->setVisible(false);
    auto a = add<StirAction>(name);
    a->tool = pic;
    a->place = place;
    a->area = bowlB.get();
    a->total = total;
    a->form = form;
    a->guide = guide;
    a->sound = manager::SOUND_DOUGH_MIX_LOW;
    a->contents = form == StirAction::Form::Directional ? contents.get() : nullptr;
    a->onTick = [mixed, base, total](int k, int) {
        if (mixed) {
            mixed->setVisible(true);
            mixed->setAlpha(static_cast<float>(k) / static_cast<float>(total));
        }
        if (base) base->setAlpha(1.f - static_cast<float>(k) / static_cast<float>(total));
    };
    return a;
}

}  // namespace game::cook::kit
