/*
 * Draws a seasoning shaker and releases its powder when ShakeTool asks for a drip. The parts are
 * built once, either on being added to the display or by init, whichever comes first. The kind's
 * row supplies picture, tint and particle picture, and init passes the tint on to startShaker.
 */
#include "game/cook/material/PowderSObj.h"

#include <numbers>
#include <vector>

#include "game/Assets.h"
#include "game/cook/OnAdded.h"
#include "game/cook/Particles.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

namespace {
constexpr float PI = std::numbers::pi_v<float>;
constexpr float GUIDE_X = -80, GUIDE_Y = -20;
const std::vector<PowderSObj::Kind>& kinds() {
    static const std::vector<PowderSObj::Kind> table = {
        {PowderSObj::SUGAR, "sugar", {1, 1, 1, 1}, "saltPs0000"},
        {PowderSObj::SALT, "salt", {1, 1, 1, 1}, "saltPs0000"},
        {PowderSObj::BAKING, "baking", {1, 1, 1, 1}, "saltPs0000"},
        {PowderSObj::PEPPER, "pepper", {0, 0, 0, 1}, "pepperPs0000"},
        {PowderSObj::PARSLEY, "parsley", {0, 0.5f, 0, 1}, "saltPs0000"},
        {PowderSObj::CHEESE, "cheeseF", {1, 1, 0, 1}, "saltPs0000"},
        {PowderSObj::SESAME, "sesame", {1, 1, 1, 1}, "sesamePs0000"},
        {PowderSObj::HOTPEPPER, "hotPepperP", {1, 0, 0, 1}, "saltPs0000"},
        {PowderSObj::CINNAMON, "cinnamon", {0.2f, 0, 0, 1}, "saltPs0000"},
        {PowderSObj::BSUGAR, "bSugar", {1, 0.6f, 0, 1}, "saltPs0000"},
    };
    return table;
}
}  // namespace

// Ids are searched for, not used as indexes, because they skip 7: HOTPEPPER is id 8 but sits at
// index 7. An unknown id takes index 1, so salt must stay the second row.
const PowderSObj::Kind& PowderSObj::kindOf(int id) {
    for (const auto& k : kinds())
        if (k.id == id) return k;
    return kinds()[1];
}

PowderSObj::PowderSObj(int kind, Act act) : ShakeTool(std::move(act)), _kind(&kindOf(kind)) {
    OnAdded::call(*this, [this] { draw(); });
}

// May be called repeatedly: _built stops a second set of children, and a destroyed tool builds
// nothing.
void PowderSObj::draw() {
    if (_built || destroyed()) return;
    _built = true;
    auto body = std::make_shared<engine::display::Image>(
        Assets::getAtlasToolS()->getFrame(std::string(_kind->picture) + "0000"));
    body->setPivot(static_cast<float>(static_cast<int>(body->imageWidth() * 0.5f)),
                   static_cast<float>(static_cast<int>(body->imageHeight() * 0.7f)));
    setParts(body,
             std::make_shared<engine::display::Image>(
                 Assets::getAtlasCookUI()->getFrame("shakeArrow0000")),
             PI / 2, GUIDE_X, GUIDE_Y);
    addChild(_body);
    addChild(_guide);
    _ps = Particles::create("ParticleConfigPowderS", _kind->particle);
    if (_ps) addChild(_ps);
}

void PowderSObj::init() {
    // Makes sure the parts exist before the shaker starts, even if the tool has not been added
    // yet.
    draw();
    startShaker(_kind->tint);
}

void PowderSObj::drip() {
    if (_ps) {
        // The emitter is moved on each drip to follow the body. With the body at (100, 50), cheese
        // falls from (105, 105) and the other kinds from (105, 130).
        float dy = _kind->id == CHEESE ? 55.0f : 80.0f;
        _ps->setEmitterPosition(_body->x() + 5, _body->y() + dy);
        _ps->start(EMIT);
    }
    // Outside the particle check, so the sound plays even without a particle system.
    manager::SoundMgr::getInstance().playSound(manager::SOUND_POWDER_DROP);
}

}  // namespace game::cook
