#include "game/cook/kit/SteamerStep.h"

#include "game/Assets.h"

namespace game::cook::kit {

SteamerStep::SteamerStep(CookObj& cookObj, std::string name)
    : GasRangeStep(cookObj, std::move(name)) {}

void SteamerStep::drawScene() {
    drawRange();
    auto atlas = Assets::getAtlasToolR();
    steamer = picture(atlas, "steamer0000", 240, 450);
    food = addChild(std::make_shared<engine::display::Sprite>());
    food->setPosition(240, 430);
    food->setTouchable(false);
    food->setVisible(false);
    lid = picture(atlas, "steamerLid0000", 240, 380);
    lid->setVisible(false);
    drawTop(true);
    _actArr = {"addMat", "close", "fire", "roast", "open", "removeMat"};

    addMat = add<DragInAction>("addMat");
    addMat->from = {400, 354};
    addMat->target = steamer.get();
    addMat->onHit = [this] { KitStep::dropIn(*food, 50, 0.2); };
    close = add<LidAction>("close");
    close->lid = lid;
    close->rest = {240, 380};
    roast = add<AutoCookAction>("roast");
    open = add<LidAction>("open");
    open->form = LidAction::Form::Open;
    open->lid = lid;
    open->rest = {240, 380};
    open->vessel = steamer.get();
    open->guide = {240, 400};
    removeMat = add<DragOutAction>("removeMat");
    removeMat->vessel = steamer.get();
    removeMat->piece = food.get();
    removeMat->limitX = 120;
    drawContents();
}

}  // namespace game::cook::kit
