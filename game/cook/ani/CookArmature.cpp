/*
 * Asks the cooking factory for an armature by name, after requesting its data; without a factory
 * the result is null.
 */
#include "game/cook/ani/CookArmature.h"

#include "game/manager/AniMgr.h"

namespace game::cook {

engine::anim::ArmaturePtr CookArmature::build(const std::string& name) {
    auto& mgr = manager::AniMgr::getInstance();
    mgr.initData(manager::AniMgr::COOK);
    auto* factory = mgr.getFactory(manager::AniMgr::COOK);
    return factory ? factory->buildArmature(name) : nullptr;
}

}  // namespace game::cook
