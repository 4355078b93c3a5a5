/*
 * Builds a pan scene from two tables: groups() describes the roast pieces and flow() picks the
 * actions, the dragged clip and the group for the menu. Both are virtual, so a subclass can change
 * the food and keep the machinery. vTRoast owns the pieces of each group, while vRoast holds plain
 * pointers to those now in the pan. addRoast fills the pan, showRoast hides or shows its pieces
 * during the drag out, and removePhisics empties it.
 */
#include "game/cook/Recipe_E/RecipeE_3.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/PowderSObj.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/cook/PhisicsWhisk.h"

namespace game::cook {

namespace {
constexpr int MASS = 2, CORNERS = 16;
constexpr float DROP_X = 240, DROP_Y = 490;
}  // namespace

RecipeE_3::RecipeE_3(CookObj& cookObj, std::string name) : PanRoastStep(cookObj, std::move(name)) {}

std::vector<RecipeE_3::Group> RecipeE_3::groups() const {
    return {{"roastMat0", 2, 55, 20, true, {}},
            {"roastMat1", 1, 75, 50, false, {}},
            {"roastMat2", 1, 80, 40, true, {"frypanSalt0000", "frypanPepper0000"}},
            {"roastMat3", 5, 20, 20, true, {}}};
}

// The two numbers are the clip and the group: menu 3 drags "frypanMat1" and drops groups()[2].
// Menu 2 lists "roastMat" twice, first for group 0 and then for the egg. Menus other than 2 and 3
// get the last row.
RecipeE_3::Flow RecipeE_3::flow(int menu) const {
    if (menu == 2)
        return {{"fire", "oil", "addMat", "roastMat", "removeMat", "addEgg", "roastMat"}, 0, 0};
    if (menu == 3)
        return {{"fire", "oil", "addMat", "salt", "pepper", "roastMat", "removeMat"}, 1, 2};
    return {{"fire", "oil", "addMat", "roastMat", "removeMat"}, 2, 3};
}

void RecipeE_3::drawContents() {
    auto atlas = shopAtlas();
    _flow = flow(cook().mMat());
    vTRoast.clear();
    vRoast.clear();
    const auto gs = groups();
    // Each group is built, hidden, whatever the menu, because one flow may use more than one of
    // them.
    for (size_t g = 0; g < gs.size(); ++g) {
        std::vector<engine::render::Frame> frames = atlas->getFrames(gs[g].clip);
        std::vector<std::shared_ptr<ChangeObj>> group;
        for (int i = 0; i < gs[g].count; ++i) {
            std::vector<std::vector<engine::render::Frame>> textures{frames};
            for (const auto& o : gs[g].overlays) textures.push_back({atlas->getFrame(o)});
            auto piece = addChild(std::make_shared<ChangeObj>(textures));
            piece->setTouchable(false);
            piece->setVisible(false);
            group.push_back(piece);
        }
        vTRoast.push_back(group);
    }
}

void RecipeE_3::drawScene() {
    // The base call comes first: _flow is filled in drawContents, and addMat, removeMat and
    // roastMat are used below.
    PanRoastStep::drawScene();
    auto atlas = shopAtlas();
    vMat.clear();
    for (int i = 0; i < 4; ++i) {
        auto frames = atlas->getFrames("frypanMat" + std::to_string(i));
        // A clip without frames is left out, so a place in vMat need not equal the number in the
        // clip's name. The drag item is therefore matched by i and not looked up in vMat.
        if (frames.empty()) continue;
        auto c = addChild(std::make_shared<engine::display::MovieClip>(frames));
        c->alignPivotCenter();
        c->setVisible(false);
        c->setTouchable(false);
        if (i == _flow.item) addMat->item = removeMat->item = c;
        vMat.push_back(c);
    }
    pourOil();
    int overlay = 0;
    for (auto [name, kind] :
         {std::pair{"salt", PowderSObj::SALT}, {"pepper", PowderSObj::PEPPER}}) {
        auto s = sprinkle(name, kit::KitParts::shaker(kind), {400, 400});
        // The overlay number is the place in the group's overlays list: 0 for salt, 1 for pepper.
        s->onValue = [this, overlay](double v) {
            for (auto* p : vRoast) p->addSubMat(overlay, v);
        };
        ++overlay;
    }
    addEgg = add<kit::EggCrackAction>("addEgg");
    addEgg->maker = kit::KitParts::egg();
    addEgg->place = {430, 340};
    // The egg is group 1. It needs no drag, so it goes into the pan straight from the crack.
    addEgg->onEgg = [this](int) {
        addRoast(1);
        cook().playSound(manager::SOUND_FRYPAN_OIL1, 999);
    };
    onPiecesIn = [this] { addRoast(_flow.group); };
    onPanEmptied = [this] { removePhisics(); };
    removeMat->onStart = [this] {
        if (auto* m = dynamic_cast<engine::display::MovieClip*>(removeMat->item.get()))
            m->gotoAndStop(1);
    };
    // While the clip is dragged it stands in for the pieces, so they are hidden; if it goes back,
    // they show again.
    removeMat->onGrab = [this] { showRoast(false); };
    removeMat->onBack = [this] { showRoast(true); };
    removeMat->outTo = engine::Point{70, 350};
    removeMat->outTime = 0.2;
    removeMat->fadeDelay = 0.2;
    removeMat->fadeTime = 0.4;
    _actArr.assign(_flow.actions.begin(), _flow.actions.end());
}

void RecipeE_3::addRoast(int group) {
    const auto gs = groups();
    // An unknown group number returns before anything is changed.
    if (group < 0 || group >= static_cast<int>(vTRoast.size())) return;
    auto* pan = whisk.get();
    // The turner gets the newest group alone, while vRoast keeps growing until removePhisics
    // clears it.
    roastMat->pieces.clear();
    for (auto& piece : vTRoast[static_cast<size_t>(group)]) {
        vRoast.push_back(piece.get());
        roastMat->pieces.push_back(piece.get());
        piece->init();
        piece->setPosition(DROP_X, DROP_Y);
        const auto& g = gs[static_cast<size_t>(group)];
        // Without a whisk the pieces still appear and roast, but get no physics bodies.
        if (pan)
            pan->init(piece, objects::cook::PhisicsWhisk::SHAPE_POLYGON, static_cast<int>(DROP_X),
                      static_cast<int>(DROP_Y), MASS, 0, g.rx, g.ry, CORNERS, g.rotate);
    }
    roastMat->onTick = [this](int) {
        // A tick adds 0.01 to each piece in the pan, so 100 ticks complete the change.
        for (auto* p : vRoast) p->overlap(0.01);
    };
}

void RecipeE_3::showRoast(bool on) {
    for (auto* p : vRoast) p->setVisible(on);
}

// Clearing vRoast drops pointers only; the pieces stay in vTRoast. A group added afterwards is
// then the only one the roast tick reaches.
void RecipeE_3::removePhisics() {
    if (whisk) whisk->destroy();
    for (auto* p : vRoast) p->setVisible(false);
    vRoast.clear();
}

}  // namespace game::cook
