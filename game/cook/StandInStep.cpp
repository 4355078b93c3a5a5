/*
 * Draws a titled panel and a single button whose tap ends the step. startAct shows the button and
 * the guide, then opens it to taps after a short wait; onTap closes it again and moves on through
 * nextAct after a delay. drawScene has to run before either, as it creates the button.
 */
#include "game/cook/StandInStep.h"

#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/RecipeRegistry.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::display::TextField;

StandInStep::StandInStep(CookObj& cookObj, const std::string& name) : RecipeStep(cookObj, name) {
    // Other names keep the ending the base class starts with.
    if (RecipeRegistry::endsWithNextScene(name)) setEnding(Ending::NextScene);
}

void StandInStep::drawScene() {
    auto panel = addChild(std::make_shared<engine::display::Quad>(300, 110, 0xFFF4DC));
    panel->setPosition(90, 400);
    panel->setAlpha(0.92f);
    panel->setTouchable(false);
    auto title =
        addChild(std::make_shared<TextField>(300, 60, stepName(), "Verdana", 36, 0x7A3E10, true));
    title->setPosition(90, 405);
    title->setTouchable(false);
    auto sub = addChild(
        std::make_shared<TextField>(300, 40, "stand-in step", "Verdana", 18, 0x7A3E10, false));
    sub->setPosition(90, 462);
    sub->setTouchable(false);

    _btn = addChild(std::make_shared<engine::display::Button>(
        Assets::getAtlasCookUI()->getFrame("standInBtn0000")));
    _btn->alignPivotCenter();
    _btn->setPosition(BTN_X, BTN_Y);
    _btn->setVisible(false);
    _actArr = {"tap"};
}

void StandInStep::startAct(const std::string&) {
    _btn->setVisible(true);
    _btn->setEnabled(false);
    _cookObj.showTouchGuide(BTN_X, BTN_Y);
    // The listener is added when the wait is over, so a tap in the first 0.3 s does nothing.
    later(0.3, [this] {
        _btn->setEnabled(true);
        _btn->addEventListener(
            engine::core::Event::TRIGGERED, [this](engine::core::Event&) { onTap(); }, this);
    });
}

void StandInStep::onTap() {
    // Unhooked first, so a quick second tap cannot queue another nextAct or add the recipes twice.
    _btn->removeEventListenersOf(this);
    _btn->setEnabled(false);
    _cookObj.hideTouchGuide();
    manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
    // The two steps are added before nextAct is queued, so they are in place when the step moves
    // on.
    if (stepName() == "E_7") {
        _cookObj.tmpObj().setInt("side", 0);
        _cookObj.addRecipe({"E_8", "E_9"});
    }
    later(
        NEXT_ACT_DELAY, [this] { nextAct(); }, "nextAct");
}

}  // namespace game::cook
