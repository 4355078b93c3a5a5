#include "game/screens/InDeco.h"

#include "engine/core/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/ui/ContestArt.h"
#include "game/util/OruUtil.h"

namespace game::screens {

void InDeco::initialize(int shopId) {
    StandInScreen::initialize(shopId);
    // The dish area the photo takes (the dish pictures come with the real screen).
    auto plate = addChild(std::make_shared<engine::display::Quad>(CAPTURE_W, CAPTURE_H, 0xF4E8D8));
    plate->setPosition(CAPTURE_X, CAPTURE_Y);
    plate->setTouchable(false);
    auto dish = addChild(std::make_shared<engine::display::Image>(
        ui::ContestArt::frame(nullptr, "standInDish0000")));
    dish->setPivot(dish->imageWidth() / 2, dish->imageHeight() / 2);
    // With the pivot in the picture's middle, this centres it at 40 + 400 / 2 = 240 across and 80
    // + 354 / 2 = 257 down.
    dish->setPosition(CAPTURE_X + CAPTURE_W / 2.0f, CAPTURE_Y + CAPTURE_H / 2.0f);
    dish->setTouchable(false);
    _photoBtn = addChild(std::make_shared<engine::display::Button>(
        ui::ContestArt::frame(Assets::getAtlasDeco(), "cameraBtn0001")));
    _photoBtn->setName("photoBtn");
    _photoBtn->setPosition(198, 600);
    _photoBtn->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { takePhoto(); }, this);
    _photo = addChild(std::make_shared<ui::PopPhoto>(this));
}

void InDeco::takePhoto() {
    // While the card is on show, a further tap does nothing.
    if (!_photo || _photo->visible()) return;
    _photo->init();
    // The card and the stage are looked up when the call runs, as either may be gone by then.
    engine::display::delayedCall(engine::core::Juggler::main(), *this, 0.1, [this] {
        auto* st = stage();
        if (!_photo || !st) return;
        _photo->takePic(
            util::OruUtil::captureStage(*st, CAPTURE_X, CAPTURE_Y, CAPTURE_W, CAPTURE_H));
    });
}

void InDeco::disposeTemporarily() {
    if (_photo) _photo->destroy();
    _photo.reset();
    _photoBtn.reset();
    StandInScreen::disposeTemporarily();
}

}  // namespace game::screens
