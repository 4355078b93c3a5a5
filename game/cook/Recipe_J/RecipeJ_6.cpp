#include "game/cook/Recipe_J/RecipeJ_6.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/Recipe_J/CakeParts.h"
#include "game/cook/kit/DrawSurface.h"

namespace game::cook {

namespace {
constexpr engine::Point CARRY_AT{400, 380};
}

RecipeJ_6::RecipeJ_6(CookObj& cookObj) : KitStep(cookObj, "J_6") {
    setEnding(Ending::NextScene);
}

void RecipeJ_6::drawScene() {
    const int menu = CakeParts::menuOf(*this);
    const int bread = CakeParts::spongeFrame(menu);
    board = picture(Assets::getAtlasToolR(), "woodBoard0000", 240, 545);
    // The clips are made from the bottom of the cake up, so each layer covers the one below; the
    // carried sponge and the spoon come last to move above them all.
    bottom = CakeParts::clip(*this, "cakeBread", 240, 530, bread);
    cream = CakeParts::clip(*this, "cakeCream", 98, 411, menu, false);
    top = CakeParts::clip(*this, "cakeBread", 240, 485, bread);
    smallBottom = CakeParts::clip(*this, "cakeBread", 240, 430, bread);
    smallCream = CakeParts::clip(*this, "cakeCream", 126, 329, menu, false);
    smallTop = CakeParts::clip(*this, "cakeBread", 240, 395, bread);
    for (auto* small : {smallBottom.get(), smallCream.get(), smallTop.get()})
        small->setScale(SMALL);
    carried = CakeParts::clip(*this, "cakeBread", CARRY_AT.x, CARRY_AT.y, bread);
    spoon = CakeParts::spoon(*this, "cakeSpoon", 320, 430, menu);
    for (auto* hidden : {cream.get(), top.get(), smallBottom.get(), smallCream.get(),
                         smallTop.get(), carried.get(), spoon.get()})
        hidden->setVisible(false);

    // The helpers take plain pointers to the clips and read their positions, so the clips must
    // exist by now and live as long as the actions.
    creamAct = paint("cream", 1, {240, 520}, bottom.get(), cream.get());
    addMatT = sponge("addMatT", 0.9f, top.get());
    addMatSB = sponge("addMatSB", 0.7f, smallBottom.get());
    creamSAct = paint("creamS", SMALL, {240, 420}, smallBottom.get(), smallCream.get());
    addMatST = sponge("addMatST", 0.7f, smallTop.get());
    // The second tier needs the first one finished, so its three actions follow in building order.
    if (menu < 3)
        _actArr = {"cream", "addMatT"};
    else
        _actArr = {"cream", "addMatT", "addMatSB", "creamS", "addMatST"};
}

std::shared_ptr<kit::PaintAction> RecipeJ_6::paint(const std::string& name, float scale,
                                                   engine::Point guide,
                                                   engine::display::DisplayObject* area,
                                                   engine::display::DisplayObject* done) {
    auto a = add<kit::PaintAction>(name);
    auto texture = shopAtlas()->getFrame("cakeCream000" + std::to_string(CakeParts::menuOf(*this)));
    auto make = kit::DrawSurface::maker(texture, Assets::getAtlasPng()->getFrame("drawer0000"));
    // Wraps the kit's maker only to scale the surface: 1 for the lower tier, 0.8 for the upper,
    // matching the cream clip that replaces it.
    a->maker = [make, scale](CookObj& c, Act report) {
        auto s = make(c, std::move(report));
        s->setScale(scale);
        return s;
    };
    // The surface takes the finished cream's own position, so the picture does not jump when
    // onDone shows the full clip.
    a->surfacePlace = {done->x(), done->y()};
    a->tool = spoon;
    a->place = {320, 430};
    a->area = area;
    a->guide = guide;
    a->onDone = [done] { done->setVisible(true); };
    return a;
}

std::shared_ptr<kit::DragInAction> RecipeJ_6::sponge(const std::string& name, float scale,
                                                     engine::display::DisplayObject* layer) {
    auto a = add<kit::DragInAction>(name);
    a->item = carried;
    a->from = CARRY_AT;
    a->touchDelay = 0.5;
    // The whole board is the target, even for the upper tier; where the sponge is let go does not
    // affect where the layer lands.
    a->target = board.get();
    // One carried clip serves all three drags, so each start must set its size again: 0.9 for the
    // lower tier, then 0.7.
    a->onStart = [this, scale] { carried->setScale(scale); };
    a->onHit = [layer] { KitStep::dropIn(*layer, 50, 0.2); };
    return a;
}

}  // namespace game::cook
