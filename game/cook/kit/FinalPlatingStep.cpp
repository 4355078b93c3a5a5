/*
 * Builds the closing scene and carries it from the plating to the step's end. drawScene() lets the
 * subclass draw its plating, adds both buttons hidden and fills the action list only if it is
 * still empty. startOwnAct() then turns each action name into its method. Both buttons end in
 * finish(), where _finished lets only the first call through.
 */
#include "game/cook/kit/FinalPlatingStep.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

using engine::core::Juggler;
namespace props = engine::display::props;

FinalPlatingStep::FinalPlatingStep(CookObj& cookObj, std::string name)
    : KitStep(cookObj, std::move(name)) {}

void FinalPlatingStep::stillPieces(PieceList& fixed, CoverList&) const {
    // Weak entries let a picture released since drawing drop out of the list instead of dangling;
    // the order stays back to front.
    for (const auto& p : plated)
        if (auto o = p.lock()) fixed.push_back(o.get());
}

void FinalPlatingStep::drawScene() {
    // Old state is cleared before drawPlate(), since that call fills dish and plated; clearing
    // afterwards would lose the new pictures.
    _finished = false;
    dish.reset();
    plated.clear();
    const char* n = Main::LANG == "ko" ? "0000" : Main::LANG == "ja" ? "0002" : "0001";
    auto ui = Assets::getAtlasCookUI();
    drawPlate();
    for (auto* b : {&comBtn, &videoBtn}) {
        *b = addChild(std::make_shared<engine::display::Button>(
            ui->getFrame(std::string(b == &comBtn ? "comBtn" : "videoBtn") + n)));
        (*b)->alignPivotCenter();
        (*b)->setVisible(false);
        (*b)->setEnabled(false);
        (*b)->setAlphaWhenDisabled(1);
    }
    comBtn->setPosition(420, 700);
    videoBtn->setPosition(60, 700);
    if (_actArr.empty()) _actArr = {"showBtn"};
}

void FinalPlatingStep::showDish() {
    // Without a dish the action still reports itself done, otherwise the list would stop here.
    if (!dish) {
        actionDone(NEXT_ACT_DELAY);
        return;
    }
    auto& d = *dish;
    d.setVisible(true);
    d.setScale(1.5f);
    d.setAlpha(0.5f);
    d.setRotation(static_cast<float>(-15 * 3.14159265358979323846 / 180));
    engine::display::tween(Juggler::main(), d, 0.5, engine::core::Ease::OutBack)
        .to(props::scale(d), 1)
        .to(props::alpha(d), 1)
        .to(props::rotation(d), 0);
    after(0.3, [] { sfx(manager::SOUND_DECO_PUTDOWN); });
    actionDone(dishNextDelay);
}

void FinalPlatingStep::showBarFull() {
    if (auto* b = bar()) {
        b->initBar(1);
        b->setBar(1);
    }
}

void FinalPlatingStep::startOwnAct(const std::string& name) {
    if (name == "showDish")
        showDish();
    else if (name == "showBtn")
        showButtons();
    else
        actionDone(NEXT_ACT_DELAY);
}

void FinalPlatingStep::showButtons() {
    // Asked once and captured below, so the video button that was shown is the one enabled, even
    // if availability changes during the 0.3 s pop-in.
    bool video = manager::AdMgr::getInstance().hasVideoAd();
    for (auto* b : {comBtn.get(), videoBtn.get()}) {
        if (b == videoBtn.get() && !video) continue;
        b->setVisible(true);
        b->setTouchable(true);
        b->setAlpha(1);
        b->setScale(0.2f);
        engine::display::tween(Juggler::main(), *b, 0.3, engine::core::Ease::OutBack)
            .to(props::scale(*b), 1);
    }
    after(0.3, [this, video] {
        comBtn->setEnabled(true);
        comBtn->addEventListener(
            engine::core::Event::TRIGGERED,
            [this](engine::core::Event&) {
                if (!takesTaps()) return;
                finish();
                sfx(manager::SOUND_TOUCH);
            },
            this);
        if (!video) return;
        videoBtn->setEnabled(true);
        videoBtn->addEventListener(
            engine::core::Event::TRIGGERED,
            [this](engine::core::Event&) {
                if (!takesTaps()) return;
                sfx(manager::SOUND_TOUCH);
                // The video may end after the step is gone: the continuation is the step's.
                cook().askVideoDouble([this] { finish(); }, token());
            },
            this);
    });
}

bool FinalPlatingStep::takesTaps() const {
    return running() && !_finished && !_cookObj.videoBusy();
}

void FinalPlatingStep::hideButtons() {
    for (auto* b : {comBtn.get(), videoBtn.get()}) {
        b->removeEventListenersOf(this);
        b->setEnabled(false);
        b->setTouchable(false);
        fadeOut(*b, 0.5, 0.5);
    }
}

void FinalPlatingStep::finish() {
    // The continuation of the video can arrive after a tap on the other button or after teardown,
    // so both cases are turned away here. The flag is set before nextAct(), which keeps a repeated
    // call from advancing the list twice.
    if (_finished || !running()) return;
    _finished = true;
    hideButtons();
    nextAct();
}

}  // namespace game::cook::kit
