#pragma once

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// Two phases of one free stroke each, with 0.5 s without listening between them; each phase
// needs a touch-down after it opened.
class TwoStrokes : public CutIngredient {
  public:
    explicit TwoStrokes(TexList t) : CutIngredient(std::move(t)) {}
    int step() const { return _step; }

  protected:
    void start() override {
        initBar(2);
        _step = 0;
        _cutFlag = false;
        resetPictures();
        later(0.3, [this] { nextStep(); });
    }
    void nextStep() {
        _cutCnt = 0;
        _cutFlag = false;
        _type = openPhase(_step);
        listenStage();
    }
    void touchHandler(const engine::display::Touch& t) override {
        if (_done) return;
        if (began(t)) {
            _cutFlag = true;
        } else if (moved(t) && _cutFlag && moveAlong(move(t), _type)) {
            _cutFlag = false;
            hideArrow();
            stopListening();
            act(_step);
            if (incBar()) {
                finish();
            } else {
                ++_step;
                later(0.5, [this] { nextStep(); });
            }
        }
    }
    // Shows the phase's guides; answers its gesture.
    virtual int openPhase(int step) = 0;
    virtual void act(int step) = 0;
    virtual void resetPictures() = 0;

    int _step = 0;
};

}  // namespace game::cook::cut
