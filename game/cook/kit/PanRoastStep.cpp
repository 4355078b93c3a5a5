#include "game/cook/kit/PanRoastStep.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

PanRoastStep::PhysicsMaker& PanRoastStep::physicsMaker() {
    static PhysicsMaker maker;
    return maker;
}

PanRoastStep::PanRoastStep(CookObj& cookObj, std::string name)
    : GasRangeStep(cookObj, std::move(name)) {}

std::shared_ptr<engine::render::TextureAtlas> PanRoastStep::shopAtlas() {
    return Assets::getAtlasCook(cook().shopId());
}

void PanRoastStep::drawScene() {
    drawRange();
    auto atlas = Assets::getAtlasToolR();
    pan = picture(atlas, "frypan0000", 240, 495);
    oil = picture(shopAtlas(), "frypanOil0000", 240, 500);
    oil->setAlpha(0);
    drawBoil("boilFrypanY", 240, 470);
    pieces.clear();
    physics = physicsMaker() ? physicsMaker()(*this) : nullptr;
    drawContents();
    rim = picture(atlas, "frypanF0000", 240, 555);
    handle = picture(atlas, "frypanH0000", 240, 695);
    turner = picture(Assets::getAtlasToolS(), "turner0000", 0, 0);
    turner->setPivot(40, 210);
    turner->setVisible(false);
    drawTop(false);

    oilPour = add<PourAction>("oil");
    oilPour->place = {335, 330};
    oilPour->onValue = [this](double v) { oil->setAlpha(static_cast<float>(v)); };
    oilPour->onDone = [this] {
        if (boil) boil->start();
        if (steam) steam->start();
        cook().playSound(manager::SOUND_FRYPAN_OIL0, 999);
    };
    addMat = add<DragInAction>("addMat");
    addMat->target = pan.get();
    addMat->from = {400, 350};
    addMat->missGuide = engine::Point{290, 430};
    addMat->onHit = [this] {
        cook().playSound(manager::SOUND_FRYPAN_OIL1, 999);
        for (auto* p : pieces) p->setVisible(true);
        if (onPiecesIn) onPiecesIn();
    };
    roastMat = add<PhysicsRoastAction>("roastMat");
    roastMat->world = physics.get();
    roastMat->turner = turner;
    roastMat->pieces = pieces;
    removeMat = add<DragOutAction>("removeMat");
    removeMat->vessel = pan.get();
    removeMat->limitX = 100;
    removeMat->nextDelay = 0.6;
    removeMat->onOut = [this] {
        cook().stopSound();  // the frying; the hot oil goes on until the step is cleared
        for (auto* p : pieces) p->setVisible(false);
        if (onPanEmptied) onPanEmptied();
    };
}

std::shared_ptr<SprinkleAction> PanRoastStep::sprinkle(const std::string& name,
                                                       KitTool::Maker maker, engine::Point place) {
    auto a = add<SprinkleAction>(name);
    a->maker = std::move(maker);
    a->place = place;
    return a;
}

}  // namespace game::cook::kit
