/*
 * Creates particle systems only while hardware() answers yes, and lets start and stop put them on
 * or take them off the main juggler. Since create can return null, start and stop both accept
 * null, so callers can pass its result on untested.
 */
#include "game/cook/Particles.h"

#include "engine/core/Juggler.h"
#include "game/Assets.h"

namespace game::cook {

namespace {
std::optional<bool>& forced() {
    static std::optional<bool> f;
    return f;
}
}  // namespace

void Particles::forceHardware(std::optional<bool> on) {
    forced() = on;
}

bool Particles::hardware() {
    // This tests whether an override is present, not its value, so a forced false is honoured too.
    if (forced()) return *forced();
    return !Assets::renderer().isSoftware();
}

engine::anim::ParticleSystemPtr Particles::create(const std::string& config,
                                                  const std::string& picture) {
    if (!hardware()) return nullptr;
    auto xml = Assets::getXmlText(config);
    if (!xml) return nullptr;
    auto settings = engine::anim::ParticleConfig::parse(*xml);
    if (!settings) return nullptr;
    auto ps = std::make_shared<engine::anim::ParticleSystem>(
        *settings, Assets::getAtlasPng()->getFrame(picture));
    if (ps) ps->setTouchable(false);
    return ps;
}

void Particles::start(engine::anim::ParticleSystem* ps) {
    if (!ps) return;
    auto& j = engine::core::Juggler::main();
    // Removing first keeps a repeated start from listing the system twice.
    j.remove(ps);
    j.add(*ps);
}

void Particles::stop(engine::anim::ParticleSystem* ps, bool clear) {
    if (!ps) return;
    ps->stop(clear);
    engine::core::Juggler::main().remove(ps);
}

}  // namespace game::cook
