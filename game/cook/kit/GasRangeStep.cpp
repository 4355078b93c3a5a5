/*
 * Assembles the range scene in layers and manages the pieces cooked on it. A subclass calls
 * drawRange() first, then draws its vessel and boil, then calls drawTop(), which copies raw
 * pointers to the flame, boil and steam into the fire action. makePhysics() has to run before
 * addRoast() and roast(), because they read whisk and physics as they stand. The pan's content
 * lives in roasting, and addRoast() and removePhysics() pass each change on to the roast actions
 * listed in _roasts.
 */
#include "game/cook/kit/GasRangeStep.h"

#include <algorithm>
#include <cmath>

#include "game/Assets.h"
#include "game/cook/Particles.h"
#include "game/cook/kit/LoopAniProp.h"
#include "game/cook/kit/LoopPicture.h"
#include "game/cook/kit/PanPhysics.h"
#include "game/cook/material/ChangeObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

using objects::cook::PhisicsWhisk;

// Returned by reference so a caller can assign the maker; the one static instance serves all range
// steps.
LoopProp::Maker& GasRangeStep::loopMaker() {
    static LoopProp::Maker maker;
    return maker;
}

GasRangeStep::PhysicsMaker& GasRangeStep::physicsMaker() {
    static PhysicsMaker maker;
    return maker;
}

std::shared_ptr<LoopProp> GasRangeStep::makeLoop(const std::string& kind) {
    // A maker may decline a kind by returning null, and the built-in prop is used for that kind.
    if (auto& m = loopMaker())
        if (auto p = m(kind)) return p;
    return std::make_shared<LoopAniProp>(kind, loopPicture(kind));
}

std::shared_ptr<LoopProp> GasRangeStep::loopPicture(const std::string& kind) {
    // Matches the prefix only, so "fireC" and "fireQ" share one flame picture. A kind that no test
    // here recognises ends as boiling water.
    if (kind.rfind("fire", 0) == 0) return std::make_shared<LoopPicture>("rangeFlame0000");
    if (kind == "fog" || kind == "smoke")
        return std::make_shared<LoopPicture>("steamPuff0000", true);
    if (kind == "boilPotY" || kind == "boilFrypanY")
        return std::make_shared<LoopPicture>("boilOil0000");
    return std::make_shared<LoopPicture>("boilWater0000");
}

GasRangeStep::GasRangeStep(CookObj& cookObj, std::string name)
    : GasRangeStep(cookObj, std::move(name), Range{}) {}

GasRangeStep::GasRangeStep(CookObj& cookObj, std::string name, Range look)
    : KitStep(cookObj, std::move(name)),
      VesselLayers(static_cast<KitStep&>(*this)),
      _range(std::move(look)) {}

namespace {
// The ellipse in the bounds of `inner` lies inside the one in the bounds of `outer` (with a
// margin): a round flame under a round vessel.
bool roundInside(const engine::display::DisplayObject& inner,
                 const engine::display::DisplayObject& outer) {
    const engine::Rect i = inner.getBounds(nullptr), o = outer.getBounds(nullptr);
    // Empty bounds count as not inside, which also keeps the divisions by rx and ry below away
    // from zero.
    if (i.width <= 0 || i.height <= 0 || o.width <= 0 || o.height <= 0) return false;
    const float cx = o.x + o.width / 2, cy = o.y + o.height / 2;
    const float rx = o.width / 2, ry = o.height / 2;
    constexpr int POINTS = 24;
    constexpr float LIMIT = 0.9f;
    // Tests 24 points of the inner outline, one every 15 degrees, against the outer ellipse scaled
    // to a unit circle. With a shared centre and an outer radius of 100, an inner radius of 90
    // gives 0.81 and passes, while 95 gives 0.9025 and fails the 0.9 limit.
    for (int k = 0; k < POINTS; ++k) {
        const float t = 6.2831853f * float(k) / POINTS;
        const float x = i.x + i.width / 2 * (1 + std::cos(t));
        const float y = i.y + i.height / 2 * (1 + std::sin(t));
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        if (dx * dx + dy * dy > LIMIT) return false;
    }
    return true;
}

// The box of `inner` lies inside the box of `front` (a margin for its edge, and clear of its
// ends, which may be rounded), an opaque picture drawn upright, whole and untinted over it.
bool boxUnder(const engine::display::DisplayObject& inner,
              const engine::display::DisplayObject& front) {
    using engine::render::BlendMode;
    // Ancestors are checked too, since a hidden, faded, masked or filtered parent would let the
    // inner picture show through or alter the cover.
    for (const engine::display::DisplayObject* o = &front; o; o = o->parent()) {
        const BlendMode b = o->blendMode();
        if (!o->visible() || o->alpha() != 1 || o->filter() || o->mask() ||
            (b != BlendMode::Auto && b != BlendMode::Normal && b != BlendMode::None))
            return false;
    }
    const engine::Matrix m = front.getTransformationMatrix(nullptr);
    // Non-zero off-diagonal terms mean rotation or skew, where the bounding box is larger than the
    // picture itself.
    if (m.b != 0 || m.c != 0) return false;
    const engine::Rect i = inner.getBounds(nullptr), f = front.getBounds(nullptr);
    constexpr float EDGE = 3;
    // A front 200 wide and 40 high gives ends = 20: the inner box must stay 20 clear of the left
    // and right edges but only 3 clear of top and bottom.
    const float ends = std::max(EDGE, f.height / 2);
    return !i.empty() && i.x >= f.x + ends && i.y >= f.y + EDGE && i.right() <= f.right() - ends &&
           i.bottom() <= f.bottom() - EDGE;
}
}  // namespace

