// The tests of the game read what the sound manager was asked to play.
#include "game/manager/SoundMgr.h"

namespace {
[[maybe_unused]] const bool kept = [] {
    game::manager::SoundMgr::keepLog(true);
    return true;
}();
}  // namespace
