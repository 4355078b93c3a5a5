#pragma once

#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/MixingBowlStep.h"

namespace game::cook {

// What the cutlet steps draw alike.
struct CutletParts {
    // The salad bowl of the second bowl pictures, its contents at (240,540).
    static kit::MixingBowlStep::Look saladBowl() {
        return {.back = {"bowlB0001", {240, 500}},
                .front = {"bowlF0001", {240, 582}},
                .contentsAt = {240, 540}};
    }
    // A dragged item: the clip of the shop's frames of `prefix`, centred, stopped on its first
    // frame, hidden and untouchable until its action offers it.
    static std::shared_ptr<engine::display::MovieClip> itemClip(kit::KitStep& step,
                                                                const std::string& prefix) {
        auto c = step.addChild(
            std::make_shared<engine::display::MovieClip>(step.shopAtlas()->getFrames(prefix)));
        c->stop();
        c->alignPivotCenter();
        c->setVisible(false);
        c->setTouchable(false);
        return c;
    }
};

}  // namespace game::cook
