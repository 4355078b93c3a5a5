#include "game/cook/Recipe_C/RecipeC_4.h"

#include <cmath>

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/CardMenu.h"
#include "game/cook/kit/DrawSurface.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

RecipeC_4::RecipeC_4(CookObj& cookObj) : KitStep(cookObj, "C_4") {}

void RecipeC_4::drawScene() {
    auto atlas = shopAtlas();
    _choice = 0;
    picture(Assets::getAtlasToolR(), "woodBoard0000", 240, 545);
    picture(atlas, "paperCoverB0000", 240, 505);
    picture(atlas, "bread0001", 240, 505);
    // Placed by its top-left corner; hidden, its area is where the nozzle paints.
    cream = addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames("cream"), 0));
    cream->setPosition(160, 385);
    cream->setTouchable(false);
    cream->setVisible(false);
    picture(atlas, "paperCoverF0000", 240, 565);
    tong = addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames("creamTong"), 0));
    tong->setVisible(false);

    auto o = kit::CardMenu::sixCards(false);
    menu = add<kit::MenuPickAction>("menu");
    menu->maker = kit::CardMenu::maker(atlas->getFrames("creamPic"), o, true);
    menu->onPick = [this, atlas](int c) {
        if (c < 0 || c >= CREAMS) return;
        _choice = c;
        cook().tmpObj().setInt(SAUCE, c);
        sfx(manager::SOUND_CLICK);
        tong->setCurrentFrame(c);
        // The nozzle: 5 % in from the left, 5 % up from the bottom of the bag's picture.
        tong->setPivot(std::floor(tong->width() * 0.05f), std::floor(tong->height() * 0.95f));
        cream->setCurrentFrame(c);
        paint->maker = kit::DrawSurface::maker(atlas->getFrame("cream000" + std::to_string(c)),
                                               Assets::getAtlasPng()->getFrame("drawer20000"));
    };

    paint = add<kit::PaintAction>("cream");
    paint->surfacePlace = {160, 385};
    paint->tool = tong;
    paint->place = {340, 480};
    paint->area = cream.get();
    // The circle over the cream's middle: a nozzle turned round its ring covers the cream.
    paint->guide = {cream->x() + cream->width() / 2, cream->y() + cream->height() / 2};
    paint->onDone = [this] {
        cream->setCurrentFrame(_choice);
        cream->setVisible(true);
    };
    _actArr = {"menu", "cream"};
}

}  // namespace game::cook
