/*
 * Runs the egg dip in a mixing bowl, from cracking and whisking to dragging the cutlet in and out.
 * Each menu has two clips: the vMat item that the player drags, and a dip clip inside a clipped
 * window between the bowl's contents and its front. addMat ends in dip(), which plays the sinking
 * and rising in that window, and removeMat then takes the same window as its piece and the same
 * item for the way out.
 */
#include "game/cook/Recipe_H/RecipeH_3.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/cook/Recipe_H/CutletParts.h"
#include "game/cook/kit/KitParts.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

namespace {
// Keeps a menu usable as an index into the four-slot arrays: 4 or -1 gives 0.
int menuOf(int m) {
    return m < 0 || m >= RecipeH_3::MENUS ? 0 : m;
}
}  // namespace

engine::Point RecipeH_3::dipCorner(int menu) {
    static const engine::Point corners[MENUS] = {{160, 360}, {140, 430}, {150, 420}, {135, 460}};
    return corners[menuOf(menu)];
}

std::string RecipeH_3::bubble(const std::string& lang) {
    if (lang == "ko") return "계란을\n풀자.";
    if (lang == "ja") return "卵を混ぜる.";
    return "Let's whip eggs.";
}

RecipeH_3::RecipeH_3(CookObj& cookObj)
    : MixingBowlStep(cookObj, "H_3", {.contentsAt = {240, 545}}) {}

void RecipeH_3::drawLayers() {
    auto atlas = shopAtlas();
    static const engine::Point at[EGG_TOTAL] = {{15, 10}, {-55, -15}, {18, -50}};
    for (int i = 0; i < EGG_TOTAL; ++i)
        eggs[static_cast<size_t>(i)] =
            layer(atlas, "bowlEgg" + std::to_string(i) + "0000", at[i].x, at[i].y);
    eggMix = layer(atlas, "bowlEggMix0000");
}

void RecipeH_3::drawTools() {
    auto atlas = shopAtlas();
    const int menu = menuOf(cook().mMat());
    // The dip windows lie between the contents and the bowl's front.
    const int under = getChildIndex(bowlF.get());
    for (int m = 0; m < MENUS; ++m) {
        auto clip = std::make_shared<engine::display::MovieClip>(
            atlas->getFrames("bowlFryMat" + std::to_string(m)));
        clip->stop();
        clip->setTouchable(false);
        auto win = std::make_shared<engine::display::Sprite>();
        auto c = dipCorner(m);
        win->setPosition(c.x, c.y);
        win->setTouchable(false);
        win->addChild(clip);
        // The rectangle belongs to the window and stays put while the clip moves inside it. A clip
        // lowered by its full height is therefore cut away completely.
        win->setClipRect(engine::Rect{0, 0, clip->width(), clip->height()});
        win->setVisible(false);
        // Each insertion pushes bowlF up by one, so under + m is again the place just below it and
        // the windows keep menu order.
        addChildAt(win, under + m);
        dipWindows[static_cast<size_t>(m)] = win;
        dipClips[static_cast<size_t>(m)] = clip;
    }
    for (int m = 0; m < MENUS; ++m) {
        auto item = CutletParts::itemClip(*this, "bowlMat" + std::to_string(m));
        vMat[static_cast<size_t>(m)] = item;
    }
    cook().showBubble(bubble(Main::LANG));

    std::vector<engine::display::DisplayObject*> eggLayers;
    for (auto& e : eggs) eggLayers.push_back(e.get());
    egg = VesselLayers::egg("egg", kit::KitParts::egg(), EGG_TOTAL, eggLayers);
    egg->place = {430, 350};

    eggMixAct = stir("eggMix", "whisk0000", {40, 160}, {350, 450}, TOTAL_MIX,
                     kit::StirAction::Form::Directional, {240, 520}, eggMix.get());
    eggMixAct->onDone = [this] { cook().hideBubble(); };

    auto item = vMat[static_cast<size_t>(menu)];
    addMat = dragIn("addMat", item, {400, 380}, nullptr);
    // Silenced because dip() plays its own sound on the hit.
    addMat->hitSound.clear();
    addMat->onStart = [item] { item->setCurrentFrame(0); };
    addMat->onHit = [this, menu] { dip(menu); };

    removeMat = add<kit::DragOutAction>("removeMat");
    removeMat->vessel = bowlB.get();
    removeMat->item = item;
    removeMat->piece = dipWindows[static_cast<size_t>(menu)].get();
    removeMat->limitX = REMOVE_LIMIT;
    removeMat->guideDeg = 210;
    removeMat->outTo = engine::Point{70, 400};
    removeMat->outTime = 0.2;
    removeMat->fadeDelay = 0.3;
    removeMat->fadeTime = 0.5;
    removeMat->nextDelay = 0.8;
    removeMat->touchSound = manager::SOUND_TOUCH;
    // The item was dragged in on frame 0; frame 1 gives it its dipped look for the way out.
    removeMat->onStart = [item] { item->setCurrentFrame(1); };
    _actArr = {"egg", "eggMix", "addMat", "removeMat"};
}

// The menu must already be in range, as drawTools() makes sure. The clip sinks by its own height
// in 0.3 s, waits out of sight until 0.5 s, then rises in 0.2 s, so the dip is over after 0.7 s.
void RecipeH_3::dip(int menu) {
    auto& win = *dipWindows[static_cast<size_t>(menu)];
    auto& clip = *dipClips[static_cast<size_t>(menu)];
    win.setVisible(true);
    clip.setCurrentFrame(0);
    clip.setY(0);
    const float h = clip.height();
    engine::display::tween(Juggler::main(), clip, 0.3).to(props::y(clip), h);
    sfx(manager::SOUND_SAUCE_WRING_SHORT);
    // The frame changes here, while the clip is fully below its window, so the switch to the
    // coated picture isn't seen.
    after(0.5, [this, menu] {
        auto& c = *dipClips[static_cast<size_t>(menu)];
        c.setCurrentFrame(1);
        engine::display::tween(Juggler::main(), c, 0.2).to(props::y(c), 0);
    });
}

}  // namespace game::cook
