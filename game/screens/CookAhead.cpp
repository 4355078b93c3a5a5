#include "game/screens/CookAhead.h"

#include <iterator>
#include <memory>
#include <utility>

#include "engine/render/AtlasPrefetch.h"
#include "engine/render/PicturePreload.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/manager/AniMgr.h"
#include "game/manager/ShopMgr.h"

namespace game::screens {

using manager::AniMgr;

namespace {
// The atlases the cooking screen shows in its first frame.
struct FirstAtlas {
    const char* name;   // in the registry
    const char* embed;  // its description
    std::shared_ptr<engine::render::TextureAtlas> (*load)();
};
const FirstAtlas FIRST_ATLASES[] = {{"Table", "AtlasTextureTableXml", &Assets::getAtlasTable},
                                    {"CookUI", "AtlasTextureCookUIXml", &Assets::getAtlasCookUI}};
}  // namespace

std::vector<std::string> CookAhead::dishAtlases(int shop) {
    std::vector<std::string> embeds;
    const int menu = manager::ShopMgr::getInstance().nowMenuId;
    const auto steps = cook::CookObj::dishSteps(shop, menu);
    if (steps.empty()) return embeds;
    const std::vector<std::string> rest(std::next(steps.begin()), steps.end());
    // Pictures only later steps want are not decoded ahead, nor left decoded by another.
    Assets::dropAhead(cook::CookObj::laterAtlases({shop}, steps.front(), rest));
    for (const auto& [name, embed] : cook::CookObj::wantedAtlases({shop}, steps.front(), rest))
        if (!Assets::isResident(name)) embeds.push_back(embed);
    return embeds;
}

CookAhead::CookAhead(int shopId) : _shop(shopId) {
    // What the first frame shows, in the order it is made, then what the steps load later.
    std::vector<std::pair<std::string, std::string>> first;
    if (!AniMgr::getInstance().isLoaded(AniMgr::COOK)) {
        _readAni = !AniMgr::getInstance().readingAhead(AniMgr::COOK);
        AniMgr::getInstance().readDataAhead(AniMgr::COOK);
        first.emplace_back(AniMgr::atlasOf(AniMgr::COOK), AniMgr::atlasOf(AniMgr::COOK));
    }
    for (const auto& a : FIRST_ATLASES)
        if (!Assets::isResident(a.name)) first.emplace_back(a.name, a.embed);
    std::vector<std::string> embeds;
    for (const auto& a : first) embeds.push_back(a.second);
    for (auto& embed : dishAtlases(shopId)) embeds.push_back(std::move(embed));
    _batch = Assets::preloadAhead(embeds);
    if (!first.empty()) _prefetch = Assets::prefetchAtlases(first);
}

bool CookAhead::sent(const std::string& name) const {
    return !_prefetch || _prefetch->ready(name) || !_prefetch->has(name);
}

CookAhead::~CookAhead() {
    drop();
}

bool CookAhead::make(size_t n, bool wait) {
    static_assert(PARTS == 3 + std::size(FIRST_ATLASES));
    if (n == PARTS - 1) {
        // Starting their workers costs the frame that enters cooking a quarter millisecond.
        cook::CookObj::readOwnSoundsAhead();
        return true;
    }
    if (n < 2) {
        // The cooking animations: their skeleton data, then their atlas.
        auto& ani = AniMgr::getInstance();
        if (ani.isLoaded(AniMgr::COOK)) return true;
        if (n == 0 && !wait && !ani.partReady(AniMgr::COOK)) return false;
        if (n == 1 && !wait && !sent(AniMgr::atlasOf(AniMgr::COOK))) return false;
        ani.initDataPart(AniMgr::COOK);
        _madeAni = true;
        return true;
    }
    const FirstAtlas& a = FIRST_ATLASES[n - 2];
    if (Assets::isResident(a.name)) return true;
    if (!wait && !sent(a.name)) return false;
    a.load();
    _made.emplace_back(a.name);
    return true;
}

bool CookAhead::step() {
    if (++_steps > 1 && !done() && !_kept) {
        if (_prefetch) _prefetch->advance();
        if (make(_next, false)) ++_next;
    }
    return done();
}

uint64_t CookAhead::keep() {
    if (_kept) return 0;
    for (; _next < PARTS; ++_next) make(_next, true);
    _kept = true;
    _prefetch.reset();
    return std::exchange(_batch, 0);
}

void CookAhead::drop() {
    if (_kept) return;
    _kept = true;
    _prefetch.reset();
    if (_batch) engine::render::PicturePreload::cancel(std::exchange(_batch, 0));
    for (const auto& name : _made) Assets::removeAtlas(name);
    _made.clear();
    // What the worker read goes too, unless the set was loaded meanwhile by someone else.
    auto& ani = AniMgr::getInstance();
    if (_madeAni || (_readAni && !ani.isLoaded(AniMgr::COOK))) ani.removeData(AniMgr::COOK);
    _madeAni = _readAni = false;
}

}  // namespace game::screens
