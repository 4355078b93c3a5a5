/*
 * Builds the pictures, tools and action list of a bowl step that serves two menus. drawLayers
 * settles _menu and creates the layers that drawTools hooks up, so it has to run first. Each
 * action is registered for both menus, and _actArr alone decides which run and in what order.
 * addMat advances _next and _now at its start; its hit and the removeMat after it read _now to
 * find the matching clip and dip window.
 */
#include "game/cook/Recipe_F/RecipeF_2.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/kit/PropToolAction.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

namespace {
constexpr engine::Point TOOL_AT{350, 350};
constexpr engine::Point MAT_AT{400, 380};

kit::MixingBowlStep::Look bowl() {
    kit::MixingBowlStep::Look l;
    l.contentsAt = {240, 550};
    return l;
}
}  // namespace

// Entry i has to describe clip i + 1, because dip gets the clip number less one and uses it as an
// index into vDip, which is built from this table.
const std::vector<RecipeF_2::Window>& RecipeF_2::windows() {
    static const std::vector<Window> t{
        {1, 200, 390}, {2, 190, 430}, {3, 180, 420}, {4, 180, 400}, {5, 180, 410}};
    return t;
}

std::vector<int> RecipeF_2::clipsOf(int menu) {
    if (menu == 1) return {1, 2, 3, 4, 5};
    return {0};
}

// A menu has as many addMat entries as clipsOf gives clips: one for the sauce, five for the
// dipping, where the removeMat right after each addMat takes the same piece out again.
std::vector<std::string> RecipeF_2::actionsOf(int menu) {
    if (menu != 1) return {"gochujang", "soy", "addMat", "sugar", "gochujangMix"};
    std::vector<std::string> out;
    for (int i = 0; i < 5; ++i) {
        out.push_back("addMat");
        out.push_back("removeMat");
    }
    return out;
}

RecipeF_2::RecipeF_2(CookObj& cookObj) : MixingBowlStep(cookObj, "F_2", bowl()) {}

void RecipeF_2::drawLayers() {
    auto atlas = shopAtlas();
    _menu = cook().mMat() == 1 ? 1 : 0;
    // The batter and the dip windows lie between the bowl's back and the contents.
    batter = picture(atlas, "bowlDough0000", 240, 540);
    batter->setVisible(_menu == 1);
    vDip.clear();
    for (const auto& w : windows()) {
        auto win = addChild(std::make_shared<engine::display::Sprite>());
        win->setPosition(w.x, w.y);
        win->setTouchable(false);
        auto clip = win->addChild(std::make_shared<engine::display::MovieClip>(
            atlas->getFrames("bowlFryMat" + std::to_string(w.clip - 1))));
        // Frame 0 is set before the size is read, so the clip rectangle fits it. A clip moved down
        // by its own height then lies outside the rectangle and disappears, which dip relies on.
        clip->gotoAndStop(0);
        clip->setVisible(false);
        win->setClipRect(engine::Rect{0, 0, clip->width(), clip->height()});
        vDip.push_back(clip);
    }
    setChildIndex(contents.get(), numChildren() - 1);
    gochujang = layer(atlas, "bowlGochujang0000");
    soy = layer(atlas, "bowlSoy0000", 30, 0);
    pepper = layer(atlas, "bowlPepper0000");
    sugar = layer(atlas, "bowlSugar0000");
    mixed = layer(atlas, "bowlGochujangMix0000");
}

