#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "game/cook/Act.h"
#include "game/cook/material/CookTool.h"

namespace game::cook {

class CookHost;

// The mechanism the three tilt pourers share: the player tips the container with an upward
// drag (one whole degree per whole unit of upward travel in the tool's own space, so a tool
// scaled 1.2 needs 1.2 times the travel on screen); once the tilt range is reached it pours
// one unit per frame until release, 100 units in all.
//
// Reports to the step's act: (0, n / 100) for n = 1..100 in order, then (1) once. When each
// is made, and the lags of the particles, are the class's own (Timing). The progress bar is
// ProgressObj::current(); the pour sound goes through the controller's looping sounds.
//
// At completion the pour flag is cleared, so a release that comes later (the finger still
// down) repeats nothing: it cannot stop the next action's sound. Every delayed call and tween
// is the tool's own and dies with destroy(); the done report is owned by the step, so it
// survives the tool's own fade-out and self-destruction and is dropped with the step.
class TiltPourer : public CookTool {
  public:
    static constexpr int TOTAL_PROCESS = 100;
    static constexpr double TURN_BACK = 0.1, EMIT_MORE = 0.1;

    // What each class does its own way.
    struct Timing {
        double reportDelay = 0;         // progress report after the frame (LiquidObj)
        bool countLate = false;         // bar and report together, reportDelay after (PowderObj)
        double doneDelay = 0;           // done report after completion; < 0: at once
        double splashStartLag = 0;      // splash starts this long after the pour does
        double splashReleaseLag = 0;    // its last 0.1 s this long after a release
        double splashEndLag = 0;        // its last 0.1 s this long after completion
        bool streamStopsAtEnd = false;  // stream stops at once at completion (else 0.1 s more)
        double selfDestroy = 0.5;
        std::string pourSound;
        int pourLoops = 1;
        float guideX = 0, guideY = 0;
        int total = TOTAL_PROCESS;  // units of a whole pour
        double slideIn = SLIDE_IN;  // also when touches start
        bool guideReturns = true;   // the guide shows again after a release short of done
        bool clearEffect = true;    // the bar's clear effect at completion
    };

    ~TiltPourer() override;

    // Starts the tool (sliding in, touches after 0.3 s).
    void init();
    // Tears it down; safe on a tool never started and more than once.
    void destroy() override;
    void dispose() override;

    int compCnt() const { return _compCnt; }
    int distance() const { return _distance; }
    bool pourFlag() const { return _pourFlag; }
    int startAngle() const { return _sRot; }
    int pourAngle() const { return _eRot; }
    int range() const { return _sRot - _eRot; }
    int total() const { return _t.total; }
    // Tilt of the body now, in degrees.
    float bodyDegrees() const;
    engine::anim::ParticleSystem* stream() const { return _stream.get(); }
    engine::anim::ParticleSystem* splash() const { return _splash.get(); }

  protected:
    TiltPourer(CookHost* cookObj, Act act, int sRot, int eRot, Timing timing);

    // Builds the body picture (called once, when the tool enters the stage).
    virtual std::shared_ptr<engine::display::DisplayObject> makeBody() = 0;
    // Builds the particle systems into _stream, _stream2 and _splash (null without hardware).
    virtual void makeParticles() = 0;
    // Particles draw behind the body.
    virtual bool particlesBehind() const { return false; }
    // Extra actions of a release that stops a pour.
    virtual void onRelease() {}
    // Extra actions at completion, after the controller's stopSound.
    virtual void onComplete() {}
    // The start of init() for the class (tints, lifespans).
    virtual void onInit() {}
    // Releases what the class holds besides the shared parts.
    virtual void onDestroy() {}
    // The first frame of each full tilt, after the stream and the sound have started.
    virtual void onPourStart() {}
    // Unit `n` was poured (before it is counted and reported).
    virtual void onUnit(int /*n*/) {}

    // Builds if needed and marks the tool started: bar emptied to the total, nothing poured.
    // False when it was started or destroyed before.
    bool prepare();
    // From now on touches are ignored, the release too (a pour that runs to the end).
    void stopTouches() { _deaf = true; }
    Timing& timing() { return _t; }

  public:
    // The tilt gathered so far after an upward move of `dy` (< 0) in the tool's own units:
    // whole units only, toward zero, never beyond `-range`. Moves down or sideways change
    // nothing. The chocolate pot uses it without the pouring.
    static int gatherTilt(int distance, float dy, int range);

  protected:
    CookHost* _cookObj;
    Act _act;
    std::shared_ptr<engine::anim::ParticleSystem> _stream, _stream2, _splash;

  private:
    void draw();
    void onTouch(const engine::display::Touch& t) override;
    void onFrame() override;
    void countUnit();
    void complete();
    void emitSplash(double lag);
    void teardown();

    int _sRot, _eRot;
    Timing _t;
    int _compCnt = 0;
    int _distance = 0;
    bool _pourFlag = false;
    bool _psFlag = false;
    bool _built = false;
    bool _started = false;
    bool _completed = false;
    bool _deaf = false;
    uint64_t _doneCall = 0;
};

}  // namespace game::cook
