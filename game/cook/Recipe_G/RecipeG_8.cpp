/*
 * Plates the finished nigiri. drawPlate stacks the pictures, with the optional parts hidden, and
 * sets up a yes-or-no question, a drag and a card menu. The queue starts without the drag, which
 * the answer to the question adds when it is wanted.
 */
#include "game/cook/Recipe_G/RecipeG_8.h"

#include "game/Assets.h"
#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/cook/YesOrNo.h"
#include "game/cook/kit/CardMenu.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

// Any language other than Korean and Japanese gets the English text.
std::string RecipeG_8::question() {
    if (Main::LANG == "ko") return "김띠를\n두를까?";
    if (Main::LANG == "ja") return "海苔を着用しますか?";
    return "Shall I wear\n a laver?";
}

RecipeG_8::RecipeG_8(CookObj& cookObj) : FinalPlatingStep(cookObj, "G_8") {}

void RecipeG_8::drawPlate() {
    auto atlas = shopAtlas();
    auto clip = [&](const std::string& prefix, float x, float y) {
        auto c = addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames(prefix)));
        c->alignPivotCenter();
        c->setPosition(x, y);
        c->stop();
        c->setTouchable(false);
        return c;
    };
    plate = picture(atlas, "dish0000", 240, 540);
    // Picture 3 of the rice, the frame the presses of step 7 end on.
    sushiRice = picture(atlas, "sushiRice0003", 235, 525);
    sushiMat = clip("sushiMat", 215, 522);
    sushiMat->gotoAndStop(cook().mMat());
    sushiLaver = picture(atlas, "sushiLaver0000", 245, 520);
    sushiLaver->setVisible(false);
    sushiTopping = clip("sushiTopping", 255, 505);
    sushiTopping->setVisible(false);
    laver = picture(atlas, "laver0000", 400, 400);
    laver->setVisible(false);
    showBarFull();

    yesNo = add<kit::MenuPickAction>("yesNo");
    yesNo->maker = YesOrNo::maker(question());
    // Answer 0 is the yes. Pushing to the front puts the strip ahead of what is still waiting:
    // menu, showBtn becomes laver, menu, showBtn.
    yesNo->onPick = [this](int answer) {
        if (answer == 0) _actArr.push_front("laver");
    };
    laverAct = add<kit::DragInAction>("laver");
    laverAct->item = laver;
    laverAct->from = {400, 400};
    laverAct->guide = {330, 430};
    laverAct->guideDeg = 150;
    laverAct->target = plate.get();
    // The dragged strip and the band around the sushi are two pictures; the hit brings in the
    // second.
    laverAct->onHit = [this] { dropIn(*sushiLaver, 30, 0.2); };

    MatMenuObj::Options o;
    o.count = CARDS;
    o.appear = MatMenuObj::SAMETIME;
    menu = add<kit::MenuPickAction>("menu");
    menu->maker = kit::CardMenu::maker(atlas->getFrames("tPic"), o, true);
    menu->onPick = [this](int card) {
        // The card number is the frame number, so the topping frames have to stand in the order of
        // the cards.
        sushiTopping->gotoAndStop(card);
        dropIn(*sushiTopping, 30, 0.2);
        sfx(manager::SOUND_MAT_PUTDOWN);
    };
    setFirstActDelay(0);
    _actArr = {"yesNo", "menu", "showBtn"};
}

}  // namespace game::cook
