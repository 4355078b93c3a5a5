#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Animatable.h"
#include "engine/core/Easing.h"
#include "engine/core/Geom.h"
#include "engine/core/Owner.h"
#include "engine/core/Target.h"

namespace engine::core {

class Juggler;

// The colour `t` of the way from `a` to `b` (0xRRGGBB), each channel rounded.
uint32_t lerpRgb(uint32_t a, uint32_t b, float t);

// A tweenable value: read and written through functions, so any property can be tweened.
// `object` and `key` name the property (e.g. the x of this sprite): a tween that starts
// on a named property takes it over from any other tween of the same juggler (overwrite).
struct Property {
    std::function<float()> get;
    std::function<void(float)> set;
    TargetRef object;
    int key = 0;
};
// A colour 0xRRGGBB, interpolated channel by channel.
struct ColorProperty {
    std::function<uint32_t()> get;
    std::function<void(uint32_t)> set;
    TargetRef object;
    int key = 0;
};
struct PointProperty {
    std::function<Point()> get;
    std::function<void(Point)> set;
    TargetRef object;
    int key = 0;
};

// Moves properties from a start to an end value over `duration` seconds of game time.
//
//   juggler.tween(0.3, Ease::OutBack, {.target = obj, .owner = obj->token()})
//       .to(props::x(*obj), 100).delay(0.2).onComplete([] { ... });
//
// to(): starts from the value the property has when the tween starts (after its delay).
// from(): sets the start value at once and ends at the value the property had.
// The last frame always writes the exact end value.
class Tween : public Animatable {
  public:
    explicit Tween(double duration, Ease ease = DEFAULT_EASE);

    Tween& to(Property p, float end);
    Tween& from(Property p, float start);
    Tween& fromTo(Property p, float start, float end);
    Tween& tint(ColorProperty p, uint32_t endRgb);
    // Along a curve from the current point: `through` = the curve passes through every
    // point (Catmull-Rom); otherwise the points are Bezier control points and the last one
    // is the end.
    Tween& bezier(PointProperty p, std::vector<Point> points, bool through = true);

    Tween& delay(double seconds);
    // Extra plays after the first; -1 repeats forever.
    Tween& repeat(int times);
    Tween& repeatDelay(double seconds);
    // Every other play runs backwards.
    Tween& yoyo(bool on = true);
    Tween& ease(Ease e);
    // On (default): when this tween starts, other tweens of the juggler stop driving the
    // same named properties; a tween left with none is removed without completing.
    Tween& overwrite(bool on);

    Tween& onStart(std::function<void()> f);
    Tween& onUpdate(std::function<void()> f);
    Tween& onRepeat(std::function<void()> f);
    Tween& onComplete(std::function<void()> f);

    void advanceTime(double seconds) override;
    bool isComplete() const override { return _complete; }

    double duration() const { return _duration; }
    double delayTime() const { return _delay; }
    // Progress of the current play, 0..1, before easing.
    double progress() const;
    bool started() const { return _started; }
    // Set by the juggler it is added to (0 before).
    uint64_t id() const { return _id; }

  private:
    friend class Juggler;
    enum class Kind { Float, Color, Bezier };
    struct Track {
        Kind kind = Kind::Float;
        Property fp;
        ColorProperty cp;
        PointProperty pp;
        float start = 0, end = 0;
        uint32_t startRgb = 0, endRgb = 0;
        std::vector<Point> points;  // bezier: start first
        bool through = true;
        bool startFixed = false;  // from/fromTo: start given, not read at start
        TargetRef object;
        int key = 0;
        bool dropped = false;  // taken over by another tween
    };
    // Stops driving the properties `other` names; true when nothing is left.
    bool yieldTo(const Tween& other);
    void begin();
    void apply(float eased);

    std::vector<Track> _tracks;
    double _duration;
    Ease _ease;
    double _delay = 0;
    double _repeatDelay = 0;
    int _repeat = 0;
    bool _yoyo = false;
    double _time = 0;  // within the current play, delay included (negative while waiting)
    int _play = 0;     // plays completed
    bool _started = false;
    bool _complete = false;
    std::function<void()> _onStart, _onUpdate, _onRepeat, _onComplete;
    uint64_t _id = 0;
    bool _overwrite = true;
    Juggler* _juggler = nullptr;
    // The owner of its juggler entry: once a callback disposes it, the tween stops at once.
    LifeToken _owner;
};

}  // namespace engine::core
