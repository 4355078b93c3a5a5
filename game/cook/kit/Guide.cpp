/*
 * Maps a guide's kind to the matching show or hide call on the cooking controller. Nothing is
 * remembered between the two, so hide() has to run with the kind that show() had, while the place
 * and angle may have changed. Kind::None makes both do nothing.
 */
#include "game/cook/kit/Guide.h"

#include "game/cook/CookObj.h"

namespace game::cook::kit {

void Guide::show(CookObj& cook) const {
    // Fractions are cut off, not rounded: 12.9 becomes 12.
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    switch (kind) {
        case Kind::None:
            break;
        case Kind::Touch:
            cook.showTouchGuide(x, y, deg);
            break;
        case Kind::Drag:
            cook.showDragGuide(x, y, deg);
            break;
        case Kind::Press:
            cook.showPressGuide(x, y, deg);
            break;
        case Kind::Dir:
            cook.showDirGuide(x, y, deg);
            break;
        case Kind::Shake:
            cook.showShakeGuide(x, y, deg);
            break;
        case Kind::Rot:
            // This guide takes no angle, so deg is ignored.
            cook.showRotGuide(x, y);
            break;
    }
}

void Guide::hide(CookObj& cook) const {
    switch (kind) {
        case Kind::None:
            break;
        case Kind::Touch:
            cook.hideTouchGuide();
            break;
        case Kind::Drag:
            cook.hideDragGuide();
            break;
        case Kind::Press:
            cook.hidePressGuide();
            break;
        case Kind::Dir:
            cook.hideDirGuide();
            break;
        case Kind::Shake:
            cook.hideShakeGuide();
            break;
        case Kind::Rot:
            cook.hideRotGuide();
            break;
    }
}

}  // namespace game::cook::kit
