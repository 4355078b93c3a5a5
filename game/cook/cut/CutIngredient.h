#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Touch.h"
#include "game/cook/cut/CutTemplete.h"

namespace game::cook {
class ProgressObj;
}

namespace game::cook::cut {

// The contract every ingredient object keeps: built hidden from its texture list when it joins
// the display; show() starts one working afresh (a stage may show it twice in a row); hide()
// stops it, withdrawing what show() still had pending; destroy() cancels everything it
// scheduled. Its completion callback runs once, a moment after its bar is full.
//
// Everything an ingredient schedules goes through later() (owned by it), and its touch
// listeners are tied to it, so nothing of it runs after destroy().
class CutIngredient : public CutTemplete {
  public:
    explicit CutIngredient(TexList textures);
    ~CutIngredient() override;

    void setCallBackFunc(std::function<void()> fn) { _callBackFunc = std::move(fn); }
    virtual void show();
    virtual void hide();
    virtual void destroy();

    // For tests and the guide-following player.
    // Takes the player's touches now (a food with touches of its own says so itself).
    virtual bool listening() const { return _stageListener != 0 || _toolListener != 0; }
    // A touch anywhere on the stage counts now (else only one on its own tool).
    bool listensToStage() const { return _stageListener != 0; }
    int cutCnt() const { return _cutCnt; }
    bool cutFlag() const { return _cutFlag; }
    int gesture() const { return _type; }
    bool done() const { return _done; }
    void addGuides(CutGuides& g) const override;

  protected:
    // Builds the pictures once; the ingredient is then hidden.
    virtual void drawScreen() = 0;
    // Resets and starts one working (after the base has made it visible).
    virtual void start() = 0;
    virtual void touchHandler(const engine::display::Touch& t) { (void)t; }

    // Stage-wide touches (every touch anywhere) or touches that began on `tool`.
    void listenStage();
    void listenOn(engine::display::DisplayObject& tool);
    void stopListening();
    // The tap hand on the middle of a tool of its own that a stroke must begin on, as the tool
    // stands at `rest` (its position in its parent); hideHand() takes it away, arrows staying.
    void handOn(const engine::display::DisplayObject& tool, engine::Point rest);
    static void hideHand();
    // A delayed call owned by the ingredient.
    uint64_t later(double delay, std::function<void()> fn);
    // incScore, no more touches, the callback `delay` later.
    void finish(double delay = 0.5, bool effect = true);
    static ProgressObj* bar();
    void initBar(int total);
    // True when this unit filled the bar.
    bool incBar();

    const engine::render::Frame& tex(size_t i, size_t frame = 0) const;
    Tex frames(size_t i) const;
    std::shared_ptr<engine::display::Image> picture(size_t i, float x = 0, float y = 0);
    std::shared_ptr<engine::display::MovieClip> clip(size_t i, float x = 0, float y = 0);
    // This ingredient's own x and y (its resting place).
    float ox() const { return x(); }
    float oy() const { return _restY; }
    static bool began(const engine::display::Touch& t) {
        return t.phase() == engine::display::TouchPhase::Began;
    }
    static bool moved(const engine::display::Touch& t) {
        return t.phase() == engine::display::TouchPhase::Moved;
    }
    static bool ended(const engine::display::Touch& t) {
        return t.phase() == engine::display::TouchPhase::Ended;
    }
    // The touch's move since its last event, in this ingredient's units.
    engine::Point move(const engine::display::Touch& t) const { return t.getMovement(this); }
    // The squash alone, and the blade at the cut line with the squash.
    void squash() { showCutAni(DIR_TOUCH, 0, 0, this); }
    void bladeAtLine(int dir);
    // A tween of a picture of this ingredient (owned by the picture).
    engine::core::Tween& tweenOf(engine::display::DisplayObject& o, double duration);

    // A guide the ingredient shows by itself, or a hint where its guides cannot say enough.
    void setHint(std::string h) { _hint = std::move(h); }

    TexList _texturesArray;
    std::function<void()> _callBackFunc;
    int _cutCnt = 0;
    bool _cutFlag = false;
    int _type = DIR_DOWN;
    bool _done = false;
    std::string _hint;

  private:
    void onTouch(const engine::display::Touch& t);
    uint64_t _stageListener = 0;
    uint64_t _toolListener = 0;
    engine::display::DisplayObject* _tool = nullptr;
    engine::display::DisplayObject* _stageObj = nullptr;
    bool _drawn = false;
    float _restY = 0;
};

}  // namespace game::cook::cut
