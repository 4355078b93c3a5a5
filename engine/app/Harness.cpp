/*
 * Drives an app from test code one touch command at a time. A public call builds a ScriptCommand,
 * queues it on the app's own script player and steps the app until the queue is empty, so it
 * returns with its frames already run. The clock and both jugglers are shared by the process,
 * hence the resets at each end of a harness's life.
 */
#include "engine/app/Harness.h"

#include "engine/core/Clock.h"
#include "engine/core/Juggler.h"

namespace engine::app {

using K = ScriptCommand::Kind;

Harness::Harness(std::unique_ptr<App> app) : _app(app ? std::move(app) : std::make_unique<App>()) {
    core::Clock::main().reset();
    core::Juggler::main().purge();
    core::Juggler::afterDraw().purge();
}

Harness::~Harness() {
    // The app goes first, so whatever its teardown still leaves in the jugglers is purged after
    // it.
    _app.reset();
    core::Juggler::main().purge();
    core::Juggler::afterDraw().purge();
}

void Harness::drain() {
    while (!_app->script().finished() && !_app->quitting()) _app->step();
}

void Harness::play(const ScriptCommand& c) {
    _app->script().append(c);
    drain();
}

void Harness::wait(double seconds) {
    ScriptCommand c;
    c.kind = K::Wait;
    c.seconds = seconds;
    // The player counts frames and does not read seconds: wait(0.5) must carry 30 here.
    c.frames = ScriptPlayer::framesOf(seconds);
    play(c);
}

void Harness::frames(int64_t n) {
    ScriptCommand c;
    c.kind = K::Frames;
    c.frames = n;
    play(c);
}

namespace {
ScriptCommand at(K kind, float x, float y) {
    ScriptCommand c;
    c.kind = kind;
    c.x1 = x;
    c.y1 = y;
    return c;
}
}  // namespace

void Harness::tap(float x, float y) {
    play(at(K::Tap, x, y));
}
void Harness::down(float x, float y) {
    play(at(K::Down, x, y));
}
void Harness::move(float x, float y) {
    play(at(K::Move, x, y));
}
void Harness::up(float x, float y) {
    play(at(K::Up, x, y));
}

void Harness::drag(float x1, float y1, float x2, float y2, double seconds) {
    ScriptCommand c = at(K::Drag, x1, y1);
    c.x2 = x2;
    c.y2 = y2;
    c.seconds = seconds;
    c.frames = ScriptPlayer::framesOf(seconds);
    play(c);
}

void Harness::keyBack() {
    ScriptCommand c;
    c.kind = K::KeyBack;
    play(c);
}

void Harness::text(const std::string& text) {
    ScriptCommand c;
    c.kind = K::Text;
    c.text = text;
    play(c);
}

void Harness::shot(const std::string& path) {
    ScriptCommand c;
    c.kind = K::Shot;
    c.text = path;
    play(c);
}

bool Harness::run(std::string_view script, std::string* error) {
    // The whole text is parsed before anything is queued, so a script with a bad line plays no
    // frames.
    auto s = Script::parse(script, error);
    if (!s) return false;
    _app->script().append(*s);
    drain();
    return true;
}

}  // namespace engine::app
