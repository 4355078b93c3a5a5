#pragma once

#include "engine/core/Juggler.h"
#include "engine/core/Tween.h"
#include "engine/display/DisplayObject.h"

namespace engine::display {

class Image;
class Quad;
class MovieClip;

// Tween properties of display objects, e.g.
//   tween(juggler, *obj, 0.3, Ease::OutBack).to(props::y(*obj), 400).to(props::alpha(*obj), 0);
// Objects are captured by pointer: tie the tween to the object (tween() below does), so it
// is dropped when the object is destroyed or disposed.
namespace props {
core::Property x(DisplayObject& o);
core::Property y(DisplayObject& o);
core::Property scaleX(DisplayObject& o);
core::Property scaleY(DisplayObject& o);
core::Property scale(DisplayObject& o);  // reads scaleX, writes both
core::Property rotation(DisplayObject& o);
core::Property alpha(DisplayObject& o);
core::Property pivotX(DisplayObject& o);
core::Property pivotY(DisplayObject& o);
core::Property width(DisplayObject& o);
core::Property height(DisplayObject& o);
core::PointProperty position(DisplayObject& o);
core::ColorProperty color(Image& o);
core::ColorProperty color(Quad& o);
core::Property currentFrame(MovieClip& o);
core::Property fps(MovieClip& o);
}  // namespace props

// A tween aimed at `obj` and owned by it.
core::Tween& tween(core::Juggler& juggler, DisplayObject& obj, double duration,
                   core::Ease ease = core::DEFAULT_EASE);
// A delayed call owned by (and aimed at) `owner`.
uint64_t delayedCall(core::Juggler& juggler, DisplayObject& owner, double delay,
                     std::function<void()> fn, std::string key = {});
// A call every `interval` seconds, `count` times (0: until removed), owned by (and aimed at)
// `owner`. It keeps its phase: calls fall `interval` apart on average, not a whole frame later.
uint64_t repeatCall(core::Juggler& juggler, DisplayObject& owner, double interval,
                    std::function<void()> fn, int count, std::string key = {});

}  // namespace engine::display
