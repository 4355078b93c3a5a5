/*
 * Keeps the progress of a dish in plain integers and mirrors them into pictures once those exist.
 * The pictures are built on the first addition to the display list, so init, setBar and the
 * counting calls may come earlier; draw then replays the stored state. For that reason each setter
 * stores its value first and touches a picture only if it is there. Teardown drops the pictures
 * but leaves the numbers readable.
 */
#include "game/cook/ProgressObj.h"

#include <algorithm>

#include "game/Assets.h"
#include "game/cook/CookHost.h"
#include "game/cook/OnAdded.h"
#include "game/cook/ani/SuccessAni.h"

namespace game::cook {

namespace {
// Held weakly, so being registered does not keep a bar alive; whoever holds the pointer returned
// by create() does.
std::weak_ptr<ProgressObj>& currentRef() {
    static std::weak_ptr<ProgressObj> bar;
    return bar;
}
constexpr float SLUSH_X = 232, NUM_Y = 15, DONE_X = 190, TOTAL_X = 252;
constexpr float GLOSS_X = 14, GLOSS_Y = 11;
}  // namespace

std::shared_ptr<ProgressObj> ProgressObj::create(CookHost* cookObj) {
    auto bar = std::make_shared<ProgressObj>(cookObj);
    currentRef() = bar;
    return bar;
}

std::shared_ptr<ProgressObj> ProgressObj::current() {
    auto bar = currentRef().lock();
    // A torn-down bar can still lock while someone holds a pointer to it, so the flags are checked
    // as well.
    if (!bar || bar->_destroyed || bar->disposed()) return nullptr;
    return bar;
}

ProgressObj::ProgressObj(CookHost* cookObj) : _cookObj(cookObj) {
    setTouchable(false);
    // The pictures come with the first addition to the display list; state works before.
    OnAdded::call(*this, [this] { draw(); });
}

ProgressObj::~ProgressObj() = default;

void ProgressObj::draw() {
    // The listener fires on every later addition to a parent too; the flags keep the pictures from
    // being built twice or after destroy().
    if (_built || _destroyed) return;
    _built = true;
    auto atlas = Assets::getAtlasCookUI();
    auto pic = [&](const std::string& name, float x, float y) {
        auto img = std::make_shared<engine::display::Image>(atlas->getFrame(name));
        img->setPosition(x, y);
        img->setTouchable(false);
        return img;
    };
    _bg = addChild(pic("progressBg0000", 0, 0));
    _fillBox = std::make_shared<engine::display::Sprite>();
    _fillBox->setPosition(FILL_X, FILL_Y);
    _fillBox->setTouchable(false);
    auto fillFrames = atlas->getFrames("progressBar");
    _fill = std::make_shared<engine::display::Image>(
        fillFrames.empty() ? atlas->getFrame("progressBar0000") : fillFrames.front());
    _fill->setTouchable(false);
    _fillBox->addChild(_fill);
    // The mask is the fill's own shape standing still in the box while the fill slides beneath it,
    // so only their overlap shows.
    _mask = pic("progressBar0000", 0, 0);
    _fillBox->setMask(_mask);
    addChild(_fillBox);
    _slush = addChild(pic("slush0000", SLUSH_X, NUM_Y));
    cScore = makeCounter();
    cScore->setPosition(DONE_X, NUM_Y);
    tScore = makeCounter();
    tScore->setPosition(TOTAL_X, NUM_Y);
    addChild(cScore);
    addChild(tScore);
    _gloss = addChild(pic("progressGloss0000", GLOSS_X, GLOSS_Y));
    cScore->setNum(_done);
    tScore->setNum(_scoreTotal);
    showCounter(_counter);
    // Replays _drawn rather than _cnt, because setBar may have drawn units that were never
    // counted.
    setBar(_drawn);
}

void ProgressObj::showCounter(bool on) {
    _counter = on;
    if (!_built) return;
    _slush->setVisible(on);
    cScore->setVisible(on);
    tScore->setVisible(on);
}

void ProgressObj::init(int barTotal, int scoreTotal) {
    setVisible(true);
    showCounter(scoreTotal > 1);
    _done = 0;
    _scoreTotal = scoreTotal;
    if (cScore) cScore->setNum(_done);
    if (tScore) tScore->setNum(_scoreTotal);
    initBar(barTotal);
}

void ProgressObj::initBar(int total) {
    _cnt = 0;
    _total = total;
    // Must follow the new _total, which setBar clamps and divides by.
    setBar(0);
}

float ProgressObj::fillWidth() const {
    return _fill ? _fill->imageWidth() : 0;
}

float ProgressObj::fillX() const {
    return _fill ? _fill->x() : 0;
}

void ProgressObj::setBar(int n) {
    // A bar of no units is empty, whatever n says (and nothing divides by zero).
    _drawn = _total <= 0 ? 0 : std::clamp(n, 0, _total);
    if (!_fill) return;
    float w = _fill->imageWidth();
    double part = _total <= 0 ? 0.0 : static_cast<double>(_drawn) / _total;
    // With a fill 200 wide and a total of 4, one unit gives part 0.25 and x -150, leaving 50
    // visible.
    _fill->setX(static_cast<float>(-w * (1.0 - part)));
}

bool ProgressObj::incBar() {
    ++_cnt;
    setBar(_cnt);
    // The count is not clamped: with a total of 3 the third call answers true, and a fourth draws
    // a full bar but answers false.
    return _cnt == _total;
}

void ProgressObj::initScore(int n) {
    showCounter(true);
    _done = 0;
    _scoreTotal = n;
    if (cScore) cScore->setNum(_done);
    if (tScore) tScore->setNum(_scoreTotal);
}

bool ProgressObj::incScore(bool effect) {
    ++_done;
    if (cScore) cScore->setNum(_done);
    if (effect) clearEff();
    return _done == _scoreTotal;
}

bool ProgressObj::isComplete() const {
    return _done == _scoreTotal;
}

void ProgressObj::clearEff() {
    if (_cookObj && !_destroyed) _cookObj->showClear(SuccessAni::CLEAR_MAT);
}

void ProgressObj::destroy() {
    if (_destroyed) return;
    _destroyed = true;
    // Unregisters only itself, so a newer bar created before this one is torn down stays current.
    if (currentRef().lock().get() == this) currentRef().reset();
    removeChildren(0, -1, true);
    _bg.reset();
    _fill.reset();
    _mask.reset();
    _slush.reset();
    _gloss.reset();
    _fillBox.reset();
    cScore.reset();
    tScore.reset();
    _cookObj = nullptr;
}

void ProgressObj::dispose() {
    // Pictures go before the base class is disposed; after an explicit destroy() this call returns
    // at once.
    destroy();
    Sprite::dispose();
}

}  // namespace game::cook
