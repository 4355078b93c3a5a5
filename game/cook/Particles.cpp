#include "game/cook/Particles.h"

#include "engine/core/Juggler.h"
#include "game/Assets.h"

namespace game::cook {

bool Particles::hardware() {
    return !Assets::renderer().isSoftware();
}

engine::anim::ParticleSystemPtr Particles::create(const std::string& config,
                                                  const std::string& picture) {
    if (!hardware()) return nullptr;
    auto xml = Assets::getXmlText(config);
    if (!xml) return nullptr;
    auto ps = engine::anim::ParticleSystem::create(Assets::renderer(), *xml,
                                                   Assets::getAtlasPng()->getFrame(picture));
    if (ps) ps->setTouchable(false);
    return ps;
}

void Particles::start(engine::anim::ParticleSystem* ps) {
    if (!ps) return;
    auto& j = engine::core::Juggler::main();
    j.remove(ps);
    j.add(*ps);
}

void Particles::stop(engine::anim::ParticleSystem* ps) {
    if (!ps) return;
    ps->stop();
    engine::core::Juggler::main().remove(ps);
}

}  // namespace game::cook
