#pragma once

#include <array>
#include <memory>

#include "engine/anim/Armature.h"
#include "engine/anim/Factory.h"

namespace game::manager {

// The skeletal-animation data in three sets, each loaded into a factory while the screens that
// need it are shown, and the one shared heroine.
class AniMgr {
  public:
    static constexpr int STREET = 0, CHAR = 1, COOK = 2;

    static AniMgr& getInstance();
    static void resetInstance();

    // Loads a set when its slot is empty: skeleton data and its atlas.
    void initData(int set);
    // Disposes the set's factory; freeing a set that is not loaded does nothing.
    void removeData(int set);
    bool isLoaded(int set) const;
    // Any value other than CHAR and COOK gives the street factory (null when not loaded).
    engine::anim::Factory* getFactory(int set);
    // The heroine armature "lumi", made on the first call, the same object afterwards.
    engine::anim::ArmaturePtr getChar();

  private:
    AniMgr() = default;
    static int slotOf(int set) { return set == CHAR || set == COOK ? set : STREET; }
    std::array<std::unique_ptr<engine::anim::Factory>, 3> _factories;
    engine::anim::ArmaturePtr _char;
};

}  // namespace game::manager