void RecipeF_2::drawTools() {
    auto atlas = shopAtlas();
    vMat.clear();
    for (int i = 0; i < 6; ++i) {
        vMat.push_back(clip(atlas, "bowlMat" + std::to_string(i)));
    }
    _clips = clipsOf(_menu);
    _next = 0;
    _now = -1;

    auto jar = add<kit::PropToolAction>("gochujang");
    jar->maker = kit::KitParts::gochujang();
    jar->place = TOOL_AT;
    jar->singleReport = true;
    jar->onFirst = [this] { show(*gochujang); };
    pour("soy", kit::KitParts::liquid(LiquidObj::SOY), TOOL_AT, soy.get(), Growth::Alpha);
    auto sweet = sprinkle("sugar", kit::KitParts::shaker(PowderSObj::SUGAR), TOOL_AT);
    sweet->onValue = [this](double v) {
        if (show(*sugar)) sugar->setScale(0);
        // The running tween is dropped first, so two tweens never pull the scale towards different
        // values.
        Juggler::main().removeTweens(sugar.get());
        engine::display::tween(Juggler::main(), *sugar, 0.3)
            .to(props::scale(*sugar), static_cast<float>(v));
    };
    auto mix = stir("gochujangMix", "paddle0000", {40, 160}, {350, 450}, TOTAL_MIX,
                    kit::StirAction::Form::Plain, {240, 520});
    // Each counted move adds a hundredth: the sauce is opaque at the last one.
    mix->onTick = [this](int k, int) {
        show(*mixed);
        mixed->setAlpha(static_cast<float>(k + 1) / TOTAL_MIX);
    };

    addMat = dragIn("addMat", vMat[static_cast<size_t>(_clips.front())], MAT_AT, nullptr);
    // In menu 1 the first start sets _now and _next to 1, the second sets both to 2. The min
    // repeats the last clip should the action start more often than there are clips.
    addMat->onStart = [this] {
        _now = _clips[std::min(_next, _clips.size() - 1)];
        ++_next;
        auto& c = vMat[static_cast<size_t>(_now)];
        c->gotoAndStop(0);
        c->setAlpha(1);
        addMat->item = c;
    };
    // The pepper powder lands with its sound; a piece sinks into the batter with its own.
    addMat->hitSound.clear();
    addMat->onHit = [this] {
        if (_now != 0) {
            dip(_now - 1);
            return;
        }
        sfx(manager::SOUND_MAT_PUTDOWN);
        show(*pepper);
        kit::KitStep::dropIn(*pepper, 50, 0.2);
    };

    removeMat = add<kit::DragOutAction>("removeMat");
    removeMat->vessel = bowlB.get();
    removeMat->item = vMat[1];
    removeMat->limitX = 150;
    removeMat->guideDeg = 210;
    removeMat->outTo = engine::Point{70, 400};
    removeMat->outTime = 0.2;
    removeMat->fadeDelay = 0.3;
    removeMat->nextDelay = 0.8;
    // _now still names the piece dipped last, so _now 3 pairs vMat[3] with vDip[2]. Values below 1
    // have no window and change nothing.
    removeMat->onStart = [this] {
        if (_now < 1) return;
        removeMat->item = vMat[static_cast<size_t>(_now)];
        removeMat->piece = vDip[static_cast<size_t>(_now - 1)].get();
        vMat[static_cast<size_t>(_now)]->gotoAndStop(1);
    };

    _actArr.clear();
    for (const auto& a : actionsOf(_menu)) _actArr.push_back(a);
}

// Sinks the clip out of its window in 0.3 s, swaps it to frame 1 at 0.5 s while it is out of
// sight, then raises it in 0.2 s, so it rests after about 0.7 s. An index outside vDip is ignored.
void RecipeF_2::dip(int window) {
    if (window < 0 || window >= static_cast<int>(vDip.size())) return;
    auto& clip = *vDip[static_cast<size_t>(window)];
    clip.gotoAndStop(0);
    clip.setPosition(0, 0);
    clip.setVisible(true);
    engine::display::tween(Juggler::main(), clip, 0.3).to(props::y(clip), clip.height());
    sfx(manager::SOUND_SAUCE_WRING_SHORT);
    after(0.5, [&clip] {
        clip.gotoAndStop(1);
        Juggler::main().removeTweens(&clip);
        engine::display::tween(Juggler::main(), clip, 0.2).to(props::y(clip), 0);
    });
}

}  // namespace game::cook
