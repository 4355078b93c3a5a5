#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/anim/WorldClock.h"
#include "engine/app/App.h"
#include "engine/app/Harness.h"
#include "engine/display/Quad.h"
#include "game/Assets.h"
#include "game/cook/BubbleObj.h"
#include "game/cook/Particles.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/ani/BoilAni.h"
#include "game/cook/ani/ButterAni.h"
#include "game/cook/ani/EggAni.h"
#include "game/cook/ani/FireAni.h"
#include "game/cook/ani/FogAni.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/ani/SuccessAni.h"
#include "game/cook/material/OilObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/manager/AniMgr.h"
#include "game/manager/Lang.h"
#include "game/manager/SoundMgr.h"
#include "tests/game/cook/CookShotFixture.h"

namespace game::cook::testing {
namespace {

using CookScreenshotTest = CookShotFixture;

TEST_F(CookScreenshotTest, BarBubbleAndGuides) {
    auto bar = ProgressObj::create(&host);
    bar->setPosition(-1, 250);
    root->addChild(bar);
    bar->init(10, 5);
    bar->setBar(6);
    bar->incScore(false);
    bar->incScore(false);
    auto bubble = root->addChild(std::make_shared<BubbleObj>());
    bubble->setPosition(330, 180);
    bubble->show("Pour the milk into the bowl!");
    auto drag = root->addChild(std::make_shared<GuideAni>(GuideAni::DRAG));
    drag->setPosition(340, 430);
    drag->setRotation(145 * 3.14159265f / 180);
    drag->init();
    auto touch = root->addChild(std::make_shared<GuideAni>(GuideAni::TOUCH));
    touch->setPosition(440, 330);
    touch->init();
    auto press = root->addChild(std::make_shared<GuideAni>(GuideAni::PRESS));
    press->setPosition(90, 420);
    press->init();
    auto atlas = Assets::getAtlasCookUI();
    struct Arrow {
        const char* frame;
        float x, y, deg;
    };
    for (Arrow a : {Arrow{"dirArrow0000", 100, 640, 45}, Arrow{"shakeArrow0000", 320, 570, 90},
                    Arrow{"rotArrow0000", 240, 640, 0}}) {
        auto img =
            root->addChild(std::make_shared<engine::display::Image>(atlas->getFrame(a.frame)));
        img->alignPivotCenter();
        img->setPosition(a.x, a.y);
        img->setRotation(a.deg * 3.14159265f / 180);
    }
    h->wait(0.4);
    shoot("chrome");
    auto filled = at(40, 276), empty = at(400, 276);
    EXPECT_GT(filled[1], filled[0]);                 // the green fill
    EXPECT_LT(empty[0] + empty[1] + empty[2], 200);  // the dark groove beyond six units
    bar->init();                                     // a bar of no units draws empty
    bar->setBar(3);
    shoot("bar_empty");
    auto none = at(40, 276);
    EXPECT_LT(none[1], 100);
}

TEST_F(CookScreenshotTest, ClearEffectOfEachKind) {
    Particles::forceHardware(true);  // to see the bursts the software renderer goes without
    auto fx = root->addChild(std::make_shared<SuccessAni>());
    fx->init(SuccessAni::CLEAR_MAT);
    h->wait(0.3);
    shoot("clear_mat");
    h->wait(0.8);
    fx->init(SuccessAni::CLEAR_SCENE);
    h->wait(0.5);
    shoot("clear_scene");
    h->wait(2.5);
    for (auto [lang, name] :
         {std::pair{manager::Lang::KO, "ko"}, std::pair{manager::Lang::JA, "ja"},
          std::pair{manager::Lang::EN, "en"}}) {
        manager::LangSetting::set(lang);
        fx->init(SuccessAni::CLEAR_FOOD);
        h->wait(1.2);
        shoot(std::string("clear_food_") + name);
        h->wait(3);
    }
}

TEST_F(CookScreenshotTest, PropsAndTools) {
    Particles::forceHardware(true);
    auto fire = root->addChild(std::make_shared<FireAni>(FireAni::CIRCLE));
    fire->setPosition(240, 565);
    fire->init();
    auto boil = root->addChild(std::make_shared<BoilAni>(BoilAni::POT_WATER));
    boil->setPosition(240, 470);
    boil->init();
    auto fog = root->addChild(std::make_shared<FogAni>());
    fog->setPosition(230, 380);
    fog->init();
    auto butter = root->addChild(std::make_shared<ButterAni>(Act{}));
    butter->setPosition(360, 700);
    butter->init();
    auto egg = root->addChild(std::make_shared<EggAni>(&host, Act{}));
    egg->setPosition(430, 320);
    egg->init();
    auto shaker = root->addChild(std::make_shared<PowderSObj>(PowderSObj::PEPPER, Act{}));
    shaker->setPosition(90, 420);
    shaker->init();
    auto oil = root->addChild(std::make_shared<OilObj>(&host, Act{}));
    oil->setPosition(150, 640);
    oil->init();
    h->wait(0.6);
    h->down(150, 640);
    h->move(150, 580);
    h->wait(0.5);
    shoot("props");
    h->up(150, 580);
}

}  // namespace
}  // namespace game::cook::testing
