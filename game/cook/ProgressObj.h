#pragma once

#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/objects/NumObj.h"

namespace game::cook {

class CookHost;

// The progress bar above the kitchen table: a bar that fills in whole units toward a total,
// and a done-of-total counter (two two-digit numbers and a slash).
//
// Completion is by equality: incBar() answers true only on the call whose count equals the
// total, incScore() whenever done equals the total. setBar() and incBar() keep separate
// books: setBar draws without counting. A total of 0 or less draws an empty bar.
//
// The cooking run's bar is reached class-wide through current(): create() registers the new
// bar; destroy() (or disposal) unregisters it, so current() never names a torn-down bar.
class ProgressObj : public engine::display::Sprite {
  public:
    // Place of the pictures inside the bar.
    static constexpr float FILL_X = 10, FILL_Y = 9;

    // A new bar that becomes current().
    static std::shared_ptr<ProgressObj> create(CookHost* cookObj);
    // The bar of the running dish; null when none is alive.
    static std::shared_ptr<ProgressObj> current();

    explicit ProgressObj(CookHost* cookObj);
    ~ProgressObj() override;

    // Visible, done 0, counter total `scoreTotal` (the counter shows only above 1), then
    // initBar(barTotal).
    void init(int barTotal = 0, int scoreTotal = 1);
    // Empty bar, count 0, the given total; counter and visibility untouched.
    void initBar(int total);
    // Draws n units (clamped to 0..total) without counting them.
    void setBar(int n);
    // Counts one unit and draws it; true only when the count now equals the total.
    bool incBar();
    // Shows the counter: done 0 of n.
    void initScore(int n);
    // Counts one done sub-task (with the sparkle when `effect`); true when done equals total.
    bool incScore(bool effect = true);
    bool isComplete() const;
    // The sub-task sparkle: the controller's CLEAR_MAT.
    void clearEff();
    // Releases every picture; also unregisters the bar.
    void destroy();
    void dispose() override;

    int total() const { return _total; }
    int count() const { return _cnt; }
    int done() const { return _done; }
    int scoreTotal() const { return _scoreTotal; }
    // Units drawn now (what the fill shows).
    int drawn() const { return _drawn; }
    // The fill's x inside its mask: -W when empty, 0 when full.
    float fillX() const;
    float fillWidth() const;
    bool counterShown() const { return _counter; }
    // What the counter's two numbers show now (-1 before the pictures are built).
    int doneShown() const { return cScore ? cScore->num() : -1; }
    int totalShown() const { return tScore ? tScore->num() : -1; }

  private:
    // The counter's numbers: two places of the white cooking-interface digits, all shown
    // ("03").
    using Counter = objects::NumObj;
    static std::shared_ptr<Counter> makeCounter() {
        return std::make_shared<objects::NumObj>(2, objects::NumObj::CWM, true);
    }

    void draw();
    void showCounter(bool on);

    CookHost* _cookObj;
    int _total = 0;
    int _cnt = 0;
    int _drawn = 0;
    int _done = 0;
    int _scoreTotal = 1;
    bool _counter = false;
    bool _built = false;
    bool _destroyed = false;
    std::shared_ptr<engine::display::Image> _bg, _fill, _mask, _slush, _gloss;
    std::shared_ptr<engine::display::Sprite> _fillBox;
    std::shared_ptr<Counter> cScore, tScore;
};

}  // namespace game::cook
