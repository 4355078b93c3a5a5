#include "game/cook/kit/StoveStep.h"

#include "game/Assets.h"

namespace game::cook::kit {

StoveStep::StoveStep(CookObj& cookObj, std::string name, std::string vesselFrame,
                     engine::Point vesselPlace, std::string boilKind, bool boiling)
    : GasRangeStep(cookObj, std::move(name)),
      _vesselFrame(std::move(vesselFrame)),
      _vesselPlace(vesselPlace),
      _boilKind(std::move(boilKind)),
      _boiling(boiling) {}

void StoveStep::drawScene() {
    drawRange();
    vessel = picture(Assets::getAtlasToolR(), _vesselFrame, _vesselPlace.x, _vesselPlace.y);
    drawBoil(_boilKind, _vesselPlace.x, _vesselPlace.y + 10);
    contents = addChild(std::make_shared<engine::display::Sprite>());
    contents->setPosition(_vesselPlace.x, _vesselPlace.y);
    contents->setTouchable(false);
    drawTop(_boiling);
    drawContents();
}

}  // namespace game::cook::kit
