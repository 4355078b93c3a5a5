/*
 * Gives the wok steps a shared pan, a queue of draggable items and ready-made effects for pours,
 * shakers and stirs. Derived steps fill the queue with offer(), and each "addMat" in their action
 * list makes startAct load the next item into the single drag action before the base starts it.
 * Layers are given in stage coordinates and converted to the holder they go into, which is the
 * contents at first and `upper` after beginUpper(). drawScene resets the queue, its index and the
 * stir counter before the base draws.
 */
#include "game/cook/Recipe_K/ChineseWok.h"

#include <algorithm>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/kit/LoopProp.h"
#include "game/cook/material/ChangeObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
using engine::display::DisplayObject;
namespace props = engine::display::props;

namespace {
kit::StoveStep::Look wok(std::string boilKind, engine::Point contentsAt, bool physics) {
    kit::StoveStep::Look l;
    l.vessel = {"panB0000", {240, 460}};
    l.front = {"panF0000", {240, 559}};
    l.handle = {"panH0000", {240, 690}};
    l.boilKind = std::move(boilKind);
    l.boilAt = {240, 470};
    l.boilOver = true;
    l.contentsAt = contentsAt;
    l.boiling = false;
    // The wok's walls (the physics pan's TOOL_PAN).
    l.physics = physics ? 4 : -1;
    return l;
}
}  // namespace

ChineseWok::ChineseWok(CookObj& cookObj, std::string name, std::string boilKind,
                       engine::Point contentsAt, bool physics)
    : StoveStep(cookObj, std::move(name), wok(std::move(boilKind), contentsAt, physics)) {}

void ChineseWok::drawScene() {
    // Everything kept from an earlier drawing goes first. A leftover `upper` would make panLayer
    // hang new layers on the old sprite, and a leftover index would skip items.
    items.clear();
    _oil.reset();
    upper.reset();
    _idx = 0;
    // A new counter per scene, so the first directional stir doesn't continue from a previous run.
    turn = std::make_shared<kit::StirAction::Turn>();
    addMat = add<kit::DragInAction>("addMat");
    addMat->from = ITEM_AT;
    addMat->hitSound.clear();
    StoveStep::drawScene();
    // Set after the base has drawn, so that the target is this scene's pan.
    addMat->target = vessel.get();
    fire->plainNext = FIRE_NEXT;
}

void ChineseWok::startAct(const std::string& name) {
    if (name == "addMat" && !items.empty()) {
        // The index is clamped to the last item while the counter keeps rising: with three items,
        // calls one to three take 0, 1 and 2, and a fourth repeats item 2 and leaves offered() at
        // 4. The empty check above matters here, since size() - 1 would wrap around on an empty
        // list.
        const auto& it = items[std::min(_idx++, items.size() - 1)];
        auto clip = it.clip;
        addMat->item = clip;
        addMat->hideOnHit = it.hideOnHit;
        addMat->onHit = it.onHit;
        // The clip is captured as its own shared pointer, so the callback doesn't depend on the
        // reference into `items`. Frame and opacity are put back because an earlier use may have
        // changed both.
        addMat->onStart = [clip] {
            clip->setCurrentFrame(0);
            clip->setAlpha(1);
        };
    }
    // The base call comes last, so the action starts with the item and callbacks just loaded.
    StoveStep::startAct(name);
}

std::shared_ptr<engine::display::Image> ChineseWok::panLayer(const std::string& frame, float x,
                                                             float y) {
    auto* holder = upper ? upper.get() : contents.get();
    // The holder's position is subtracted to turn a stage place into a local one: with the
    // contents at (240,505), a layer asked for at (240,510) lands at (0,5).
    return layer(shopAtlas(), frame, x - holder->x(), y - holder->y(), holder);
}

std::shared_ptr<ChangeObj> ChineseWok::panChange(const std::string& prefix, float x, float y) {
    auto* holder = upper ? upper.get() : contents.get();
    auto c = holder->addChild(std::make_shared<ChangeObj>(
        std::vector<std::vector<engine::render::Frame>>{shopAtlas()->getFrames(prefix)}));
    c->setPosition(x - holder->x(), y - holder->y());
    c->setTouchable(false);
    c->setVisible(false);
    return c;
}

