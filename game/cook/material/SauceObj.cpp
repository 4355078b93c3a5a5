/*
 * Draws a sauce container and drops sauce from its mouth when ShakeTool calls drip. Building
 * happens once, on being added or in init, and leaves the tool hidden. The mouth is worked out
 * anew for each drop, so drops follow the body as it moves.
 */
#include "game/cook/material/SauceObj.h"

#include <numbers>

#include "game/Assets.h"
#include "game/cook/OnAdded.h"
#include "game/cook/Particles.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

// The default branch serves the tube as well as unknown types.
engine::Point SauceObj::mouthOf(int type) {
    switch (type) {
        case TYPE_BOTTLE:
            return {0, 145};
        case TYPE_POT:
            return {0, 135};
        case TYPE_VINEGAR:
            return {5, 80};
        default:
            return {5, 115};
    }
}

SauceObj::SauceObj(int type, const std::string& picture, Act act)
    : ShakeTool(std::move(act)), _type(type), _tName(picture) {
    OnAdded::call(*this, [this] { draw(); });
}

void SauceObj::draw() {
    // Both the added callback and init come here, so the flag keeps the parts from being built
    // twice.
    if (_built || destroyed()) return;
    _built = true;
    auto atlas = Assets::getAtlasToolS();
    auto frames = atlas->getFrames(_tName);
    if (frames.empty()) frames.push_back(atlas->getFrame(_tName + "0000"));
    auto clip = std::make_shared<engine::display::MovieClip>(frames, 0);
    clip->gotoAndStop(0);
    // Turns about a point near its lower end.
    clip->setPivot(static_cast<float>(static_cast<int>(clip->imageWidth() / 2)),
                   static_cast<float>(static_cast<int>(clip->imageHeight() * 3 / 4)));
    setParts(clip,
             std::make_shared<engine::display::Image>(
                 Assets::getAtlasCookUI()->getFrame("shakeArrow0000")),
             std::numbers::pi_v<float> / 2, -80, 0);
    addChild(_body);
    addChild(_guide);
    _ps = Particles::create("ParticleConfigSauce", "bubblePs0000");
    if (_ps) {
        _ps->setTouchable(false);
        addChild(_ps);
    }
    setVisible(false);
}

void SauceObj::init(const Rgba& color, int bodyFrame) {
    // Has to come first, since the body clip does not exist before it. On a tool destroyed before
    // building, the body stays null and the cast below yields null, so no frame is set.
    draw();
    if (auto* clip = dynamic_cast<engine::display::MovieClip*>(_body.get()); clip && !destroyed())
        clip->gotoAndStop(bodyFrame);
    startShaker(color);
}

engine::Point SauceObj::mouth() const {
    if (!_body) return {0, 0};
    if (const auto* img = dynamic_cast<const engine::display::Image*>(_body.get());
        img && _type == TYPE_TUBE) {
        // The tube's picture is trimmed to its paint, so the trim's top is the nozzle's end.
        const auto& f = img->frame();
        // Mapping the point through the body's matrix takes its rotation, scale and pivot into
        // account, which a fixed offset would not.
        return _body->getTransformationMatrix(this).transform(f.width() / 2, f.offsetY);
    }
    const auto m = mouthOf(_type);
    // Adds a plain offset that ignores rotation: a vinegar body at (200, 50) has its mouth at
    // (205, 130).
    return {_body->x() + m.x, _body->y() + m.y};
}

std::optional<engine::Point> SauceObj::paintMiddle() const {
    return _type == TYPE_TUBE ? tightPaintMiddle() : std::nullopt;
}

void SauceObj::drip() {
    // Played before the particle check, so a drop is heard even when no particles could be
    // created.
    manager::SoundMgr::getInstance().playSound(manager::SOUND_SAUCE_DROP);
    if (!_ps) return;
    const auto m = mouth();
    _ps->setEmitterPosition(m.x, m.y);
    _ps->start(EMIT);
}

}  // namespace game::cook
