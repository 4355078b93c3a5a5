/*
 * Makes the pasta sauce in the frying pan, with cards, act list and finished look all chosen by
 * the menu number. A picked card either puts a seasoning's act at the front of the list or drops
 * pieces into the pan. The dropped pieces and their places are kept in vDeco and _places, two
 * lists matched index by index. The first tongs draw the pieces together and fade them into the
 * sauce's look, the second blend in the noodles. drawTools reads the menu number and layers that
 * drawContents sets, so it must run after it.
 */
#include "game/cook/Recipe_D/RecipeD_12.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Recipe_D/SauceData.h"
#include "game/cook/kit/CardMenu.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/ChangeObj.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/cook/material/SauceObj.h"
#include "game/custom/ColorConst.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
using engine::display::DisplayObject;
namespace props = engine::display::props;

namespace {
kit::StoveStep::Look saucePan() {
    kit::StoveStep::Look look;
    look.vessel = {"frypan0000", {240, 495}};
    look.front = {"frypanF0000", {240, 555}};
    look.handle = {"frypanH0000", {240, 695}};
    // The oil lies in the pan under the bubbling; it does not turn with the contents.
    look.water = {"frypanOil0000", {240, 500}, kit::Pic::Atlas::Shop};
    look.boilKind = "boilFrypanY";
    look.boilAt = {240, 470};
    look.contentsAt = RecipeD_12::CONTENTS_AT;
    // The bubbling waits for the oil: the oil act's onDone starts it.
    look.boiling = false;
    return look;
}

// Shown from alpha 0 the first time, then tweened to `alpha` over 0.2 s.
void fadeTo(DisplayObject& l, double alpha) {
    if (!l.visible()) {
        l.setVisible(true);
        l.setAlpha(0);
    }
    // The new tween starts from the alpha reached so far, and values arriving within 0.2 s do not
    // fight over it.
    Juggler::main().removeTweens(&l);
    engine::display::tween(Juggler::main(), l, 0.2).to(props::alpha(l), static_cast<float>(alpha));
}

// Puts the object on top of its siblings, so layers stack in the order they are used and not the
// order they were built. Without a parent it does nothing.
void raise(DisplayObject& l) {
    if (auto* p = l.parent()) p->setChildIndex(&l, p->numChildren() - 1);
}
}  // namespace

// The table is built at the first call and shared by all steps. A menu or card outside it gets the
// empty card, with no seasoning and no pieces, so callers need no check of their own.
const RecipeD_12::Card& RecipeD_12::cardOf(int menu, int card) {
    static const std::vector<std::array<Card, CARDS>> table = [] {
        std::vector<std::array<Card, CARDS>> t(6);
        for (int m = 0; m < 6; ++m)
            for (int c = 0; c < CARDS; ++c) {
                t[m][c].frame = data::SAUCE_PIC[m][c];
                t[m][c].seasoning = data::SAUCE_SEASONING[m][c];
            }
        // Each piece names its own menu and card, and keeps the data's order within that card. The
        // single scale serves for both x and y.
        for (const auto& p : data::SAUCE_PIECES)
            t[p.menu][p.card].pieces.push_back({p.id, p.x, p.y, p.scale, p.scale, p.deg});
        return t;
    }();
    static const Card none;
    if (menu < 0 || menu >= static_cast<int>(table.size()) || card < 0 || card >= CARDS)
        return none;
    return table[menu][card];
}

// Menu 0 gives fire, oil, menu, ketchup, tongs, addNoodle, tongs2; menu 2 has milk in ketchup's
// place, and menus 4 and 5 have neither.
std::vector<std::string> RecipeD_12::actionsOf(int menu) {
    std::vector<std::string> out{"fire", "oil", "menu"};
    if (menu == 0 || menu == 1) out.push_back("ketchup");
    if (menu == 2 || menu == 3) out.push_back("milk");
    out.insert(out.end(), {"tongs", "addNoodle", "tongs2"});
    return out;
}

RecipeD_12::RecipeD_12(CookObj& cookObj) : StoveStep(cookObj, "D_12", saucePan()) {}

