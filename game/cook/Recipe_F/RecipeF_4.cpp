/*
 * Sets up a pot step whose ingredients, water frames and action order come from one Flow record
 * chosen by menu. drawContents fetches the record first, since the callbacks read it later, then
 * creates the layers and registers the actions of both menus; only those named in the record run.
 * _next walks through the record's clips, and _now links the clip being dragged to its picture in
 * the pot.
 */
#include "game/cook/Recipe_F/RecipeF_4.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/kit/LidAction.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

namespace {
constexpr float WATER_RISE = 50;
constexpr float LID_TRAVEL = 20;

kit::PotBoilStep::Look pot() {
    kit::PotBoilStep::Look l;
    l.back = {"potB0000", {240, 425}};
    l.front = {"potF0000", {238, 514}};
    l.lid = {"potC0000", {237, 433}};
    l.boilAt = {240, 450};
    l.contentsAt = {240, 455};
    l.boilOver = true;
    l.splashAt = {240, 450};
    return l;
}
}  // namespace

// The list needs one addMat per clip. In menu 3 the removeMat between the two addMat entries
// clears clip 1 before clip 2 goes in. A menu other than 3 gets the second record.
RecipeF_4::Flow RecipeF_4::flowOf(int menu) {
    if (menu == 3)
        return {{1, 2},
                1,
                {"water", "fire", "addMat", "close", "boiling", "open", "removeMat", "addMat"}};
    return {{0}, 0, {"water", "fire", "addMat", "salt", "boiling"}};
}

RecipeF_4::RecipeF_4(CookObj& cookObj) : PotBoilStep(cookObj, "F_4", pot()) {}

void RecipeF_4::drawContents() {
    auto atlas = shopAtlas();
    _flow = flowOf(cook().mMat());
    _next = 0;
    _now = _flow.clips.front();
    // Same order as the clips in vMat, because one index, _now, is used for both. The water is
    // created after these, so it lies over them.
    vInPot = {layer(atlas, "potMat00000"), layer(atlas, "potMat10000"),
              layer(atlas, "potOden0000", 0, -75)};
    water = contents->addChild(std::make_shared<ChangeObj>(
        std::vector<std::vector<engine::render::Frame>>{atlas->getFrames("potWater")}));
    water->setTouchable(false);
    salt = layer(atlas, "potSalt0000");
    vMat.clear();
    for (int i = 0; i < 3; ++i) {
        vMat.push_back(clip(atlas, "potMat" + std::to_string(i)));
    }

    auto jug = pour("water", kit::KitParts::liquid(LiquidObj::WATER), {335, 370}, nullptr);
    jug->onValue = [this](double v) {
        // init runs only while the water is hidden, so later values don't restart it. At v 0.5 the
        // water is half opaque and 25 px below its final place; at v 1 it is at y 0.
        if (!water->visible()) water->init(0, _flow.waterEnd);
        water->setAlpha(static_cast<float>(v));
        water->setY(static_cast<float>((1 - v) * WATER_RISE));
    };
    auto shaker = sprinkle("salt", kit::KitParts::shaker(PowderSObj::SALT), {380, 370}, salt.get());
    // The salt dissolves while the next action starts.
    shaker->onDone = [this] {
        Juggler::main().removeTweens(salt.get());
        engine::display::tween(Juggler::main(), *salt, 2)
            .to(props::alpha(*salt), 0)
            .to(props::scale(*salt), 1.5f);
    };

    auto in = dropIn("addMat", vMat[static_cast<size_t>(_now)], {400, 354}, nullptr);
    in->rule = kit::DragInAction::Rule::TouchInTarget;
    // The callback keeps a raw pointer to its own action: a shared_ptr stored inside the object it
    // owns would keep that object alive for good.
    in->onStart = [this, a = in.get()] {
        _now = _flow.clips[std::min(_next, _flow.clips.size() - 1)];
        ++_next;
        a->item = vMat[static_cast<size_t>(_now)];
        vMat[static_cast<size_t>(_now)]->gotoAndStop(0);
        a->item->setAlpha(1);
    };
    in->onHit = [this] {
        auto& l = *vInPot[static_cast<size_t>(_now)];
        show(l);
        kit::KitStep::dropIn(l, 50, 0.2);
        splash();
    };

    auto closeLid = add<kit::LidAction>("close");
    closeLid->lid = lid;
    closeLid->rest = _look.lid.at;
    // From higher up the lid's knob would cross the progress bar: it drops and lifts only a little.
    closeLid->height = LID_TRAVEL;
    auto boil = boilAuto("boiling");
    // Each tick passes an equal share, so boilTotal ticks add up to 1.
    boil->onTick = [this](double) { water->replace(1.0 / _look.boilTotal); };
    auto openLid = add<kit::LidAction>("open");
    openLid->form = kit::LidAction::Form::Open;
    openLid->lid = lid;
    openLid->rest = _look.lid.at;
    openLid->height = LID_TRAVEL;
    openLid->vessel = potB.get();
    openLid->guide = {240, 360};
    openLid->touchSound = manager::SOUND_TOUCH;
    auto out = takeOut("removeMat", vMat[1], vInPot[1].get());
    out->onStart = [this] { vMat[1]->gotoAndStop(0); };

    _actArr.assign(_flow.actions.begin(), _flow.actions.end());
}

}  // namespace game::cook
