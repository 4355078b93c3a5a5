#include "game/cook/kit/FinalPlatingStep.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/Main.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/SoundMgr.h"
#include "game/net/AdGate.h"
#include "game/ui/PopMsg.h"

namespace game::cook::kit {

using engine::core::Juggler;
namespace props = engine::display::props;

FinalPlatingStep::FinalPlatingStep(CookObj& cookObj, std::string name)
    : KitStep(cookObj, std::move(name)) {}

void FinalPlatingStep::drawScene() {
    _finished = false;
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

void FinalPlatingStep::zoomIn(engine::display::DisplayObject& dish, float from, double seconds) {
    float s = dish.scaleX();
    dish.setScale(s * from);
    engine::display::tween(Juggler::main(), dish, seconds, engine::core::Ease::OutQuad)
        .to(props::scale(dish), s);
}

void FinalPlatingStep::showBarFull() {
    if (auto* b = bar()) {
        b->initBar(1);
        b->setBar(1);
    }
}

void FinalPlatingStep::startOwnAct(const std::string& name) {
    if (name == "showBtn")
        showButtons();
    else
        actionDone(NEXT_ACT_DELAY);
}

void FinalPlatingStep::showButtons() {
    bool video = net::AdGate::havePreload();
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
                if (_finished) return;
                sfx(manager::SOUND_TOUCH);
                finish();
            },
            this);
        if (!video) return;
        videoBtn->setEnabled(true);
        videoBtn->addEventListener(
            engine::core::Event::TRIGGERED,
            [this](engine::core::Event&) {
                if (_finished) return;
                sfx(manager::SOUND_TOUCH);
                // The video may end after the step is gone: the continuation is the step's.
                auto owner = token();
                ui::PopMsg::init("video_double", ui::MsgData([this, owner] {
                                     if (owner.alive() && running()) finish();
                                 }));
            },
            this);
    });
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
    if (_finished) return;
    _finished = true;
    hideButtons();
    nextAct();
}

}  // namespace game::cook::kit
