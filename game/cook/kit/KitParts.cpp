/*
 * Builds the factories that turn a concrete tool into a KitTool. A factory copies whatever
 * settings it has and makes nothing until it is called with a controller and a report. GuidedProp
 * and GuidedTool then build the tool at once, in their constructors, and call its init() only from
 * their own start(). The static_casts in the callbacks hold because the make callback beside them
 * builds that same type.
 */
#include "game/cook/kit/KitParts.h"

#include "engine/anim/ArmatureDisplay.h"
#include "game/cook/CookObj.h"
#include "game/cook/ani/ButterAni.h"
#include "game/cook/ani/EggAni.h"
#include "game/cook/ani/LemonAni.h"
#include "game/cook/kit/FnTool.h"
#include "game/cook/kit/GuidedProp.h"
#include "game/cook/kit/GuidedTool.h"
#include "game/cook/material/ChocoObj.h"
#include "game/cook/material/GochujangObj.h"
#include "game/cook/material/KettleObj.h"
#include "game/cook/material/LiquidBowlObj.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/OilObj.h"
#include "game/cook/material/PowderObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/cook/material/SauceObj.h"
#include "game/cook/material/SieveObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

namespace {
using Tool = GuidedProp::Tool;

// A tool that reports once, when it is done: the whole share, then the end.
Act endOnly(const Act& r) {
    // Whatever code comes in is taken as the end, so this suits only a tool that reports a single
    // time; a second report would send the end twice. The full share goes first, so progress
    // stands at 1 when the end arrives.
    return Act(
        [r](int, double) {
            r(0, 1);
            r(1);
        },
        r.owner);
}

// A prop of (controller, report) that guides by the controller's hands itself and reports
// once, when done.
template <class T>
KitTool::Maker reportsOnce() {
    // T needs a (controller, report) constructor, init() and destroy(). No rule is given, so
    // GuidedProp adds no frame listener and draws no arrow.
    return [](CookObj& c, Act a) {
        GuidedProp::Parts p;
        p.make = [&c](Act r) { return std::make_shared<T>(&c, endOnly(r)); };
        p.start = [](Tool& t, const Act&, int) { static_cast<T&>(t).init(); };
        p.destroy = [](Tool& t) { static_cast<T&>(t).destroy(); };
        return std::make_shared<GuidedProp>(c, std::move(a), std::move(p));
    };
}

// A tilting pourer under the straight arrow.
template <class T>
KitTool::Maker pourer(std::function<std::shared_ptr<T>(CookObj&, Act)> make,
                      std::function<void(T&)> start, float scale = 1) {
    return [make = std::move(make), start = std::move(start), scale](CookObj& c, Act a) {
        return std::make_shared<GuidedTool>(
            c, std::move(a), GuidedTool::Guide::Pour,
            [&c, make, scale](Act r) {
                // GuidedTool calls this once, from its constructor, and does not keep it, so this
                // callback's controller reference is not used later. make must not return null,
                // since the scale is set on the result.
                auto t = make(c, std::move(r));
                t->setScale(scale);
                return t;
            },
            [start](CookTool& t) { start(static_cast<T&>(t)); });
    };
}
}  // namespace

KitTool::Maker KitParts::oil(int type) {
    return pourer<OilObj>(
        [type](CookObj& c, Act r) { return std::make_shared<OilObj>(&c, std::move(r), type); },
        [](OilObj& t) { t.init(); });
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
    // type and picture are fixed when the tool is built; color and frame are applied at each
    // start.
    return [type, picture, color, frame](CookObj& c, Act a) {
        return std::make_shared<GuidedTool>(
            c, std::move(a), GuidedTool::Guide::Shake,
            [type, picture](Act r) {
                return std::make_shared<SauceObj>(type, picture, std::move(r));
            },
            [color, frame](CookTool& t) { static_cast<SauceObj&>(t).init(color, frame); });
    };
}

KitTool::Maker KitParts::egg(bool guidesFollow) {
    return [guidesFollow](CookObj& c, Act a) {
        auto t = std::make_shared<EggAni>(&c, std::move(a));
        t->setGuidesFollow(guidesFollow);
        // Both callbacks hold a shared pointer, so the egg lives at least as long as either of
        // them.
        return FnTool::wrap(
            t, [t](int position) { t->init(position); }, [t] { t->destroy(); });
    };
}

KitTool::Maker KitParts::liquid(const std::string& type, const std::string& picture, Liquid how) {
    // The scale is set once, when the tool is built; the other fields of `how` are passed to
    // init() at every start.
    return pourer<LiquidObj>(
        [type, picture](CookObj& c, Act r) {
            return std::make_shared<LiquidObj>(&c, std::move(r), type, picture);
        },
        [how](LiquidObj& t) { t.init(how.splash, how.tint, how.lifespan, how.delay, how.sound); },
        how.scale);
}

KitTool::Maker KitParts::powder(const std::string& picture, int kind) {
    return pourer<PowderObj>(
        [picture, kind](CookObj& c, Act r) {
            return std::make_shared<PowderObj>(&c, std::move(r), picture, kind);
        },
        [](PowderObj& t) { t.init(); });
}

