/*
 * Builds the getter and setter pairs through which tweens drive display objects, and starts tweens
 * and timed calls on a juggler in an object's name. Each property carries its object's pointer and
 * a key, which together tell what is being animated. The properties do not keep the object alive;
 * the calls at the end pass the object's token as owner, which ties the work to its life.
 */
#include "engine/display/Tweens.h"

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"

namespace engine::display {

namespace props {

namespace {
// Names of the properties, so a new tween of one takes it over from a running one.
enum Key {
    // Values need to differ only within one object, since the object pointer is stored beside the
    // key.
    KEY_NONE,
    KEY_X,
    KEY_Y,
    KEY_SCALE_X,
    KEY_SCALE_Y,
    KEY_SCALE,
    KEY_ROTATION,
    KEY_ALPHA,
    KEY_PIVOT_X,
    KEY_PIVOT_Y,
    KEY_WIDTH,
    KEY_HEIGHT,
    KEY_POSITION,
    KEY_COLOR,
    KEY_FRAME,
    KEY_FPS
};
}  // namespace

// The lambdas copy the pointer p, not the reference parameter, and so stay usable after the
// function returns, for as long as the object lives.
#define PELIO_FLOAT_PROP(NAME, GET, SET, KEY)                                   \
    core::Property NAME(DisplayObject& o) {                                     \
        DisplayObject* p = &o;                                                  \
        return {[p] { return p->GET(); }, [p](float v) { p->SET(v); }, p, KEY}; \
    }

PELIO_FLOAT_PROP(x, x, setX, KEY_X)
PELIO_FLOAT_PROP(y, y, setY, KEY_Y)
PELIO_FLOAT_PROP(scaleX, scaleX, setScaleX, KEY_SCALE_X)
PELIO_FLOAT_PROP(scaleY, scaleY, setScaleY, KEY_SCALE_Y)
PELIO_FLOAT_PROP(scale, scaleX, setScale, KEY_SCALE)
PELIO_FLOAT_PROP(rotation, rotation, setRotation, KEY_ROTATION)
PELIO_FLOAT_PROP(alpha, alpha, setAlpha, KEY_ALPHA)
PELIO_FLOAT_PROP(pivotX, pivotX, setPivotX, KEY_PIVOT_X)
PELIO_FLOAT_PROP(pivotY, pivotY, setPivotY, KEY_PIVOT_Y)
PELIO_FLOAT_PROP(width, width, setWidth, KEY_WIDTH)
PELIO_FLOAT_PROP(height, height, setHeight, KEY_HEIGHT)

#undef PELIO_FLOAT_PROP

core::PointProperty position(DisplayObject& o) {
    DisplayObject* p = &o;
    // Reads and writes x and y as one value, so a single tween moves both together.
    return {[p] {
                return Point{p->x(), p->y()};
            },
            [p](Point v) { p->setPosition(v.x, v.y); }, p, KEY_POSITION};
}

core::ColorProperty color(Image& o) {
    Image* p = &o;
    return {[p] { return p->color(); }, [p](uint32_t c) { p->setColor(c); }, p, KEY_COLOR};
}

core::ColorProperty color(Quad& o) {
    Quad* p = &o;
    return {[p] { return p->color(); }, [p](uint32_t c) { p->setColor(c); }, p, KEY_COLOR};
}

core::Property currentFrame(MovieClip& o) {
    MovieClip* p = &o;
    // Frames are whole numbers and the cast drops the fraction. The small addition keeps rounding
    // error from losing a frame: 2.99999 gives 3, while 2.5 still gives 2.
    return {[p] { return static_cast<float>(p->currentFrame()); },
            [p](float v) { p->setCurrentFrame(static_cast<int>(v + 1e-4f)); }, p, KEY_FRAME};
}

core::Property fps(MovieClip& o) {
    MovieClip* p = &o;
    return {[p] { return p->fps(); }, [p](float v) { p->setFps(v); }, p, KEY_FPS};
}

}  // namespace props

core::Tween& tween(core::Juggler& juggler, DisplayObject& obj, double duration, core::Ease ease) {
    // The target says what the tween acts on, the owner token whose life it depends on; here both
    // come from obj.
    return juggler.tween(duration, ease, core::Tag{.target = &obj, .owner = obj.token()});
}

uint64_t delayedCall(core::Juggler& juggler, DisplayObject& owner, double delay,
                     std::function<void()> fn, std::string key) {
    // The callback may capture the owner by plain pointer, since the call is tied to the owner's
    // token.
    return juggler.delayedCall(
        delay, std::move(fn),
        core::Tag{.target = &owner, .owner = owner.token(), .key = std::move(key)});
}

uint64_t repeatCall(core::Juggler& juggler, DisplayObject& owner, double interval,
                    std::function<void()> fn, int count, std::string key) {
    return juggler.repeatCall(
        interval, std::move(fn), count,
        core::Tag{.target = &owner, .owner = owner.token(), .key = std::move(key)});
}

}  // namespace engine::display
