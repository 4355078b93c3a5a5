#pragma once

#include <memory>
#include <string>

#include "engine/app/App.h"

namespace engine::app {

// The touch-script commands for tests: each call queues the command and steps the app
// until it has been played, exactly as a script file would.
//   Harness h;                       // headless, null renderer
//   h.stage().addChild(button);
//   h.tap(100, 200);                 // frames: down, up
//   h.run("wait 0.5\ndrag 0 0 10 10 0.1");
class Harness {
  public:
    // Takes an app (default: headless on a null renderer). The game clock starts again at 0
    // and the main juggler is emptied, on construction and when the harness goes, so no
    // tween or delayed call of one test runs in the next.
    explicit Harness(std::unique_ptr<App> app = nullptr);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    App& app() { return *_app; }
    display::Stage& stage() { return _app->stage(); }
    int64_t frame() const { return _app->frame(); }

    void wait(double seconds);
    void frames(int64_t n);
    void tap(float x, float y);
    void down(float x, float y);
    void move(float x, float y);
    void up(float x, float y);
    void drag(float x1, float y1, float x2, float y2, double seconds);
    void keyBack();
    void text(const std::string& text);
    void shot(const std::string& path);
    // Plays a whole script; false (with the reason) when it does not parse.
    bool run(std::string_view script, std::string* error = nullptr);

  private:
    void play(const ScriptCommand& c);
    void drain();
    std::unique_ptr<App> _app;
};

}  // namespace engine::app
