#pragma once

#include <string>

#include "engine/anim/Armature.h"

namespace game::cook {

// Builds armatures of the cooking skeleton set, loading the set when it is not loaded yet.
class CookArmature {
  public:
    // Null when the data has no armature of that name.
    static engine::anim::ArmaturePtr build(const std::string& name);
};

}  // namespace game::cook
