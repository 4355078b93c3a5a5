/*
 * Draws a week of seven slots, four above three, with frame 1 on the slots up to the current day.
 * init() rebuilds the whole card and, when asked to animate, adds a hidden check mark that a
 * delayed call reveals. The slots and the mark are held here as well as in the child list, so both
 * init() and close() have to let go of them.
 */
#include "game/ui/PopAttend.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/manager/Lang.h"
#include "game/manager/SoundMgr.h"

namespace game::ui {

namespace props = engine::display::props;

PopAttend::PopAttend() : PopBase("popAttend") {}

std::vector<int> PopAttend::slotFrames() const {
    std::vector<int> out;
    for (auto& s : _slots) out.push_back(s->currentFrame());
    return out;
}

void PopAttend::init(std::any a, std::any b) {
    const int count = anyInt(a);
    const bool animate = anyBool(b);
    // Wraps the count into 0 to 6, so that it can index POS: 9 gives 2, and -1 gives -1 + 7 = 6.
    _day = ((count % 7) + 7) % 7;
    beginParts();
    _slots.clear();
    _stamp.reset();
    addBackdrop();
    addImage("popBg0000", 0, 0);
    addImage("popAttendBg0000", 0, -15);
    addImage(Assets::langFrame("attendTitle"), 0, -170);
    addImage(Assets::langFrame("attendBonusTxt"), -180, -100, false);
    const char* label = manager::pickLang("slotK000", "slotJ000", "slotE000");
    static constexpr float POS[7][2] = {{-126, 0},  {-41, 0},  {44, 0},  {129, 0},
                                        {-86, 110}, {-1, 110}, {84, 110}};
    for (int i = 0; i < 7; ++i) {
        auto clip = std::make_shared<engine::display::MovieClip>(atlas()->getFrames("slotBg"), 0);
        clip->pause();
        clip->setPivot(clip->imageWidth() / 2, clip->imageHeight() / 2);
        clip->setPosition(POS[i][0], POS[i][1]);
        clip->setCurrentFrame(i <= _day ? 1 : 0);
        clip->setTouchable(false);
        _slots.push_back(addChild(clip));
        addImage(label + std::to_string(i), POS[i][0], POS[i][1]);
    }
    if (animate) {
        _stamp = addImage("chkMark0000", POS[_day][0], POS[_day][1]);
        _stamp->setVisible(false);
        auto* stampPtr = _stamp.get();
        // The call holds only a plain pointer; it is filed under the stamp itself so that freeing
        // the stamp can cancel it.
        engine::display::delayedCall(
            engine::core::Juggler::main(), *_stamp, STAMP_DELAY, [stampPtr] {
                stampPtr->setVisible(true);
                stampPtr->setScale(2);
                engine::display::tween(engine::core::Juggler::main(), *stampPtr, 0.5,
                                       engine::core::Ease::OutBack)
                    .to(props::scale(*stampPtr), 1);
                manager::SoundMgr::getInstance().playSound(manager::SOUND_HEART_GET);
            });
    }
    addButton("xBtn0000", 148, -225, [this] { close(); });
    popIn();
}

void PopAttend::close() {
    // Released only when the shrink ends, so slotFrames() and stamp() still answer during it.
    shrinkAway(0.3f, [this] {
        _slots.clear();
        _stamp.reset();
    });
}

}  // namespace game::ui
