/*
 * Turns a shrimp's tail after the finger and pulls it off once it has been moved enough.
 * touchHandler() does the whole job: each move sets the angle, raises _rotCnt and fills the bar,
 * and the last one ends the work by itself, without finish().
 */
#include "game/cook/cut/ShrimpSObj.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/display/Tweens.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::cut {

namespace props = engine::display::props;

void ShrimpSObj::drawScreen() {
    shrimp = addChild(std::make_shared<engine::display::Sprite>());
    shrimp->setTouchable(false);
    tail = shrimp->addChild(picture(0));
    tail->setPivot(35, 5);
    body = shrimp->addChild(picture(1));
}

void ShrimpSObj::start() {
    initBar(TOTAL_CNT);
    _rotCnt = 0;
    tail->setPosition(65, 70);
    tail->setAlpha(1);
    tail->setRotation(0);
    later(0.3, [this] {
        showArrow(DIR_SHAKE, 240, 560);
        listenStage();
    });
}

void ShrimpSObj::touchHandler(const engine::display::Touch& t) {
    if (_done) return;
    if (began(t)) {
        if (_rotCnt == 0) hideArrow();
        return;
    }
    if (!moved(t)) return;
    auto c = shrimp->localToGlobal({tail->x(), tail->y()});
    double a = std::atan2(t.globalY() - c.y, t.globalX() - c.x) * 180 / 3.14159265358979323846;
    // Screen y grows downward, so a finger straight below the root is at 90 degrees, which turns
    // the tail by -10; at 100 degrees it lies unturned.
    tail->setRotation(static_cast<float>((a - 100) * 3.14159265358979323846 / 180));
    ++_rotCnt;
    if (_rotCnt % 30 == 1) {
        bool in = engine::core::Random::game().random() < 0.5;
        manager::SoundMgr::getInstance().playSound(in ? manager::SOUND_HOOK_IN
                                                      : manager::SOUND_HOOK_OUT);
    }
    incBar();
    // The count alone is not enough: from move 31 on, the first one with the finger in this range
    // ends it. Setting _done and stopping the listening keep later moves from scoring again.
    if (_rotCnt > TOTAL_CNT && a > 60 && a < 100) {
        _done = true;
        stopListening();
        if (auto* b = bar()) b->incScore();
        later(0.5, [this] {
            tweenOf(*tail, 0.5)
                .to(props::x(*tail), tail->x() - 30)
                .to(props::y(*tail), tail->y() + 60)
                .to(props::alpha(*tail), 0);
        });
        // The callback comes while the tail is still fading, as its tween runs from 0.5 s to 1 s.
        later(0.7, [this] {
            if (_callBackFunc) _callBackFunc();
        });
    }
}

}  // namespace game::cook::cut
