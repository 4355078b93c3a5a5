/*
 * Lays out the final plate for four menus from a single picture table and one Plating record per
 * menu. drawPlate creates every picture hidden, reveals the ones the record names, registers the
 * actions of all menus and copies the record's action list, which decides what runs. Pictures are
 * found again by frame name through pic, so the names in the table, the records and the callbacks
 * have to agree. startOwnAct translates the one action name that the base class knows under
 * another name.
 */
#include "game/cook/Recipe_F/RecipeF_6.h"

#include <cmath>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/GasRangeStep.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/kit/SprinkleAction.h"
#include "game/cook/material/PowderSObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

namespace {
// Every picture of the plating, back to front, with its place.
struct Placed {
    const char* frame;
    float x, y;
};
// The entry "odeng" is a marker, not a frame: drawPlate puts an empty sprite there, so the fish
// cakes dropped into it later lie in front of bowlB0000 and behind bowlF0000. Its coordinates are
// not used.
constexpr Placed PICTURES[] = {
    {"dish0000", 240, 510},          {"dishTteokbokki0000", 240, 510}, {"dishEgg0000", 270, 480},
    {"dishFriedFood0000", 240, 510}, {"dishSundae0000", 240, 490},     {"dishSalt0000", 260, 570},
    {"dishPepper0000", 260, 570},    {"bowlB0000", 240, 470},          {"odeng", 0, 0},
    {"dishParsley0000", 240, 495},   {"bowlF0000", 240, 548},
};
// What each garnish becomes once it lands.
constexpr const char* LANDED[] = {"dishEgg0000", "dishParsley0000"};
}  // namespace

RecipeF_6::Plating RecipeF_6::platingOf(int menu) {
    switch (menu) {
        case 1:
            return {{"dish0000"}, false, {}, {"show", "showBtn"}, 0.5};
        case 2:
            return {{"dish0000", "dishSundae0000"}, true, {}, {"salt", "pepper", "showBtn"}, 0.5};
        case 3:
            return {{"bowlB0000", "bowlF0000"}, true, {1}, {"oden", "addMat", "showBtn"}, 0.8};
        default:
            return {{"dish0000", "dishTteokbokki0000"}, true, {0}, {"addMat", "showBtn"}, 0.5};
    }
}

const std::vector<kit::PieceDropAction::Piece>& RecipeF_6::odeng() {
    static const std::vector<kit::PieceDropAction::Piece> t{
        {0, 270, 400}, {1, 160, 430}, {2, 110, 450}, {3, 305, 450}, {4, 370, 450}};
    return t;
}

RecipeF_6::RecipeF_6(CookObj& cookObj) : FinalPlatingStep(cookObj, "F_6") {}

// Searches the pictures made by drawPlate, so before that it finds nothing. An unknown frame name
// gives null.
std::shared_ptr<engine::display::Image> RecipeF_6::pic(const std::string& frame) const {
    for (const auto& [name, p] : _pics)
        if (name == frame) return p;
    return nullptr;
}