void GasRangeStep::stillPieces(PieceList& fixed, CoverList& covered) const {
    rangeStill(fixed, covered, {}, nullptr);
}

void GasRangeStep::rangeStill(PieceList& fixed, CoverList& covered,
                              std::initializer_list<engine::display::DisplayObject*> parts,
                              engine::display::DisplayObject* vessel,
                              engine::display::DisplayObject* front) const {
    if (range) fixed.push_back(range.get());
    for (auto* p : parts)
        if (p) fixed.push_back(p);
    // The front is tried before the vessel, and the flame is paired with one cover at most. If
    // neither hides it, it goes into no list.
    if (!flame) return;
    if (front && boxUnder(*flame, *front))
        covered.emplace_back(flame.get(), front);
    else if (vessel && roundInside(*flame, *vessel))
        covered.emplace_back(flame.get(), vessel);
}

void GasRangeStep::drawRange(const std::string& flameKind) {
    range = picture(Assets::getAtlasToolR(), "gasRange0000", _range.rangeAt.x, _range.rangeAt.y);
    flame = addChild(makeLoop(flameKind.empty() ? _range.flameKind : flameKind));
    flame->setPosition(_range.flameAt.x, _range.flameAt.y);
    // Clearing these lets a kind that skips drawBoil() or makePhysics() be seen as having none.
    // _roasts holds raw pointers to actions of the previous drawing, so it must be emptied as
    // well.
    boil.reset();
    physics.reset();
    whisk.reset();
    pieces.clear();
    roasting.clear();
    _roasts.clear();
}

void GasRangeStep::drawBoil(const std::string& kind, float x, float y) {
    boil = addChild(makeLoop(kind));
    boil->setPosition(x, y);
}

void GasRangeStep::drawTop(bool boiling) {
    steam = addChild(makeLoop(_range.steamKind));
    steam->setPosition(_range.steamAt.x, _range.steamAt.y);
    fireBtn = addChild(std::make_shared<engine::display::Button>(
        Assets::getAtlasToolR()->getFrame("fireBtn0000")));
    fireBtn->alignPivotCenter();
    fireBtn->setPosition(_range.fireAt.x, _range.fireAt.y);
    fireBtn->setVisible(false);
    fire = std::make_shared<FireButtonAction>();
    fire->button = fireBtn;
    fire->flame = flame.get();
    fire->boiling = boiling;
    // The pointer is taken now, so a boil drawn after this call would never reach the action.
    fire->boil = boil.get();
    fire->steam = steam.get();
    // The tap hand on the button, unless the step places it elsewhere.
    fire->guide = _range.fireAt;
    addAction("fire", fire);
}

void GasRangeStep::makePhysics(int kind) {
    whisk.reset();
    // A plugged-in maker replaces the pan entirely: kind is not used and whisk stays null, which
    // addRoast() and removePhysics() check for.
    if (physicsMaker()) {
        physics = physicsMaker()(*this);
        return;
    }
    auto pan = addChild(std::make_shared<PanPhysics>(kind));
    pan->setTouchable(false);
    whisk = pan;
    physics = pan;
}

