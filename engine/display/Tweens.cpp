#include "engine/display/Tweens.h"

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"

namespace engine::display {

namespace props {

#define PELIO_FLOAT_PROP(NAME, GET, SET)                                \
    core::Property NAME(DisplayObject& o) {                             \
        DisplayObject* p = &o;                                          \
        return {[p] { return p->GET(); }, [p](float v) { p->SET(v); }}; \
    }

PELIO_FLOAT_PROP(x, x, setX)
PELIO_FLOAT_PROP(y, y, setY)
PELIO_FLOAT_PROP(scaleX, scaleX, setScaleX)
PELIO_FLOAT_PROP(scaleY, scaleY, setScaleY)
PELIO_FLOAT_PROP(scale, scaleX, setScale)
PELIO_FLOAT_PROP(rotation, rotation, setRotation)
PELIO_FLOAT_PROP(alpha, alpha, setAlpha)
PELIO_FLOAT_PROP(pivotX, pivotX, setPivotX)
PELIO_FLOAT_PROP(pivotY, pivotY, setPivotY)
PELIO_FLOAT_PROP(width, width, setWidth)
PELIO_FLOAT_PROP(height, height, setHeight)

#undef PELIO_FLOAT_PROP

core::PointProperty position(DisplayObject& o) {
    DisplayObject* p = &o;
    return {[p] { return Point{p->x(), p->y()}; }, [p](Point v) { p->setPosition(v.x, v.y); }};
}

core::ColorProperty color(Image& o) {
    Image* p = &o;
    return {[p] { return p->color(); }, [p](uint32_t c) { p->setColor(c); }};
}

core::ColorProperty color(Quad& o) {
    Quad* p = &o;
    return {[p] { return p->color(); }, [p](uint32_t c) { p->setColor(c); }};
}

core::Property currentFrame(MovieClip& o) {
    MovieClip* p = &o;
    return {[p] { return static_cast<float>(p->currentFrame()); },
            [p](float v) { p->setCurrentFrame(static_cast<int>(v + 1e-4f)); }};
}

core::Property fps(MovieClip& o) {
    MovieClip* p = &o;
    return {[p] { return p->fps(); }, [p](float v) { p->setFps(v); }};
}

}  // namespace props

core::Tween& tween(core::Juggler& juggler, DisplayObject& obj, double duration, core::Ease ease) {
    return juggler.tween(duration, ease, core::Tag{.target = &obj, .owner = obj.token()});
}

uint64_t delayedCall(core::Juggler& juggler, DisplayObject& owner, double delay,
                     std::function<void()> fn, std::string key) {
    return juggler.delayedCall(
        delay, std::move(fn),
        core::Tag{.target = &owner, .owner = owner.token(), .key = std::move(key)});
}

}  // namespace engine::display
