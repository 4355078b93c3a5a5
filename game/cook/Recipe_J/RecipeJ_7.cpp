#include "game/cook/Recipe_J/RecipeJ_7.h"

#include "engine/display/Image.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/Recipe_J/CakeParts.h"
#include "game/cook/kit/DrawSurface.h"

namespace game::cook {

namespace {
// The coat's surface shows nothing until the spoon first passes: until then it is not drawn
// (a cake-sized picture blended for no pixel).
class CoatSurface final : public kit::DrawSurface {
  public:
    using kit::DrawSurface::DrawSurface;
    void initDraw(int spare) override {
        kit::DrawSurface::initDraw(spare);
        setVisible(false);
    }
    void draw(engine::Point stagePoint, const engine::display::DisplayObject& brush) override {
        setVisible(true);
        kit::DrawSurface::draw(stagePoint, brush);
    }
};
}  // namespace

RecipeJ_7::RecipeJ_7(CookObj& cookObj) : KitStep(cookObj, "J_7") {}

void RecipeJ_7::stillPieces(PieceList& fixed, CoverList&) const {
    // The board and the cake under the coat: the coat and the spoon move over them.
    if (board) fixed.push_back(board.get());
    if (body) fixed.push_back(body.get());
}

void RecipeJ_7::drawScene() {
    const int menu = CakeParts::menuOf(*this);
    board = picture(Assets::getAtlasToolR(), "woodBoard0000", 240, 545);
    body = CakeParts::clip(*this, "cakeBody", 250, 500, menu);
    coat = CakeParts::clip(*this, "cakeBodyCream", 80, 327, menu, false);
    body->setScale(SCALE);
    coat->setScale(SCALE);
    coat->setVisible(false);
    spoon = CakeParts::spoon(*this, "cakeBodySpoon", 320, 430, menu);

    creamAct = add<kit::PaintAction>("cream");
    creamAct->maker = [coat = shopAtlas()->getFrame("cakeBodyCream000" + std::to_string(menu)),
                       brush = Assets::getAtlasPng()->getFrame("drawer0000")](CookObj& c,
                                                                              Act report) {
        auto b = std::make_shared<engine::display::Image>(brush);
        b->alignPivotCenter();
        auto s = std::make_shared<CoatSurface>(c, std::move(report), coat, b);
        s->setScale(SCALE);
        return std::shared_ptr<kit::PaintSurface>(s);
    };
    creamAct->surfacePlace = {80, 327};
    creamAct->tool = spoon;
    creamAct->place = {320, 430};
    creamAct->area = body.get();
    // The two-tier cakes stand taller.
    creamAct->guide = menu < 3 ? engine::Point{240, 480} : engine::Point{240, 400};
    creamAct->onDone = [this] { coat->setVisible(true); };
    _actArr = {"cream"};
}

}  // namespace game::cook
