/*
 * Loads each animation set in two steps, skeleton data and then atlas, moving its factory from
 * _halfBuilt to _factories when both are in. readDataAhead can parse the skeleton on a worker
 * beforehand, and initDataPart collects that result from _reading. The heroine is built from the
 * CHAR set on demand and then shared.
 */
#include "game/manager/AniMgr.h"

#include <chrono>

#include "engine/anim/SkeletonParser.h"
#include "game/Assets.h"
#include "game/objects/ani/ArmatureRig.h"
#include "game/objects/ani/CharAni.h"

namespace game::manager {

namespace {
std::unique_ptr<AniMgr>& slot() {
    static std::unique_ptr<AniMgr> s;
    return s;
}
const char* const SET_NAMES[3] = {"Street", "Char", "Cook"};
}  // namespace

AniMgr& AniMgr::getInstance() {
    // The constructor is private, so std::make_unique could not call it.
    if (!slot()) slot().reset(new AniMgr());
    return *slot();
}

void AniMgr::resetInstance() {
    slot().reset();
}

void AniMgr::initData(int set) {
    while (!initDataPart(set)) {
    }
}

// On an empty slot the first call returns false with the skeleton in, and the second adds the
// atlas and returns true. Further calls return true without work.
bool AniMgr::initDataPart(int set) {
    int i = slotOf(set);
    if (_factories[i]) return true;
    std::string base = SET_NAMES[i];
    if (!_halfBuilt[i]) {
        auto f = std::make_unique<engine::anim::Factory>();
        // get() blocks until the worker is done and leaves the future invalid, so the result is
        // taken once. Callers that must not stall ask partReady first.
        if (_reading[i].valid()) {
            f->addSkeletonData(_reading[i].get());
        } else if (auto xml = Assets::getXmlText(base + "TextureS")) {
            f->parseSkeletonData(*xml);
        }
        _halfBuilt[i] = std::move(f);
        return false;
    }
    // Made ahead under the cover before cooking, for the cooking set.
    auto atlas = Assets::prefetched(atlasOf(set));
    _halfBuilt[i]->addTextureAtlas(atlas ? atlas : Assets::makeAtlas(atlasOf(set)));
    _factories[i] = std::move(_halfBuilt[i]);
    return true;
}

void AniMgr::readDataAhead(int set) {
    int i = slotOf(set);
    if (_factories[i] || _halfBuilt[i] || _reading[i].valid()) return;
    // The file and the parser share nothing with the game thread.
    _reading[i] =
        std::async(std::launch::async,
                   [name = std::string(SET_NAMES[i]) +
                           "TextureS"]() -> std::shared_ptr<const engine::anim::SkeletonData> {
                       auto xml = Assets::getXmlText(name);
                       return xml ? engine::anim::SkeletonParser::parse(*xml) : nullptr;
                   });
}

bool AniMgr::partReady(int set) const {
    // A zero timeout only polls the worker. With no reading held there is nothing to wait for, so
    // the answer is true.
    const auto& reading = _reading[slotOf(set)];
    return !reading.valid() ||
           reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::string AniMgr::atlasOf(int set) {
    return std::string(SET_NAMES[slotOf(set)]) + "TextureX";
}

void AniMgr::removeData(int set) {
    int i = slotOf(set);
    // Replacing a std::async future waits for a worker still running, so this call can block for
    // the rest of the parse.
    _reading[i] = {};
    for (auto* f : {&_factories[i], &_halfBuilt[i]}) {
        if (!*f) continue;
        (*f)->dispose();
        f->reset();
    }
}

bool AniMgr::isLoaded(int set) const {
    return static_cast<bool>(_factories[slotOf(set)]);
}

engine::anim::Factory* AniMgr::getFactory(int set) {
    return _factories[slotOf(set)].get();
}

engine::anim::ArmaturePtr AniMgr::getChar() {
    if (!_char) {
        // Returns at once when the set is loaded; otherwise both steps run here in one go.
        initData(CHAR);
        _char = _factories[CHAR]->buildArmature("lumi");
    }
    return _char;
}

std::shared_ptr<objects::ani::CharAni> AniMgr::getCharAni() {
    if (!_charAni) {
        auto arm = getChar();
        _charAni = std::make_shared<objects::ani::CharAni>(
            std::make_unique<objects::ani::ArmatureRig>(arm), arm);
    }
    return _charAni;
}

}  // namespace game::manager
