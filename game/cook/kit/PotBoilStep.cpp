#include "game/cook/kit/PotBoilStep.h"

#include "game/Assets.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

PotBoilStep::PotBoilStep(CookObj& cookObj, std::string name)
    : GasRangeStep(cookObj, std::move(name)) {}

void PotBoilStep::drawScene() {
    drawRange();
    auto atlas = Assets::getAtlasToolR();
    potB = picture(atlas, "potB0000", 240, 470);
    drawBoil("boilPotW", 240, 440);
    contents = addChild(std::make_shared<engine::display::Sprite>());
    contents->setPosition(240, 450);
    contents->setTouchable(false);
    potF = picture(atlas, "potF0000", 240, 540);
    splashPic = picture(atlas, "splash0000", 240, 420);
    splashPic->setVisible(false);
    drawTop(true);
    drawContents();
}

void PotBoilStep::splash() {
    KitStep::sfx(manager::SOUND_WATER_IN);
    auto* s = splashPic.get();
    s->setVisible(true);
    s->setAlpha(1);
    after(0.1, [s] { s->setVisible(false); });
}

std::shared_ptr<PourAction> PotBoilStep::pourInto(const std::string& name, KitTool::Maker maker,
                                                  engine::Point place) {
    auto a = add<PourAction>(name);
    a->maker = std::move(maker);
    a->place = place;
    return a;
}

std::shared_ptr<DragInAction> PotBoilStep::dropIn(
    const std::string& name, std::shared_ptr<engine::display::DisplayObject> item,
    engine::Point from, engine::display::DisplayObject* inPot) {
    auto a = add<DragInAction>(name);
    a->item = std::move(item);
    a->from = from;
    a->target = potB.get();
    a->hitSound.clear();  // the splash sounds instead
    a->backTo = engine::Point{from.x + 14, from.y};
    a->backTime = 0.1;
    a->guideAgainDelay = 0.1;
    a->onHit = [this, inPot] {
        if (inPot) KitStep::dropIn(*inPot, 50, 0.2);
        splash();
    };
    return a;
}

std::shared_ptr<AutoCookAction> PotBoilStep::boilAuto(const std::string& name, int total) {
    auto a = add<AutoCookAction>(name);
    a->total = total;
    return a;
}

std::shared_ptr<DragOutAction> PotBoilStep::takeOut(
    const std::string& name, std::shared_ptr<engine::display::DisplayObject> item,
    engine::display::DisplayObject* inPot) {
    auto a = add<DragOutAction>(name);
    a->vessel = potB.get();
    a->item = std::move(item);
    a->piece = inPot;
    a->limitX = 100;
    a->minY = 200;
    a->maxY = 550;
    a->outTo = engine::Point{70, 354};
    a->outTime = 0.2;
    a->fadeDelay = 0.2;
    a->guideAgainDelay = 0.1;
    a->onBack = [this] { splash(); };
    return a;
}

}  // namespace game::cook::kit
