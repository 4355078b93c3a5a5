#include "game/cook/kit/KitParts.h"

#include "game/cook/CookObj.h"
#include "game/cook/ani/EggAni.h"
#include "game/cook/kit/FnTool.h"
#include "game/cook/material/OilObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/cook/material/SauceObj.h"

namespace game::cook::kit {

KitTool::Maker KitParts::oil(int type) {
    return [type](CookObj& c, Act a) {
        auto t = std::make_shared<OilObj>(&c, std::move(a), type);
        return FnTool::wrap(
            t, [t](int) { t->init(); }, [t] { t->destroy(); });
    };
}

KitTool::Maker KitParts::shaker(int kind) {
    return [kind](CookObj&, Act a) {
        auto t = std::make_shared<PowderSObj>(kind, std::move(a));
        return FnTool::wrap(
            t, [t](int) { t->init(); }, [t] { t->destroy(); });
    };
}

KitTool::Maker KitParts::sauce(int type, const std::string& picture, Rgba color, int frame) {
    return [type, picture, color, frame](CookObj&, Act a) {
        auto t = std::make_shared<SauceObj>(type, picture, std::move(a));
        return FnTool::wrap(
            t, [t, color, frame](int) { t->init(color, frame); }, [t] { t->destroy(); });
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