void RecipeD_12::drawContents() {
    auto atlas = shopAtlas();
    _menu = cook().mMat();
    _idx = 0;
    // vDeco holds bare pointers, so entries from an earlier drawing must go before new pieces are
    // recorded.
    vDeco.clear();
    _places.clear();
    vPastaMat.clear();
    // The oil is the base's water picture, which saucePan set to the oil's image; the pour below
    // works on it under this name.
    oilLayer = water;
    ketchupLayer = layer(atlas, "frypanKetchup0000");
    milkLayer = layer(atlas, "frypanMilk0000");
    noodleLayer = layer(atlas, "frypanNoodle0000");
    saltLayer = layer(atlas, "frypanSalt20000");
    pepperLayer = layer(atlas, "frypanPepper20000");
    cheeseLayer = layer(atlas, "frypanCheese0000");
    for (int m = 0; m < 6; ++m) {
        auto c = contents->addChild(
            std::make_shared<ChangeObj>(std::vector<std::vector<engine::render::Frame>>{
                atlas->getFrames("pastarMat" + std::to_string(m))}));
        c->setTouchable(false);
        c->setVisible(false);
        vPastaMat.push_back(c);
    }
    if (auto* b = bar()) b->init(6);
}

void RecipeD_12::startAct(const std::string& name) {
    // The tongs gather the sauce's pieces as they come, so none crosses the rim as it turns.
    if (name == "tongs") gather(0.25);
    StoveStep::startAct(name);
}

// Pulls the pieces to within the tongs' reach, over the given time or at once when it is 0 or
// less.
void RecipeD_12::gather(double time) {
    auto& juggler = engine::core::Juggler::main();
    for (size_t i = 0; i < vDeco.size() && i < _places.size(); ++i) {
        auto* p = vDeco[i];
        const auto at = _places[i];
        // The distance is taken from the contents' origin, and 30 px times the scale is kept free
        // for the piece's own size. With 90 allowed, a piece 120 out gets k 0.75 and moves
        // straight inwards.
        const float d = std::hypot(at.x, at.y), most = TURN_REACH - 30 * p->scaleX();
        const float k = d > most ? most / d : 1.f;
        // A piece at rest within reach is left alone; one within reach but still in a tween goes
        // on, to be sent to its place directly.
        if (k == 1.f && !juggler.containsTweens(p)) continue;
        // Still falling or laid too far out: straight to its place within the reach.
        juggler.removeTweens(p);
        if (time <= 0) {
            p->setPosition(at.x * k, at.y * k);
            continue;
        }
        engine::display::tween(juggler, *p, time)
            .to(engine::display::props::x(*p), at.x * k)
            .to(engine::display::props::y(*p), at.y * k);
    }
}

// The clamp gives a picture even for a menu number outside 0 to 5. It needs the six entries made
// by drawContents, so it must not be called after destroy.
ChangeObj& RecipeD_12::look() const {
    return *vPastaMat[static_cast<size_t>(std::clamp(_menu, 0, 5))];
}

