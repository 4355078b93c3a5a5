#include "game/cook/kit/KitParts.h"

#include "game/cook/CookObj.h"
#include "game/cook/ani/EggAni.h"
#include "game/cook/kit/FnTool.h"
#include "game/cook/kit/GuidedTool.h"
#include "game/cook/material/OilObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/cook/material/SauceObj.h"

namespace game::cook::kit {

KitTool::Maker KitParts::oil(int type) {
    return [type](CookObj& c, Act a) {
        return std::make_shared<GuidedTool>(
            c, std::move(a), GuidedTool::Guide::Pour,
            [&c, type](Act r) { return std::make_shared<OilObj>(&c, std::move(r), type); },
            [](CookTool& t) { static_cast<OilObj&>(t).init(); });
    };
}

KitTool::Maker KitParts::shaker(int kind) {
    return [kind](CookObj& c, Act a) {
        return std::make_shared<GuidedTool>(
            c, std::move(a), GuidedTool::Guide::Shake,
            [kind](Act r) { return std::make_shared<PowderSObj>(kind, std::move(r)); },
            [](CookTool& t) { static_cast<PowderSObj&>(t).init(); });
    };
}

KitTool::Maker KitParts::sauce(int type, const std::string& picture, Rgba color, int frame) {
    return [type, picture, color, frame](CookObj& c, Act a) {
        return std::make_shared<GuidedTool>(
            c, std::move(a), GuidedTool::Guide::Shake,
            [type, picture](Act r) {
                return std::make_shared<SauceObj>(type, picture, std::move(r));
            },
            [color, frame](CookTool& t) { static_cast<SauceObj&>(t).init(color, frame); });
    };
}

KitTool::Maker KitParts::egg() {
    return [](CookObj& c, Act a) {
        auto t = std::make_shared<EggAni>(&c, std::move(a));
        return FnTool::wrap(
            t, [t](int position) { t->init(position); }, [t] { t->destroy(); });
    };
}

}  // namespace game::cook::kit
