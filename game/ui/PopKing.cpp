/*
 * Builds the winner popup from a BoardData in init() and takes it down completely in destroy(). A
 * tap on the close button goes through close(), which plays the shrink and leaves the teardown to
 * a delayed call. _live is set near the end of init() and cleared by close() or destroy(); both
 * buttons do nothing while it is off. The photo arrives through _loader, and the camera button
 * reads the same loader again when it saves.
 */
#include "game/ui/PopKing.h"

#include "engine/core/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/manager/Lang.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/ContestArt.h"
#include "game/ui/PhotoName.h"
#include "game/util/PhotoUrl.h"

namespace game::ui {

using engine::core::Juggler;
using engine::display::Button;
using engine::display::Image;
namespace props = engine::display::props;

PopKing::PopKing() : PopBase("PopKing") {}

void PopKing::init(std::any a, std::any) {
    // The pointer form of any_cast gives null instead of throwing when the argument is empty or
    // holds another type. The popup then still opens, with an empty nickname and no loader.
    const auto* king = std::any_cast<manager::BoardData>(&a);
    // init() may run while an earlier opening is still up, so the old parts, tweens and light
    // listener go first.
    destroy();
    beginParts();
    auto popup = Assets::getPopup();
    auto img = [&](const std::string& name, float x, float y) {
        return ContestArt::addImage(*this, popup, name, x, y);
    };
    ContestArt::addBackdrop(*this);
    _light = img("lightBgEff0000", 240, 400);
    _light->setPivot(_light->imageWidth() / 2, _light->imageHeight() / 2);
    _light->setScale(2.3f);
    _light->setBlendMode(engine::render::BlendMode::Add);
    auto panel = img("popBg0000", 15, 130);
    panel->setWidth(450);
    panel->setHeight(580);
    img("popKingBg0000", 39, 190);
    _photo = img("imgDefaultBg0000", 56, 215);
    _photo->setWidth(366);
    _photo->setHeight(328);
    img(ContestArt::langFrame("dayKingTitle"), 50, 120);
    img("winMarkB0000", 350, 190);
    _camera = addChild(
        std::make_shared<Button>(ContestArt::frame(popup, ContestArt::langFrame("cameraBtn"))));
    _camera->setPosition(198, 600);
    _close = addChild(std::make_shared<Button>(ContestArt::frame(popup, "xBtn0000")));
    _close->setPosition(390, 140);
    img("nickBgB0000", 160, 495);
    _nick = addText(160, 35, 160, 500, 18, 0xFFFFFF, true, 18, true);
    // Another player's name: plain text, never markup.
    _nick->setIsHtmlText(false);

    // The pointer leads into the argument, which ends with this call, so the entry is copied.
    _entry = king ? std::optional<manager::BoardData>(*king) : std::nullopt;
    _nick->setText(_entry ? _entry->nick : std::string());
    const std::string address = _entry ? util::PhotoUrl::contest(_entry->filename) : std::string();
    // Without an address there is no loader: the default picture stays and the camera button does
    // nothing.
    if (!address.empty()) _loader = std::make_unique<util::ImageLoader>(address, _photo);

    setVisible(true);
    Juggler& j = Juggler::main();
    setScale(0.5f);
    engine::display::tween(j, *this, POP_TIME, engine::core::Ease::OutBack)
        .to(props::scale(*this), 1);
    auto& sound = manager::SoundMgr::getInstance();
    sound.playSound(manager::SOUND_WIN0);
    sound.playSound(manager::SOUND_WIN1);

    _live = true;
    _close->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { close(); }, this);
    _camera->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { pressCamera(); }, this);
    // The listener holds a bare pointer to the light, so it has to be removed before the light is
    // released; destroy() keeps that order.
    Image* light = _light.get();
    _lightListener = addEventListener(
        engine::core::Event::ENTER_FRAME,
        [light](engine::core::Event&) { light->setRotation(light->rotation() + LIGHT_TURN); },
        this);
}

void PopKing::pressCamera() {
    if (!_live || !_loader || !_loader->getBitData()) return;
    manager::SaveMgr::getInstance().saveFileImage(*_loader->getBitData(),
                                                  PhotoName::next("KING_", _lastSaveMs));
    manager::SoundMgr::getInstance().playSound(manager::SOUND_CAMERA);
}

void PopKing::close() {
    if (!_live) return;
    // Cleared before the shrink starts, so a second tap during it neither restarts the tween nor
    // schedules another teardown.
    _live = false;
    manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
    Juggler& j = Juggler::main();
    // An opening tween that is still running would otherwise drive the same scale as the shrink.
    j.removeTweens(this);
    engine::display::tween(j, *this, POP_TIME, engine::core::Ease::InBack)
        .to(props::scale(*this), 0.3f);
    engine::display::delayedCall(j, *this, POP_TIME, [this] { destroy(); });
}

// Also runs at the top of init(), before anything was built, so it must cope with an absent
// listener and empty pointers.
void PopKing::destroy() {
    setVisible(false);
    _live = false;
    Juggler::main().removeTweens(this);
    Juggler::main().removeByTarget(this);
    if (_lightListener) removeEventListener(_lightListener);
    _lightListener = 0;
    _entry.reset();
    _loader.reset();
    _photo.reset();
    _light.reset();
    _camera.reset();
    _close.reset();
    _nick.reset();
    clearParts();
}

}  // namespace game::ui
