/*
 * Builds the burger in four acts: pick layers, pick a sauce, paint it on, add the top bun. Picks
 * go two ways: to the screen through PieceDropAction, and into tmpObj as "deco" and "sauce", where
 * later steps read them. The sauce pick also prepares the painting act, so "sauceMenu" must come
 * before "cream". _idx counts the layer picks and shifts each new layer accordingly.
 */
#include "game/cook/Recipe_E/RecipeE_6.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/kit/CardMenu.h"
#include "game/cook/kit/DrawSurface.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

RecipeE_6::RecipeE_6(CookObj& cookObj) : KitStep(cookObj, "E_6") {
    setFirstActDelay(0.3);
}

void RecipeE_6::drawScene() {
    auto atlas = Assets::getAtlasCook(cook().shopId());
    _idx = 0;
    // Emptied with _idx, so a scene drawn again does not add its picks to an earlier list.
    cook().tmpObj().setList("deco", {});
    picture(atlas, "dish0000", 240, 580);
    picture(atlas, "breadB0000", 240, 575);
    // Dropped pieces go into this sprite, which is added before the sauce and the top bun and so
    // stays beneath both, however late a piece lands.
    matSp = addChild(std::make_shared<engine::display::Sprite>());
    matSp->setTouchable(false);
    sauce = addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames("sauce0")));
    sauce->alignPivotCenter();
    sauce->setPosition(240, 460);
    sauce->setTouchable(false);
    sauce->setVisible(false);
    breadT = picture(atlas, "breadT0000", 240, 440);
    breadT->setVisible(false);
    creamTong =
        addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames("creamTong")));
    creamTong->setPivot(48, 150);
    creamTong->setVisible(false);

    pieces = add<kit::PieceDropAction>("drop");
    pieces->atlas = atlas;
    pieces->parent = matSp.get();
    pieces->frameName = BurgerLayers::texture;
    pieces->every = DROP_GAP;

    const int menu = cook().mMat();
    layers = add<kit::MenuPickAction>("menu");
    layers->picks = BurgerLayers::CARDS;
    layers->maker = [menu](CookObj& c) {
        auto atlas = Assets::getAtlasCook(c.shopId());
        MatMenuObj::Options o;
        o.count = BurgerLayers::CARDS;
        o.appear = MatMenuObj::SAMETIME;
        o.check = false;
        o.inactive = true;
        o.frames = BurgerLayers::cardFrames(menu);
        return std::make_shared<kit::CardMenu>(c, atlas->getFrames("decoPic"), o);
    };
    layers->onPick = [this](int card) { pickLayer(card); };

    sauces = add<kit::MenuPickAction>("sauceMenu");
    sauces->maker = [](CookObj& c) {
        auto atlas = Assets::getAtlasCook(c.shopId());
        MatMenuObj::Options o;
        o.count = 4;
        o.appear = MatMenuObj::SEQUENCE;
        return std::make_shared<kit::CardMenu>(c, atlas->getFrames("saucePic"), o, true);
    };
    // The layer cards stay until a sauce is chosen and are removed here. The number s selects the
    // matching frame of sauce and tong and the picture to paint with: s = 2 uses "sauce0002".
    // cream is created further down, which works because this runs only on a pick.
    sauces->onPick = [this, atlas](int s) {
        if (layers->menu()) layers->menu()->destroy();
        cook().tmpObj().setInt("sauce", s);
        sauce->gotoAndStop(s);
        creamTong->gotoAndStop(s);
        cream->maker = kit::DrawSurface::maker(atlas->getFrame("sauce000" + std::to_string(s)),
                                               Assets::getAtlasPng()->getFrame("drawer20000"));
    };

    cream = add<kit::PaintAction>("cream");
    cream->surfacePlace = {132, 398};
    cream->tool = creamTong;
    cream->place = {340, 480};
    cream->area = sauce.get();
    // The circles around the arrow start right of it: 10 px right of the sauce's middle, the
    // smallest of them still begins on the tong, so the circles cover the whole sauce.
    cream->guide = {250, 450};
    // The sauce clip stays hidden during the painting and appears once it is done.
    cream->onDone = [this] { sauce->setVisible(true); };

    // The bar is set up for CARDS picks, and pickLayer advances it by one each time.
    if (auto* b = bar()) b->init(BurgerLayers::CARDS);
    _actArr = {"menu", "sauceMenu", "cream", "breadT"};
}

void RecipeE_6::pickLayer(int card) {
    cook().tmpObj().push("deco", card);
    std::vector<kit::PieceDropAction::Piece> rows;
    // placed() gets _idx before it is raised, so the first pick is laid out with 0 and the second
    // with 1.
    for (const auto& p : BurgerLayers::placed(cook().mMat(), card, _idx))
        rows.push_back({p.id, p.x, p.y, p.scaleX, p.scaleY, p.deg});
    // A new pick drops its next waiting piece at once.
    pieces->drop(*this, rows);
    ++_idx;
    if (auto* b = bar(); b && b->incBar()) b->clearEff();
}

void RecipeE_6::startOwnAct(const std::string& name) {
    if (name != "breadT") {
        actionDone();
        return;
    }
    breadT->setVisible(true);
    engine::display::DisplayObject& b = *breadT;
    b.setY(440);
    dropIn(b, 100, 0.3);
    sfx(manager::SOUND_MAT_PUTDOWN);
    // Called right after the drop is started, so the act does not wait for the bun to land.
    actionDone();
}

}  // namespace game::cook