void RecipeD_12::drawTools() {
    auto atlas = shopAtlas();
    auto oil = pour("oil", kit::KitParts::oil(), {335, 330}, nullptr);
    oil->onValue = [this](double r) {
        if (!oilLayer->visible()) {
            oilLayer->setVisible(true);
            oilLayer->setAlpha(0);
        }
        oilLayer->setAlpha(static_cast<float>(r));
    };
    // Bubbling, steam and sizzle begin only once the oil is all in; boil and steam may be null.
    oil->onDone = [this] {
        if (boil) boil->start();
        if (steam) steam->start();
        cook().playSound(manager::SOUND_FRYPAN_OIL0, 999);
    };
    auto milk = pour("milk", kit::KitParts::liquid(LiquidObj::MILK), {335, 360}, nullptr);
    milk->onValue = [this](double r) {
        milkLayer->setVisible(true);
        milkLayer->setAlpha(static_cast<float>(r));
    };
    pour("wine", kit::KitParts::liquid(LiquidObj::WINE_W), {335, 360}, nullptr);
    auto ketchup = sprinkle(
        "ketchup", kit::KitParts::sauce(SauceObj::TYPE_TUBE, "ketchup", custom::ColorConst::RED),
        {400, 400});
    ketchup->onValue = [this](double r) { fadeTo(*ketchupLayer, r); };
    // Like the wine, these are not in actionsOf; they run only when a picked card names them as
    // its seasoning.
    for (auto [name, kind, l] : {std::tuple{"salt", PowderSObj::SALT, saltLayer.get()},
                                 {"pepper", PowderSObj::PEPPER, pepperLayer.get()},
                                 {"cheese", PowderSObj::CHEESE, cheeseLayer.get()}}) {
        auto s = sprinkle(name, kit::KitParts::shaker(kind), {350, 350});
        s->onValue = [l](double r) {
            raise(*l);
            fadeTo(*l, r);
        };
    }

    drops = add<kit::PieceDropAction>("drops");
    drops->atlas = atlas;
    drops->parent = contents.get();
    drops->origin = CONTENTS_AT;
    drops->every = DROP_EVERY;
    drops->onDrop = [this](engine::display::Image& pic, const kit::PieceDropAction::Piece& p) {
        vDeco.push_back(&pic);
        // Piece places are on the stage, so the contents' origin is taken off to give the local
        // places gather measures. Pushed together with the picture to keep both lists in step.
        _places.push_back({p.x - CONTENTS_AT.x, p.y - CONTENTS_AT.y});
    };
    menu = add<kit::MenuPickAction>("menu");
    menu->reenter = true;
    menu->picks = CARDS;
    MatMenuObj::Options opt;
    opt.count = CARDS;
    opt.appear = MatMenuObj::SAMETIME;
    opt.check = false;
    opt.inactive = true;
    for (int c = 0; c < CARDS; ++c) opt.frames.push_back(cardOf(_menu, c).frame);
    menu->maker = kit::CardMenu::maker(atlas->getFrames("matPic"), opt);
    menu->onPick = [this](int card) { pick(card); };

    for (auto* t : {&tongs, &tongs2}) {
        *t = stir(t == &tongs ? "tongs" : "tongs2", "tongs0000", {40, 120}, {330, 390}, TOTAL_BAR,
                  kit::StirAction::Form::Directional, {240, 485});
        (*t)->hideGuideOnTouch = true;
        (*t)->scoreAtEnd = true;
        (*t)->stopSoundAtEnd = false;
        (*t)->fadeTime = 0.5;
    }
    // A touch before the gathering is over finishes it at once.
    tongs->onTouch = [this] { gather(0); };
    tongs->onTick = [this](int before, int) {
        const double r = static_cast<double>(before) / TOTAL_BAR;
        auto& l = look();
        // The first tick has r 0, so the look comes to the top still transparent and nothing
        // jumps. Halfway through, the look and the pieces each stand at alpha 0.5.
        if (before == 0) {
            raise(l);
            l.init();
        }
        l.setAlpha(static_cast<float>(r));
        for (auto* p : vDeco) p->setAlpha(static_cast<float>(1 - r));
    };
    tongs2->onTick = [this](int before, int) {
        const double r = static_cast<double>(before) / TOTAL_BAR;
        look().overlapSet(r);
        noodleLayer->setAlpha(static_cast<float>(1 - r));
    };

    noodleBundle = picture(atlas, "noodle0000", 400, 354);
    noodleBundle->setVisible(false);
    auto noodles = dragIn("addNoodle", noodleBundle, {400, 354}, nullptr);
    noodles->rule = kit::DragInAction::Rule::TouchInTarget;
    noodles->backTo = engine::Point{414, 354};
    noodles->backTime = 0.1;
    noodles->guideAgainDelay = 0.1;
    noodles->onHit = [this] {
        // The first tongs left the sauce's look on top, and the noodles would land beneath it.
        raise(*noodleLayer);
        noodleLayer->setVisible(true);
        noodleLayer->setAlpha(1);
        // Starts a fifth too large and shrinks to size in 0.2 s, so the noodles seem to settle
        // into the pan.
        noodleLayer->setScale(1.2f);
        engine::display::tween(Juggler::main(), *noodleLayer, 0.2)
            .to(props::scale(*noodleLayer), 1);
    };
    auto list = actionsOf(_menu);
    _actArr.assign(list.begin(), list.end());
}

