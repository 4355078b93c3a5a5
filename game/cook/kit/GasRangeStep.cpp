#include "game/cook/kit/GasRangeStep.h"

#include "game/Assets.h"
#include "game/cook/kit/LoopAniProp.h"
#include "game/cook/kit/LoopPicture.h"

namespace game::cook::kit {

LoopProp::Maker& GasRangeStep::loopMaker() {
    static LoopProp::Maker maker;
    return maker;
}

std::shared_ptr<LoopProp> GasRangeStep::makeLoop(const std::string& kind) {
    if (auto& m = loopMaker())
        if (auto p = m(kind)) return p;
    return std::make_shared<LoopAniProp>(kind, loopPicture(kind));
}

std::shared_ptr<LoopProp> GasRangeStep::loopPicture(const std::string& kind) {
    if (kind.rfind("fire", 0) == 0) return std::make_shared<LoopPicture>("rangeFlame0000");
    if (kind == "fog" || kind == "smoke") return std::make_shared<LoopPicture>("steam0000", true);
    if (kind == "boilPotY" || kind == "boilFrypanY")
        return std::make_shared<LoopPicture>("boilOil0000");
    return std::make_shared<LoopPicture>("boilWater0000");
}

GasRangeStep::GasRangeStep(CookObj& cookObj, std::string name)
    : KitStep(cookObj, std::move(name)) {}

void GasRangeStep::drawRange(const std::string& flameKind) {
    range = picture(Assets::getAtlasToolR(), "gasRange0000", 240, 560);
    flame = addChild(makeLoop(flameKind));
    flame->setPosition(240, 565);
    boil.reset();
}

void GasRangeStep::drawBoil(const std::string& kind, float x, float y) {
    boil = addChild(makeLoop(kind));
    boil->setPosition(x, y);
}

void GasRangeStep::drawTop(bool boiling) {
    steam = addChild(makeLoop("fog"));
    steam->setPosition(230, 350);
    fireBtn = addChild(std::make_shared<engine::display::Button>(
        Assets::getAtlasToolR()->getFrame("fireBtn0000")));
    fireBtn->alignPivotCenter();
    fireBtn->setPosition(420, 400);
    fireBtn->setVisible(false);
    fire = std::make_shared<FireButtonAction>();
    fire->button = fireBtn;
    fire->flame = flame.get();
    fire->boiling = boiling;
    fire->boil = boil.get();
    fire->steam = steam.get();
    addAction("fire", fire);
}

void GasRangeStep::destroy() {
    for (auto* p : {flame.get(), boil.get(), steam.get()})
        if (p) p->stop();
    KitStep::destroy();
}

}  // namespace game::cook::kit
