#include "game/cook/kit/PotBoilStep.h"

#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

PotBoilStep::PotBoilStep(CookObj& cookObj, std::string name)
    : PotBoilStep(cookObj, std::move(name), Look{}) {}

PotBoilStep::PotBoilStep(CookObj& cookObj, std::string name, Look look)
    : GasRangeStep(cookObj, std::move(name), look.range), _look(std::move(look)) {}

void PotBoilStep::drawScene() {
    drawRange();
    potB = picture(_look.back);
    dropTarget = potB.get();
    drawBoil(_look.boilKind, _look.boilAt.x, _look.boilAt.y);
    contents = addChild(std::make_shared<engine::display::Sprite>());
    contents->setPosition(_look.contentsAt.x, _look.contentsAt.y);
    contents->setTouchable(false);
    potF = picture(_look.front);
    vesselFront = potF.get();
    lid = picture(_look.lid);
    if (lid) lid->setVisible(false);
    splashPic = picture(_look.splash);
    splashPic->setVisible(false);
    drawTop(_look.boiling);
    drawContents();
}

void PotBoilStep::splash() {
    KitStep::sfx(manager::SOUND_WATER_IN);
    auto* s = splashPic.get();
    s->setVisible(true);
    s->setAlpha(1);
    after(0.1, [s] { s->setVisible(false); });
}

std::shared_ptr<DragInAction> PotBoilStep::dropIn(
    const std::string& name, std::shared_ptr<engine::display::DisplayObject> item,
    engine::Point from, engine::display::DisplayObject* inPot) {
    auto a = dragIn(name, std::move(item), from, inPot);
    a->hitSound.clear();  // the splash sounds instead
    a->backTo = engine::Point{from.x + 14, from.y};
    a->backTime = 0.1;
    a->guideAgainDelay = 0.1;
    a->onHit = [this, hit = a->onHit] {
        hit();
        splash();
    };
    return a;
}

std::shared_ptr<AutoCookAction> PotBoilStep::boilAuto(const std::string& name) {
    auto a = add<AutoCookAction>(name);
    a->total = _look.boilTotal;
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