void RecipeD_12::pick(int card) {
    sfx(manager::SOUND_CLICK);
    const auto& c = cardOf(_menu, card);
    // Counted before the test below, so the sixth card finds 6 < 6 false and does not call the
    // menu back.
    ++_idx;
    if (!c.seasoning.empty()) {
        // The tool runs now; the cards come back after it while some are left.
        if (_idx < CARDS) {
            _actArr.push_front("menu");
            menu->leave();
        }
        // Pushed after the menu and so ahead of it: picking salt as the third card makes the list
        // begin salt, menu.
        _actArr.push_front(c.seasoning);
        return;
    }
    // A piece the card lays out over the pan's walls lands on its floor instead, pulled
    // straight in towards the middle.
    std::vector<kit::PieceDropAction::Piece> onFloor = c.pieces;
    // Works on a copy, since the card belongs to the shared table and moved places would stay for
    // the next time.
    for (auto& p : onFloor) {
        const engine::Point at = onTheFloor(p);
        p.x = at.x;
        p.y = at.y;
    }
    drops->drop(*this, onFloor);
}

// Finds how far a piece must slide towards the pan's middle for its whole outline to lie on the
// floor. Without the pan's pictures or the piece's frame there is nothing to measure, and the
// place is returned as given.
engine::Point RecipeD_12::onTheFloor(const kit::PieceDropAction::Piece& p) {
    const engine::Point at{p.x, p.y};
    auto atlas = shopAtlas();
    if (!vessel || !front || !atlas || !atlas->has(drops->frameName(p.id))) return at;
    // The floor in sight: 30 px inside the pan's sides, 25 inside its back, down to the lip of
    // its front.
    const engine::Rect pan = vessel->getBounds(nullptr), lip = front->getBounds(nullptr);
    // The floor is two half ellipses sharing one width, with separate heights above and below the
    // middle. A pan 300 by 200 gives a 120 and up 75.
    const float cx = pan.x + pan.width / 2, cy = pan.y + pan.height / 2;
    const float a = pan.width / 2 - 30, up = pan.height / 2 - 25, down = lip.bottom() - cy;
    // The piece's paint, turned as it lands: its sides' middles and, as its shapes are round,
    // three quarters of the way out to its corners.
    const auto& f = atlas->getFrame(drops->frameName(p.id));
    // Edges are measured from the middle of the full frame, not of the painted region: a frame 60
    // wide with offset 10 and region 40 gives -20 and 20.
    const float l = f.offsetX - f.width() / 2, t = f.offsetY - f.height() / 2;
    const float r = l + f.region.width, b = t + f.region.height, mx = (l + r) / 2, my = (t + b) / 2;
    const engine::Point rim[8] = {{l, my},
                                  {r, my},
                                  {mx, t},
                                  {mx, b},
                                  {mx + (l - mx) * 0.75f, my + (t - my) * 0.75f},
                                  {mx + (r - mx) * 0.75f, my + (t - my) * 0.75f},
                                  {mx + (l - mx) * 0.75f, my + (b - my) * 0.75f},
                                  {mx + (r - mx) * 0.75f, my + (b - my) * 0.75f}};
    const float turn = static_cast<float>(p.deg * M_PI / 180), c = std::cos(turn),
                s = std::sin(turn);
    // Turns and scales each rim point, then adds the piece's distance from the middle shortened by
    // k.
    auto fits = [&](float k) {
        for (const auto& q : rim) {
            const float x = (q.x * c - q.y * s) * p.scaleX + (at.x - cx) * k,
                        y = (q.x * s + q.y * c) * p.scaleY + (at.y - cy) * k;
            // Dividing by the half axes makes the edge equal 1, with negative y above the middle.
            // With a 120 and up 75, the point 60, -60 gives about 0.94 and fits.
            if (std::hypot(x / a, y / (y < 0 ? up : down)) > 1) return false;
        }
        return true;
    };
    // Starts with the place as given and gives way by 0.02 at a time, so a piece moves little more
    // than it has to. At k 0.9 one lying 100 px out lands 90 px out.
    float k = 1;
    while (k > 0 && !fits(k)) k -= 0.02f;
    // The steps can end just below 0, which would put the piece past the middle; one that fits
    // nowhere lands on the middle itself.
    k = std::max(k, 0.f);
    return {cx + (at.x - cx) * k, cy + (at.y - cy) * k};
}

// Destroys the pasta looks and drops the bare piece pointers before the base takes down the rest,
// so none outlives its picture.
void RecipeD_12::destroy() {
    for (auto& l : vPastaMat)
        if (l) l->destroy();
    vPastaMat.clear();
    vDeco.clear();
    _places.clear();
    StoveStep::destroy();
}

}  // namespace game::cook
