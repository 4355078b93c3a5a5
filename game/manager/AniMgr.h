#pragma once

#include <array>
#include <future>
#include <memory>
#include <string>

#include "engine/anim/Armature.h"
#include "engine/anim/Factory.h"

namespace game::objects::ani {
class CharAni;
}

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
    // The same a part per call, so the loading can be spread over frames: the skeleton data,
    // then the atlas. True once the set is loaded.
    bool initDataPart(int set);
    // Reads and parses a set's skeleton data on a worker, so the part that makes it only takes
    // the result. Nothing when the set is loaded or its data is read already or being read.
    void readDataAhead(int set);
    // Whether the next part of a set makes it without waiting for that worker.
    bool partReady(int set) const;
    // Whether a worker's reading is held for the set's next part.
    bool readingAhead(int set) const { return _reading[slotOf(set)].valid(); }
    // The embed name of a set's atlas (for its picture's decoding ahead).
    static std::string atlasOf(int set);
    // Disposes the set's factory and drops its data read ahead; freeing a set that is not
    // loaded does nothing.
    void removeData(int set);
    bool isLoaded(int set) const;
    // Any value other than CHAR and COOK gives the street factory (null when not loaded).
    engine::anim::Factory* getFactory(int set);
    // The heroine armature "lumi", made on the first call, the same object afterwards.
    engine::anim::ArmaturePtr getChar();
    // The heroine character around that armature, made on the first call.
    std::shared_ptr<objects::ani::CharAni> getCharAni();

  private:
    AniMgr() = default;
    static int slotOf(int set) { return set == CHAR || set == COOK ? set : STREET; }
    std::array<std::unique_ptr<engine::anim::Factory>, 3> _factories;
    std::array<std::unique_ptr<engine::anim::Factory>, 3> _halfBuilt;  // skeleton data only
    // Skeleton data being read by readDataAhead (a future of std::async: dropping it waits).
    std::array<std::future<std::shared_ptr<const engine::anim::SkeletonData>>, 3> _reading;
    engine::anim::ArmaturePtr _char;
    std::shared_ptr<objects::ani::CharAni> _charAni;
};

}  // namespace game::manager
