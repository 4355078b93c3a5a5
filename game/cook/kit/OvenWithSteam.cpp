/*
 * Adds steam to the oven and fixes when the dish turns baked. startOwnAct() calls onBaked ahead of
 * the swipe if bakedAtOpen is set; otherwise the onOpen handler calls it, just before the steam
 * starts.
 */
#include "game/cook/kit/OvenWithSteam.h"

#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/GasRangeStep.h"

namespace game::cook::kit {

OvenWithSteam::OvenWithSteam(CookObj& cookObj, std::string name)
    : OvenTimerStep(cookObj, std::move(name), Form::Oven) {}

void OvenWithSteam::drawScene() {
    OvenTimerStep::drawScene();
    steam = addChild(GasRangeStep::makeLoop("fog"));
    steam->setPosition(STEAM_X, STEAM_Y);
    steam->setTouchable(false);
    // This takes the base class's onOpen, so a member that assigns its own afterwards loses the
    // steam; onBaked is the hook left for it.
    onOpen = [this] {
        if (onBaked && !bakedAtOpen) onBaked();
        if (steam) steam->start();
    };
}

void OvenWithSteam::startOwnAct(const std::string& name) {
    if (name == "open" && onBaked && bakedAtOpen) onBaked();
    OvenTimerStep::startOwnAct(name);
}

void OvenWithSteam::showBakeBubble() {
    cook().showBubble(Main::LANG == "ko"   ? "오븐에\n맛있게\n구워보자."
                      : Main::LANG == "ja" ? "オーブンで焼いてみよう."
                                           : "Let's cook this\n with the oven.");
}

void OvenWithSteam::destroy() {
    if (steam) steam->stop();
    OvenTimerStep::destroy();
}

}  // namespace game::cook::kit