std::shared_ptr<ChangeObj> GasRangeStep::roastPiece(const std::string& prefix,
                                                    const std::vector<std::string>& overlays) {
    auto atlas = shopAtlas();
    // The first entry is the whole clip of the prefix; each overlay follows as a list of a single
    // frame.
    std::vector<std::vector<engine::render::Frame>> textures{atlas->getFrames(prefix)};
    for (const auto& o : overlays) textures.push_back({atlas->getFrame(o)});
    auto piece = addChild(std::make_shared<ChangeObj>(std::move(textures)));
    piece->setTouchable(false);
    piece->setVisible(false);
    return piece;
}

void GasRangeStep::addRoast(const std::vector<std::shared_ptr<ChangeObj>>& group, int mass,
                            double rx, double ry, int corners, bool rotate, engine::Point at) {
    for (const auto& piece : group) {
        if (!piece) continue;
        roasting.push_back(piece);
        piece->init(0, 1);
        piece->setPosition(at.x, at.y);
        piece->setVisible(true);
        if (whisk)
            whisk->init(piece, PhisicsWhisk::SHAPE_POLYGON, static_cast<int>(at.x),
                        static_cast<int>(at.y), mass, 0, rx, ry, corners, rotate);
    }
    // Rebuilt from the member's own pieces plus everything in the pan, then given to each roast
    // action, so pieces added after roast() are pushed too.
    std::vector<engine::display::DisplayObject*> now(pieces);
    for (auto& r : roasting) now.push_back(r.get());
    for (auto* a : _roasts) a->pieces = now;
}

void GasRangeStep::showRoasting(bool on) {
    for (auto& r : roasting) r->setVisible(on);
}

void GasRangeStep::removePhysics() {
    if (whisk) whisk->destroy();
    for (auto& r : roasting) r->destroy();
    roasting.clear();
    // Back to the member's own pieces, so no roast action keeps a raw pointer to a piece that
    // roasting has just let go.
    for (auto* a : _roasts) a->pieces = pieces;
}

std::shared_ptr<PhysicsRoastAction> GasRangeStep::roast(const std::string& name,
                                                        const std::string& tool,
                                                        engine::Point pivot, engine::Point place,
                                                        int total) {
    auto pic = picture(Assets::getAtlasToolS(), tool, 0, 0);
    pic->setPivot(pivot.x, pivot.y);
    pic->setVisible(false);
    auto a = add<PhysicsRoastAction>(name);
    // Copied here, so the pan must already exist when the action is made.
    a->world = physics.get();
    a->turner = pic;
    a->place = place;
    a->total = total;
    a->pieces = pieces;
    for (auto& r : roasting) a->pieces.push_back(r.get());
    // A total of 100 gives 0.01 per tick; zero or less gives 1, avoiding the division. The
    // callback reads roasting at each tick, so a piece added after 40 of 100 ticks receives only
    // the remaining 60 shares.
    const double share = total > 0 ? 1.0 / total : 1.0;
    a->onTick = [this, share](int) {
        for (auto& r : roasting) r->overlap(share);
    };
    _roasts.push_back(a.get());
    return a;
}

void GasRangeStep::drawSplash(engine::Point at) {
    splashPs = Particles::create("ParticleConfigSplash", "eatPs0000");
    if (!splashPs) return;
    splashPs->setEmitterPosition(at.x, at.y);
    // Inserting at the button's index pushes the button one place up, leaving the splash just
    // below it. This needs drawTop() first; without a button the splash goes on top.
    if (fireBtn)
        addChildAt(splashPs, getChildIndex(fireBtn.get()));
    else
        addChild(splashPs);
    Particles::start(splashPs.get());
}

void GasRangeStep::splash() {
    KitStep::sfx(manager::SOUND_WATER_IN);
    if (splashPs) splashPs->start(0.1);
}

void GasRangeStep::destroy() {
    if (splashPs) Particles::stop(splashPs.get(), true);
    removePhysics();
    // Any of the three may be null when the kind never drew it. Particles, pan and loops are shut
    // down before the base class tears down the step.
    for (auto* p : {flame.get(), boil.get(), steam.get()})
        if (p) p->stop();
    KitStep::destroy();
}

}  // namespace game::cook::kit
