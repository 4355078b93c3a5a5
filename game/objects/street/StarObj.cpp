/*
 * Builds a row of stars with a level number and bar under it, then shows a level at once or pops
 * in one star with a burst and a sound. The constructor leaves everything hidden, and init makes
 * it visible and sets the resting state. After that, ani animates a single star and barAni runs
 * the bar. Timed work sits on the main juggler, which is why dispose has to take it off again.
 */
#include "game/objects/street/StarObj.h"

#include <numbers>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/manager/SoundMgr.h"

namespace game::objects::street {

using engine::core::Juggler;
namespace props = engine::display::props;

StarObj::StarObj() {
    auto atlas = Assets::getStreet();
    for (int i = 0; i < STAR_NUM; ++i) {
        auto bg =
            addChild(std::make_shared<engine::display::Image>(atlas->getFrame("popStarBg0000")));
        bg->alignPivotCenter();
        bg->setPosition(STAR_GAP * static_cast<float>(i), 0);
        vStarBg.push_back(bg);
    }
    // A loop of its own, so that every background is added before the first star and an enlarged
    // star does not lie under its neighbour's background.
    for (int i = 0; i < STAR_NUM; ++i) {
        auto s = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("popStar0000")));
        s->alignPivotCenter();
        s->setPosition(STAR_GAP * static_cast<float>(i), 0);
        s->setVisible(false);
        vStar.push_back(s);
    }
    lvTxt = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("popLvTxt0000")));
    lvTxt->setPosition(-13, 35);
    lvNum = addChild(std::make_shared<ui::NumObj>(2, ui::NumObj::SWM, false, ui::NumObj::LEFT));
    lvNum->setPosition(12, 35);
    barObj = addChild(std::make_shared<BarObj>());
    barObj->setPosition(45, 30);
    // The particles are optional: without the config text, or if creation fails, ps stays null and
    // the stars work without a burst.
    if (auto xml = Assets::getXmlText("ParticleConfigUnlock")) {
        ps = engine::anim::ParticleSystem::create(Assets::renderer(), *xml,
                                                  Assets::getAtlasPng()->getFrame("unlockPs0000"));
        if (ps) {
            ps->setTouchable(false);
            addChild(ps);
            Juggler::main().addBorrowed(*ps, {.target = ps.get(), .owner = ps->token()});
        }
    }
    setTouchable(false);
    setVisible(false);
}

void StarObj::init(int level) {
    setVisible(true);
    // Whole division: level 4 gives 0 stars, 5 gives 1, 14 gives 2. Above 30 all six show, since
    // the loop ends there.
    int shown = level / 5;
    for (int i = 0; i < STAR_NUM; ++i) {
        auto& s = vStar[static_cast<size_t>(i)];
        // A pop still running would go on writing scale and rotation over the values set below, so
        // it is removed first.
        Juggler::main().removeTweens(s.get());
        s->setScale(1);
        s->setRotation(0);
        s->setVisible(i < shown);
    }
    lvNum->setNum(level);
    barObj->init();
}

int StarObj::starsShown() const {
    int n = 0;
    // Counts visible flags, so a star still popping in is included.
    for (const auto& s : vStar) n += s->visible() ? 1 : 0;
    return n;
}

void StarObj::barAni() {
    barObj->ani();
}

void StarObj::ani(int index) {
    if (index < 0 || index >= STAR_NUM) return;
    auto& s = vStar[static_cast<size_t>(index)];
    s->setVisible(true);
    // The star starts at 2.5 times its size, turned by 60 degrees, and OutBack carries it slightly
    // past the end values before it settles.
    s->setScale(2.5f);
    s->setRotation(static_cast<float>(60 * std::numbers::pi / 180));
    engine::display::tween(Juggler::main(), *s, POP_TIME, engine::core::Ease::OutBack)
        .to(props::scale(*s), 1)
        .to(props::rotation(*s), 0);
    // The star and ps share this parent, so the star's position serves as the emitter's: index 2
    // gives x = 92. The burst comes halfway through the one-second pop, and the sound plays even
    // without particles.
    float x = s->x(), y = s->y();
    engine::display::delayedCall(Juggler::main(), *this, BURST_DELAY, [this, x, y] {
        if (ps) {
            ps->setEmitterPosition(x, y);
            ps->start(BURST_TIME);
        }
        manager::SoundMgr::getInstance().playSound(manager::SOUND_HEART_GET);
    });
}

void StarObj::dispose() {
    // The delayed burst uses this object and the tweens write to the star images, so both go
    // before the base class disposes of the children.
    Juggler::main().removeByTarget(this);
    for (auto& s : vStar) Juggler::main().removeTweens(s.get());
    Sprite::dispose();
}

}  // namespace game::objects::street
