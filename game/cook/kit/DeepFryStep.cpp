#include "game/cook/kit/DeepFryStep.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

DeepFryStep::DeepFryStep(CookObj& cookObj, std::string name)
    : GasRangeStep(cookObj, std::move(name)) {}

std::shared_ptr<engine::render::TextureAtlas> DeepFryStep::shopAtlas() {
    return Assets::getAtlasCook(cook().shopId());
}

void DeepFryStep::drawScene() {
    drawRange();
    auto atlas = Assets::getAtlasToolR();
    fryer = picture(atlas, "panB0000", 240, 460);
    oil = picture(shopAtlas(), "panOil0000", 240, 470);
    oil->setAlpha(0);
    drawBoil("boilPotY", 240, 470);
    piece = addChild(std::make_shared<engine::display::Sprite>());
    piece->setPosition(240, 460);
    piece->setTouchable(false);
    piece->setVisible(false);
    front = picture(atlas, "panF0000", 240, 559);
    handle = picture(atlas, "panH0000", 240, 690);
    splashPic = picture(atlas, "splash0000", 240, 430);
    splashPic->setVisible(false);
    drawTop(true);

    oilPour = add<PourAction>("oil");
    oilPour->place = {340, 350};
    oilPour->onValue = [this](double v) { oil->setAlpha(static_cast<float>(v)); };
    addMat = add<DragInAction>("addMat");
    addMat->from = {400, 354};
    addMat->target = fryer.get();
    addMat->hitSound.clear();
    addMat->onHit = [this] {
        piece->setVisible(true);
        splash();
        cook().playSound(manager::SOUND_POT_OIL1, 999);
    };
    fryMat = add<AutoCookAction>("fryMat");
    removeMat = add<DragOutAction>("removeMat");
    removeMat->vessel = fryer.get();
    removeMat->piece = piece.get();
    removeMat->limitX = 120;
    removeMat->onBack = [this] { splash(); };
    drawContents();
}

void DeepFryStep::splash() {
    KitStep::sfx(manager::SOUND_WATER_IN);
    auto* s = splashPic.get();
    s->setVisible(true);
    after(0.1, [s] { s->setVisible(false); });
}

}  // namespace game::cook::kit
