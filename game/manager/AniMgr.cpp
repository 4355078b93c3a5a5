#include "game/manager/AniMgr.h"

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

bool AniMgr::initDataPart(int set) {
    int i = slotOf(set);
    if (_factories[i]) return true;
    std::string base = SET_NAMES[i];
    if (!_halfBuilt[i]) {
        auto f = std::make_unique<engine::anim::Factory>();
        if (auto xml = Assets::getXmlText(base + "TextureS")) f->parseSkeletonData(*xml);
        _halfBuilt[i] = std::move(f);
        return false;
    }
    // Made ahead under the cover before cooking, for the cooking set.
    auto atlas = Assets::prefetched(atlasOf(set));
    _halfBuilt[i]->addTextureAtlas(atlas ? atlas : Assets::makeAtlas(atlasOf(set)));
    _factories[i] = std::move(_halfBuilt[i]);
    return true;
}

std::string AniMgr::atlasOf(int set) {
    return std::string(SET_NAMES[slotOf(set)]) + "TextureX";
}

void AniMgr::removeData(int set) {
    int i = slotOf(set);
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