KitTool::Maker KitParts::liquidBowl(Bowl b) {
    // The bowl's settings are split: those that build it go to the constructor, and delay, sound,
    // lifespan and matFrame go to init() at each start.
    return pourer<LiquidBowlObj>(
        [b](CookObj& c, Act r) {
            return std::make_shared<LiquidBowlObj>(&c, std::move(r), b.color, b.container,
                                                   b.containerName, b.matName, b.autoPour);
        },
        [b](LiquidBowlObj& t) {
            // A bowl that names no sound falls back to SOUND_DOUGH_MIX_HIGH.
            t.init(b.delay, b.sound.empty() ? manager::SOUND_DOUGH_MIX_HIGH : b.sound, b.lifespan,
                   b.matFrame);
        },
        b.scale);
}

KitTool::Maker KitParts::kettle(int liquidFrame, std::optional<Rgba> tint, bool splash,
                                bool effect) {
    return pourer<KettleObj>(
        [](CookObj& c, Act r) { return std::make_shared<KettleObj>(&c, std::move(r)); },
        [=](KettleObj& t) { t.init(liquidFrame, tint, splash, effect); });
}

KitTool::Maker KitParts::choco(int type) {
    return [type](CookObj& c, Act a) {
        // Built without pourer(), which has no way to pass the last callback. That callback is
        // GuidedTool's `again`: a pot let go while it pours gets no new arrow.
        return std::make_shared<GuidedTool>(
            c, std::move(a), GuidedTool::Guide::Pour,
            [](Act r) { return std::make_shared<ChocoObj>(endOnly(r)); },
            [type](CookTool& t) { static_cast<ChocoObj&>(t).init(type); },
            [](CookTool& t) { return !static_cast<ChocoObj&>(t).pouring(); });
    };
}

KitTool::Maker KitParts::grater(const std::string& kind, GraterTool::Drag drag) {
    return [kind, drag](CookObj& c, Act a) {
        // The copied drag holds its target weakly, so a stored factory does not keep the food
        // alive.
        return std::make_shared<GraterTool>(c, std::move(a), kind, drag);
    };
}

KitTool::Maker KitParts::sieve(int powderFrame) {
    return [powderFrame](CookObj& c, Act a) {
        GuidedProp::Parts p;
        // The report is left out here because init() takes it at start.
        p.make = [&c](Act) { return std::make_shared<SieveObj>(&c); };
        p.start = [powderFrame](Tool& t, const Act& r, int) {
            auto& s = static_cast<SieveObj&>(t);
            s.init(r, powderFrame);
            // Made transparent, not invisible: the rule below still tests visible() and reads x()
            // to follow its sway.
            if (s.guide()) s.guide()->setAlpha(0);
        };
        p.destroy = [](Tool& t) { static_cast<SieveObj&>(t).destroy(); };
        // On the sieve, swaying as its own arrow does beside it.
        p.rule = [](Tool& t) -> std::optional<GuidedProp::Show> {
            auto& s = static_cast<SieveObj&>(t);
            auto* g = s.guide();
            if (!g || !g->visible() || !s.visible() || !s.sieveGroup()) return {};
            engine::Point at = GuidedProp::centreOf(*s.sieveGroup()->getChildAt(0));
            // With the centre at 200.5 and the guide's x at 10.25, 260.75 is cut to 260. Whole
            // numbers also give follow() an unchanged Show while the sway stays within one pixel,
            // so it skips the redraw.
            return GuidedProp::Show{GuidedProp::Arrow::Double,
                                    {static_cast<float>(static_cast<int>(at.x + g->x() + 50)),
                                     static_cast<float>(static_cast<int>(at.y))},
                                    0};
        };
        return std::make_shared<GuidedProp>(c, std::move(a), std::move(p));
    };
}

KitTool::Maker KitParts::gochujang() {
    return reportsOnce<GochujangObj>();
}

KitTool::Maker KitParts::lemon() {
    return reportsOnce<LemonAni>();
}

KitTool::Maker KitParts::butter() {
    return [](CookObj& c, Act a) {
        GuidedProp::Parts p;
        p.make = [](Act r) { return std::make_shared<ButterAni>(std::move(r)); };
        p.start = [](Tool& t, const Act&, int) {
            auto& b = static_cast<ButterAni&>(t);
            b.init();
            if (b.guide()) b.guide()->setAlpha(0);
        };
        p.destroy = [](Tool& t) { static_cast<ButterAni&>(t).destroy(); };
        // Down the block, from its middle: the slicing stroke.
        p.rule = [](Tool& t) -> std::optional<GuidedProp::Show> {
            auto& b = static_cast<ButterAni&>(t);
            if (!b.guideShown() || !b.armature()) return {};
            engine::Point at = GuidedProp::centreOf(*b.armature()->display());
            // The arrow stands 60 further along y than the centre: a centre at 300 puts it at 360.
            return GuidedProp::Show{GuidedProp::Arrow::Straight, {at.x, at.y + 60}, 0};
        };
        return std::make_shared<GuidedProp>(c, std::move(a), std::move(p));
    };
}

}  // namespace game::cook::kit