void ChineseWok::beginUpper() {
    upper = addChild(std::make_shared<engine::display::Sprite>());
    // Standing exactly where the contents stand, it gives the same stage place the same local
    // offset in either holder. Layers made before this call remain in the contents.
    upper->setPosition(contents->x(), contents->y());
    upper->setTouchable(false);
}

void ChineseWok::offer(std::vector<engine::render::Frame> frames, std::function<void()> onHit,
                       bool hideOnHit) {
    auto c = addChild(std::make_shared<engine::display::MovieClip>(std::move(frames)));
    c->alignPivotCenter();
    c->setVisible(false);
    c->setTouchable(false);
    c->stop();
    c->setPosition(ITEM_AT.x, ITEM_AT.y);
    // The order of offer() calls is the order in which the items come up, and a callback may rely
    // on an item's index.
    items.push_back({c, std::move(onHit), hideOnHit});
}

void ChineseWok::dropLayer(DisplayObject& l) {
    l.setVisible(true);
    dropIn(l, 50, 0.2);
    sfx(manager::SOUND_MAT_PUTDOWN);
}

void ChineseWok::growTo(DisplayObject& l, double r) {
    // Scale 0 is set on the first share only; later shares grow on from the size already reached.
    if (!l.visible()) {
        l.setVisible(true);
        l.setScale(0);
    }
    // A share can arrive while the last 0.3 s tween is still running, and two tweens would then
    // pull the scale to different values.
    Juggler::main().removeTweens(&l);
    engine::display::tween(Juggler::main(), l, 0.3).to(props::scale(l), static_cast<float>(r));
}

void ChineseWok::dissolve(DisplayObject& l) {
    Juggler::main().removeTweens(&l);
    engine::display::tween(Juggler::main(), l, 1.0)
        .to(props::scale(l), 1.5f)
        .to(props::alpha(l), 0.f);
}

void ChineseWok::showAt(DisplayObject& l, double alpha) {
    l.setVisible(true);
    l.setAlpha(static_cast<float>(alpha));
}

void ChineseWok::stillPieces(PieceList& fixed, CoverList& covered) const {
    StoveStep::stillPieces(fixed, covered);
    // The oil is held weakly: if its layer is gone, lock() yields null and nothing is added. The
    // raw pointer pushed here doesn't keep the layer alive.
    if (auto oil = _oil.lock()) fixed.push_back(oil.get());
}

std::shared_ptr<kit::PourAction> ChineseWok::wokOil(DisplayObject& oil) {
    _oil = oil.weak_from_this();
    auto o = pour("oil", kit::KitParts::oil(), {335, 360}, nullptr);
    // The layer is captured by reference, so it must outlive the pour action.
    o->onValue = [&oil](double r) {
        oil.setVisible(true);
        oil.setScale(static_cast<float>(r));
    };
    o->onDone = [this] {
        cook().playSound(manager::SOUND_POT_OIL0, 999);
        if (steam) steam->start();
        if (boil) {
            boil->start();
            boil->setScale(0.7f);
        }
    };
    return o;
}

void ChineseWok::boilAfterWater() {
    cook().stopSound(true);
    if (boil) {
        boil->setVisible(true);
        boil->setScale(1);
    }
    after(0.5, [this] { cook().playSound(manager::SOUND_POT_BOIL, 999); });
}

kit::KitTool::Maker ChineseWok::wokBowl(const std::array<float, 4>& color, int container,
                                        const std::string& name, const std::string& sound) {
    kit::KitParts::Bowl b;
    b.color = color;
    b.container = container;
    b.containerName = name + "Bowl";
    b.matName = name;
    b.sound = sound;
    return kit::KitParts::liquidBowl(b);
}

std::shared_ptr<kit::StirAction> ChineseWok::wokStir(const std::string& name,
                                                     const std::string& tool, engine::Point pivot,
                                                     kit::StirAction::Form form,
                                                     engine::Point guide) {
    auto s = stir(name, tool, pivot, {350, 450}, 100, form, guide);
    s->contents = nullptr;  // a member turns its contents itself where it does
    s->scoreAtEnd = true;
    // Directional stirs share one Turn object, so a second stir goes on from the count and angle
    // where the first stopped. Other forms keep their own.
    if (form == kit::StirAction::Form::Directional) s->carry = turn;
    return s;
}

}  // namespace game::cook
