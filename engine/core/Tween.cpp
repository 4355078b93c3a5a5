/*
 * Drives a list of tracks, each a property with a start and an end, from a clock that begins at
 * minus the delay. The first advance to reach zero runs begin(), which takes properties over from
 * other tweens and reads the start values. From then on each step eases the progress and writes it
 * through apply(). Callbacks may dispose the owner, so the loop checks its token before it goes
 * on.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Juggler.h"

namespace engine::core {

namespace {

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Each pass blends neighbours and leaves one point fewer, until one remains. For x values 0, 10,
// 20 and t = 0.5 the passes give 5, 15 and then 10.
Point bezierAt(const std::vector<Point>& pts, float t) {
    // de Casteljau on a small fixed buffer; long control lists fall back to the heap.
    Point buf[16];
    std::vector<Point> heap;
    Point* p = buf;
    size_t n = pts.size();
    if (n > 16) {
        heap = pts;
        p = heap.data();
    } else {
        std::copy(pts.begin(), pts.end(), buf);
    }
    for (size_t k = n; k > 1; --k)
        for (size_t i = 0; i + 1 < k; ++i) p[i] = p[i] + (p[i + 1] - p[i]) * t;
    return p[0];
}

// Splits t into a segment and a position u within it: four points and t = 0.5 give f = 1.5, so
// segment 1 at u = 0.5. Needs at least two points, or segs - 1 wraps around; apply() checks this.
Point catmullRomAt(const std::vector<Point>& pts, float t) {
    size_t segs = pts.size() - 1;
    float f = t * static_cast<float>(segs);
    // At t = 1, f equals segs; the cap stays on the last segment with u = 1, so pts[i + 1] exists.
    size_t i = std::min(static_cast<size_t>(f), segs - 1);
    float u = f - static_cast<float>(i);
    const Point& p1 = pts[i];
    const Point& p2 = pts[i + 1];
    // The first and last segments lack an outer neighbour, so their own end point is used twice.
    const Point& p0 = i > 0 ? pts[i - 1] : p1;
    const Point& p3 = i + 2 < pts.size() ? pts[i + 2] : p2;
    float u2 = u * u, u3 = u2 * u;
    auto axis = [&](float a0, float a1, float a2, float a3) {
        return 0.5f * ((2 * a1) + (-a0 + a2) * u + (2 * a0 - 5 * a1 + 4 * a2 - a3) * u2 +
                       (-a0 + 3 * a1 - 3 * a2 + a3) * u3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

}  // namespace

uint32_t lerpRgb(uint32_t a, uint32_t b, float t) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        float ca = static_cast<float>((a >> shift) & 0xFF);
        float cb = static_cast<float>((b >> shift) & 0xFF);
        // An overshooting ease passes t outside 0..1. Without the clamp a channel would spill into
        // the next: 200 to 250 at t = 1.2 is 260, kept at 255.
        float c = std::clamp(std::round(lerp(ca, cb, t)), 0.0f, 255.0f);
        out |= static_cast<uint32_t>(c) << shift;
    }
    return out;
}

Tween::Tween(double duration, Ease ease) : _duration(std::max(0.0, duration)), _ease(ease) {}

Tween& Tween::to(Property p, float end) {
    Track t;
    t.kind = Kind::Float;
    t.object = p.object;
    t.key = p.key;
    t.fp = std::move(p);
    t.end = end;
    _tracks.push_back(std::move(t));
    return *this;
}

Tween& Tween::from(Property p, float start) {
    // Read before fromTo() writes the start value over it.
    float end = p.get ? p.get() : 0;
    return fromTo(std::move(p), start, end);
}

Tween& Tween::fromTo(Property p, float start, float end) {
    Track t;
    t.kind = Kind::Float;
    t.object = p.object;
    t.key = p.key;
    t.start = start;
    t.end = end;
    t.startFixed = true;
    // Written now, even when a delay is still to run, so the property does not show its old value
    // while waiting.
    if (p.set) p.set(start);
    t.fp = std::move(p);
    _tracks.push_back(std::move(t));
    return *this;
}

Tween& Tween::tint(ColorProperty p, uint32_t endRgb) {
    Track t;
    t.kind = Kind::Color;
    t.object = p.object;
    t.key = p.key;
    t.cp = std::move(p);
    t.endRgb = endRgb & 0xFFFFFF;
    _tracks.push_back(std::move(t));
    return *this;
}

Tween& Tween::bezier(PointProperty p, std::vector<Point> points, bool through) {
    Track t;
    t.kind = Kind::Bezier;
    t.object = p.object;
    t.key = p.key;
    t.pp = std::move(p);
    // With no points given only the start placeholder is left, and apply() then writes nothing.
    t.points.reserve(points.size() + 1);
    t.points.push_back({});  // the start, read when the tween starts
    t.points.insert(t.points.end(), points.begin(), points.end());
    t.through = through;
    _tracks.push_back(std::move(t));
    return *this;
}

Tween& Tween::delay(double s) {
    _delay = std::max(0.0, s);
    // Waiting is negative time: a delay of 0.2 puts the clock at -0.2. Once started, the clock
    // measures the current play and is left alone.
    if (!_started) _time = -_delay;
    return *this;
}
Tween& Tween::repeat(int times) {
    _repeat = times;
    return *this;
}
Tween& Tween::repeatDelay(double s) {
    _repeatDelay = std::max(0.0, s);
    return *this;
}
Tween& Tween::yoyo(bool on) {
    _yoyo = on;
    return *this;
}
Tween& Tween::ease(Ease e) {
    _ease = e;
    return *this;
}
Tween& Tween::overwrite(bool on) {
    _overwrite = on;
    return *this;
}

// A track yields only when both object and key match. Key 0 or a null object means unnamed, and
// such a track is never taken over.
bool Tween::yieldTo(const Tween& other) {
    bool any = false;
    for (auto& t : _tracks) {
        if (t.dropped) continue;
        if (t.key != 0 && t.object) {
            for (auto& o : other._tracks) {
                if (!o.dropped && o.key == t.key && o.object == t.object) {
                    t.dropped = true;
                    break;
                }
            }
        }
        if (!t.dropped) any = true;
    }
    // A tween that never had tracks, used just for its timing and callbacks, must not count as
    // emptied.
    return !any && !_tracks.empty();
}

Tween& Tween::onStart(std::function<void()> f) {
    _onStart = std::move(f);
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> f) {
    _onUpdate = std::move(f);
    return *this;
}
Tween& Tween::onRepeat(std::function<void()> f) {
    _onRepeat = std::move(f);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> f) {
    _onComplete = std::move(f);
    return *this;
}

double Tween::progress() const {
    if (_duration <= 0) return _time >= 0 ? 1.0 : 0.0;
    return std::clamp(_time / _duration, 0.0, 1.0);
}

void Tween::begin() {
    if (_overwrite && _juggler) _juggler->overwrite(*this);
    for (auto& t : _tracks) {
        switch (t.kind) {
            case Kind::Float:
                if (!t.startFixed) t.start = t.fp.get ? t.fp.get() : 0;
                break;
            case Kind::Color:
                t.startRgb = t.cp.get ? (t.cp.get() & 0xFFFFFF) : 0;
                break;
            case Kind::Bezier:
                if (t.pp.get) t.points[0] = t.pp.get();
                break;
        }
    }
}

void Tween::apply(float e) {
    for (auto& t : _tracks) {
        if (t.dropped) continue;
        switch (t.kind) {
            case Kind::Float:
                if (t.fp.set) t.fp.set(lerp(t.start, t.end, e));
                break;
            case Kind::Color:
                if (t.cp.set) t.cp.set(lerpRgb(t.startRgb, t.endRgb, e));
                break;
            case Kind::Bezier: {
                if (!t.pp.set) break;
                if (t.points.size() < 2) break;
                Point p;
                // The ends are copied from the list, free of rounding. In between, the through
                // curve clamps an overshooting ease because a negative value cannot select a
                // segment; the Bezier form extrapolates.
                if (e == 1)
                    p = t.points.back();
                else if (e == 0)
                    p = t.points.front();
                else if (t.through)
                    p = catmullRomAt(t.points, std::clamp(e, 0.0f, 1.0f));
                else
                    p = bezierAt(t.points, e);
                t.pp.set(p);
                break;
            }
        }
    }
}

void Tween::advanceTime(double seconds) {
    if (_complete) return;
    _time += seconds;
    if (_time < -TIME_EPSILON) return;  // still waiting
    if (!_started) {
        // Set before the callback, so a delay() call inside onStart cannot rewind the clock.
        _started = true;
        begin();
        if (_onStart) _onStart();
        if (!_owner.alive()) return;
    }
    for (;;) {
        // Summed frame times may land a hair short of the duration; the tolerance counts that as
        // finished, and t is then forced to exactly 1.
        bool done = _time >= _duration - TIME_EPSILON;
        double t = _duration <= 0 ? 1.0 : std::clamp(_time / _duration, 0.0, 1.0);
        if (done) t = 1.0;
        // Plays count from 0, so the odd ones run from 1 down to 0; yoyo with repeat(1) ends back
        // at the start value.
        bool backwards = _yoyo && (_play % 2 == 1);
        float eased = core::ease(_ease, static_cast<float>(backwards ? 1.0 - t : t));
        apply(eased);
        if (_onUpdate) _onUpdate();
        if (!done || !_owner.alive()) return;
        if (_repeat == 0) {
            // Set first, so onComplete already sees isComplete() as true.
            _complete = true;
            if (_onComplete) _onComplete();
            return;
        }
        // A negative count is left as it is and never reaches 0, which makes the tween endless.
        if (_repeat > 0) --_repeat;
        ++_play;
        // Time beyond the end goes into the next play. With duration 1, repeatDelay 0.5 and _time
        // 1.8, carry is 0.8 and the next play is already at 0.3, so the loop applies it in this
        // same advance.
        double carry = std::max(0.0, _time - _duration);
        _time = carry - _repeatDelay;
        if (_onRepeat) _onRepeat();
        if (!_owner.alive()) return;
        // A zero-length play runs once per advance; longer ones catch up within it.
        if (_time < -TIME_EPSILON || _duration <= 0) return;
    }
}

}  // namespace engine::core