void RecipeF_6::drawPlate() {
    auto atlas = shopAtlas();
    const int menu = cook().mMat();
    const Plating plating = platingOf(menu);
    _pics.clear();
    for (const auto& p : PICTURES) {
        if (std::string(p.frame) == "odeng") {
            odengSp = addChild(std::make_shared<engine::display::Sprite>());
            odengSp->setTouchable(false);
            plated.push_back(odengSp);
            continue;
        }
        auto img = picture(atlas, p.frame, p.x, p.y);
        img->setVisible(false);
        _pics.emplace_back(p.frame, img);
        plated.push_back(img);
    }
    for (const auto& name : plating.shown)
        if (auto p = pic(name)) p->setVisible(true);
    steam = addChild(kit::GasRangeStep::makeLoop("fog"));
    steam->setPosition(230, 350);
    // Menu 1 leaves the steam off here, as its dish is still empty; startOwnAct turns it on when
    // the food arrives.
    if (plating.steam) steam->start();
    vMat.clear();
    for (int i = 0; i < 2; ++i) {
        vMat.push_back(clip(atlas, "dishMat" + std::to_string(i)));
    }
    _garnishes = plating.garnishes;
    _next = 0;
    // Without garnishes the index falls back to 0, so the vMat lookup below still has a valid
    // element.
    _now = _garnishes.empty() ? 0 : _garnishes.front();

    addMat = add<kit::DragInAction>("addMat");
    addMat->item = vMat[static_cast<size_t>(_now)];
    addMat->from = {400, 350};
    addMat->guide = {340, 400};
    addMat->rule = kit::DragInAction::Rule::NearPoint;
    addMat->point = {240, 450};
    // Strictly nearer than 100: a garnish exactly 100 away misses.
    addMat->radius = std::nextafter(HIT_RADIUS, 0.f);
    addMat->onStart = [this] {
        // For an empty list, size() - 1 would wrap round to a huge unsigned number and the lookup
        // would run past the end.
        if (_garnishes.empty()) return;
        _now = _garnishes[std::min(_next, _garnishes.size() - 1)];
        ++_next;
        addMat->item = vMat[static_cast<size_t>(_now)];
        addMat->item->setAlpha(1);
    };
    addMat->onHit = [this] {
        if (auto p = pic(LANDED[_now == 1 ? 1 : 0])) kit::KitStep::dropIn(*p, 100, 0.3);
    };

    for (auto [name, kind, frame] :
         {std::tuple{"salt", PowderSObj::SALT, "dishSalt0000"},
          std::tuple{"pepper", PowderSObj::HOTPEPPER, "dishPepper0000"}}) {
        auto s = add<kit::SprinkleAction>(name);
        s->maker = kit::KitParts::shaker(kind);
        s->place = {350, 340};
        auto p = pic(frame);
        const bool grows = std::string(name) == "salt";
        // Salt grows and pepper fades in: at r 0.25 the salt heads for a quarter of its size over
        // 0.2 s, while the pepper takes alpha 0.25 at once. Visibility is read before it is set,
        // because afterwards the first call could not be told apart and the salt would not start
        // from scale 0.
        s->onValue = [p, grows](double r) {
            const bool first = !p->visible();
            p->setVisible(true);
            if (!grows) {
                p->setAlpha(static_cast<float>(r));
                return;
            }
            if (first) p->setScale(0);
            Juggler::main().removeTweens(p.get());
            engine::display::tween(Juggler::main(), *p, 0.2)
                .to(props::scale(*p), static_cast<float>(r));
        };
    }

    drops = add<kit::PieceDropAction>("oden");
    drops->atlas = atlas;
    // The sprite comes from the picture loop above, which therefore has to run before this.
    drops->parent = odengSp.get();
    // The index goes before the four-digit frame suffix: id 3 gives "bowlOdeng30000".
    drops->frameName = [](int id) { return "bowlOdeng" + std::to_string(id) + "0000"; };
    drops->every = 0.2;
    drops->height = 100;
    drops->seconds = 0.3;
    drops->sound = manager::SOUND_WATER_IN;
    drops->startPieces = odeng();
    drops->next = 1.0;

    if (menu == 1) dish = pic("dishFriedFood0000");
    dishNextDelay = 0.5;
    showBarFull();
    setFirstActDelay(plating.firstAfter);
    _actArr.assign(plating.actions.begin(), plating.actions.end());
}

// Only "show" is handled here, and it is passed on as "showDish"; other names reach the base class
// unchanged.
void RecipeF_6::startOwnAct(const std::string& name) {
    if (name != "show") {
        FinalPlatingStep::startOwnAct(name);
        return;
    }
    // The fried food settles onto the dish under the steam.
    steam->start();
    FinalPlatingStep::startOwnAct("showDish");
}

void RecipeF_6::destroy() {
    // steam is null until drawPlate has run, hence the check.
    if (steam) steam->stop();
    FinalPlatingStep::destroy();
}

}  // namespace game::cook
