#pragma once

#include <string>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"

namespace game::testing::sight {

// What a step shows, read off the display tree: where a picture's paint lies on the stage
// (the trimmed part of its frame) and how much of it a vessel's front leaves in sight.

// The first shown picture of frame `frame` (or of a frame whose name begins with it) under
// `root`, depth first in drawing order.
inline engine::display::Image* find(engine::display::DisplayObject& root, const std::string& frame,
                                    bool prefix = false) {
    if (!root.visible()) return nullptr;
    if (auto* img = dynamic_cast<engine::display::Image*>(&root);
        img && (prefix ? img->frame().name.rfind(frame, 0) == 0 : img->frame().name == frame))
        return img;
    if (auto* c = dynamic_cast<engine::display::DisplayObjectContainer*>(&root))
        for (int i = 0; i < c->numChildren(); ++i)
            if (auto* hit = find(*c->getChildAt(i), frame, prefix)) return hit;
    return nullptr;
}

// The stage rectangle of the painted part of an unturned picture.
inline engine::Rect painted(const engine::display::Image& img) {
    const engine::Rect b = img.getBounds(nullptr);
    const auto& f = img.frame();
    if (f.frameWidth <= 0 || f.frameHeight <= 0) return b;
    const float sx = b.width / f.frameWidth, sy = b.height / f.frameHeight;
    return {b.x + f.offsetX * sx, b.y + f.offsetY * sy, f.region.width * sx, f.region.height * sy};
}

inline float area(const engine::Rect& r) {
    return r.empty() ? 0.f : r.width * r.height;
}

// The share of `what`'s paint inside the vessel's back and outside its front's rectangle.
inline float shareInSight(const engine::display::Image& what, const engine::display::Image& back,
                          const engine::display::Image& front) {
    const engine::Rect p = painted(what);
    if (area(p) <= 0) return 0;
    const engine::Rect inside = p.intersection(painted(back));
    return (area(inside) - area(inside.intersection(painted(front)))) / area(p);
}

// Where `what` comes in the drawing order of `root` (depth first), or -1 when it is not there.
inline int drawOrder(const engine::display::DisplayObject& root,
                     const engine::display::DisplayObject& what) {
    int n = 0;
    auto walk = [&](auto&& self, const engine::display::DisplayObject& o) -> bool {
        if (&o == &what) return true;
        ++n;
        if (auto* c = dynamic_cast<const engine::display::DisplayObjectContainer*>(&o))
            for (int i = 0; i < c->numChildren(); ++i)
                if (self(self, *c->getChildAt(i))) return true;
        return false;
    };
    return walk(walk, root) ? n : -1;
}

// The depth of the stock pot's rim, the oval of its opening, from the top of its back's paint.
constexpr float POT_RIM = 124;

// Whether `lid` rests on the rim of the pot `back`, whose opening is its top `rim` px: it rises
// above the pot's top edge and reaches no lower than a little under the opening.
inline bool restsOnRim(const engine::display::Image& lid, const engine::display::Image& back,
                       float rim) {
    const engine::Rect l = painted(lid), b = painted(back);
    return l.y < b.y && l.y + l.height <= b.y + rim * 1.4f;
}

// Whether the middle of `what`'s paint lies in the opening of the pot `back` (its top `rim` px),
// not on its side wall below.
inline bool inOpening(const engine::display::Image& what, const engine::display::Image& back,
                      float rim) {
    const engine::Rect p = painted(what), b = painted(back);
    const float mid = p.y + p.height / 2;
    return mid >= b.y && mid <= b.y + rim;
}

// Whether the stage point `at` lies on the painted part of `img`, turned or not.
inline bool onPaint(const engine::display::Image& img, engine::Point at) {
    const auto& f = img.frame();
    const engine::Point l = img.globalToLocal(at);
    return l.x >= f.offsetX && l.x <= f.offsetX + f.region.width && l.y >= f.offsetY &&
           l.y <= f.offsetY + f.region.height;
}

// The share of the paint of the pictures of frame `frame` among `layer`'s children that the
// pictures drawn after each of them cover, sampled on a grid over each picture's paint; only
// pictures whose frame begins with `over` count as covering.
inline float shareCoveredByLater(const engine::display::DisplayObjectContainer& layer,
                                 const std::string& frame, const std::string& over = "") {
    constexpr int NX = 24, NY = 12;
    int all = 0, covered = 0;
    for (int i = 0; i < layer.numChildren(); ++i) {
        auto* img = dynamic_cast<engine::display::Image*>(layer.getChildAt(i));
        if (!img || !img->visible() || img->frame().name != frame) continue;
        const auto& f = img->frame();
        for (int gx = 0; gx < NX; ++gx)
            for (int gy = 0; gy < NY; ++gy) {
                const engine::Point at = img->localToGlobal(
                    {f.offsetX + f.region.width * (static_cast<float>(gx) + 0.5f) / NX,
                     f.offsetY + f.region.height * (static_cast<float>(gy) + 0.5f) / NY});
                ++all;
                for (int j = i + 1; j < layer.numChildren(); ++j) {
                    auto* on = dynamic_cast<engine::display::Image*>(layer.getChildAt(j));
                    if (on && on->visible() && on->frame().name.rfind(over, 0) == 0 &&
                        onPaint(*on, at)) {
                        ++covered;
                        break;
                    }
                }
            }
    }
    return all ? static_cast<float>(covered) / static_cast<float>(all) : 1.f;
}

}  // namespace game::testing::sight
