/*
 * Turns a waiting drag into a straight path of stage points, or gives nothing unless the item can
 * be touched and the drag hand is visible.
 */
#include "game/cook/kit/HintedDragIn.h"

#include "game/cook/CookObj.h"
#include "game/cook/ani/GuideAni.h"

namespace game::cook::kit {

std::optional<GestureHint> HintedDragIn::hint() const {
    if (!_kitStep || !item || !item->visible() || !item->touchable()) return std::nullopt;
    auto* guideHand = _kitStep->cook().dragGuide();
    if (!guideHand || !guideHand->visible()) return std::nullopt;
    constexpr int STEPS = 20;
    const engine::Point from = KitStep::stagePos(*item);
    GestureHint h;
    for (int i = 0; i <= STEPS; ++i) {
        // From x 100 to 300, i = 1 gives 110 and i = 20 gives 300.
        const float f = static_cast<float>(i) / STEPS;
        h.path.push_back({from.x + (point.x - from.x) * f, from.y + (point.y - from.y) * f});
    }
    return h;
}

}  // namespace game::cook::kit
