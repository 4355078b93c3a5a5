/*
 * Builds four swipe actions that cut a pizza along four axes, one after another. Each action has
 * its own wheel image and its own mark, while the guide line, the progress bar and the stroke
 * count are shared by all of them. The callbacks turn the line to the current axis, fade the mark
 * in stroke by stroke and play the sound.
 */
#include "game/cook/Recipe_B/RecipeB_12.h"

#include <string>

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"

namespace game::cook {

namespace {
constexpr double RAD = 3.14159265358979323846 / 180;
}

// Row i goes with the frames "cutMark" and "cutter" of the same index and with action "cut" + i,
// so the rows can't be reordered without the pictures.
const std::array<RecipeB_12::Cut, RecipeB_12::TOTAL_CUT>& RecipeB_12::cuts() {
    static const std::array<Cut, TOTAL_CUT> t{{
        {0, {240, 515}, {56, 173}, {240, 450}, {240, 560}},
        {90, {240, 522}, {20, 150}, {260, 490}, {210, 510}},
        {-45, {240, 524}, {100, 145}, {240, 450}, {270, 530}},
        {45, {240, 524}, {40, 145}, {240, 450}, {210, 530}},
    }};
    return t;
}

RecipeB_12::RecipeB_12(CookObj& cookObj) : KitStep(cookObj, "B_12") {}

void RecipeB_12::drawScene() {
    auto atlas = shopAtlas();
    // Counts strokes over all four cuts, so it is reset here and not in each cut's onStart.
    _cutCnt = 0;
    pizza = addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames("pizza")));
    pizza->alignPivotCenter();
    pizza->setPosition(240, 540);
    pizza->setScale(1.2f);
    pizza->setTouchable(false);
    pizza->setCurrentFrame(cook().mMat());
    for (int i = 0; i < TOTAL_CUT; ++i) {
        const auto& c = cuts()[static_cast<size_t>(i)];
        auto& mark = vCutMark[static_cast<size_t>(i)];
        mark = picture(atlas, "cutMark" + std::to_string(i) + "0000", c.mark.x, c.mark.y);
        // Hidden by alpha and not by visibility, because onStroke raises the alpha step by step.
        mark->setAlpha(0);
    }
    // Made before the wheels, so the line lies under them.
    line = picture(atlas, "line0000", 240, 514);
    line->setVisible(false);
    for (int i = 0; i < TOTAL_CUT; ++i) {
        const auto& c = cuts()[static_cast<size_t>(i)];
        auto& wheel = vCutter[static_cast<size_t>(i)];
        wheel = addChild(std::make_shared<engine::display::Image>(
            atlas->getFrame("cutter" + std::to_string(i) + "0000")));
        // The pivot is the point of the wheel picture that sits on the start position.
        wheel->setPivot(c.pivot.x, c.pivot.y);
        wheel->setPosition(c.start.x, c.start.y);
        wheel->setVisible(false);
        wheel->setTouchable(false);

        auto cut = add<kit::SwipeAction>("cut" + std::to_string(i));
        cutActs[static_cast<size_t>(i)] = cut;
        cut->tool = wheel;
        cut->place = c.start;
        cut->axisDeg = c.deg;
        cut->threshold = STROKE;
        cut->rearm = kit::SwipeAction::Rearm::EveryMove;
        cut->strokes = TOTAL_BAR;
        cut->useBar = true;
        cut->endEffect = kit::SwipeAction::EndEffect::Score;
        // On the wheel: its strokes must begin on it.
        cut->guide = {kit::Guide::Kind::Shake, c.start, c.deg};
        cut->guideDelay = 0.3;  // once the wheel has slid in
        cut->hideGuideOnTouch = true;
        // Takes c by value: the callback keeps its own copy of the row and the index of its cut.
        // The line needs radians, so 90 degrees becomes about 1.571.
        cut->onStart = [this, i, c] {
            // The first cut shows the counter; the later ones go on with it.
            if (auto* b = bar(); b && i == 0) b->init(TOTAL_BAR, TOTAL_CUT);
            line->setRotation(static_cast<float>(c.deg * RAD));
            line->setVisible(true);
        };
        cut->onTouch = [this] { line->setVisible(false); };
        cut->onStroke = [this, i](int) {
            auto& mark = *vCutMark[static_cast<size_t>(i)];
            // Each stroke adds 0.01, so 100 strokes bring the mark to about 1.
            mark.setAlpha(mark.alpha() + 1.f / TOTAL_BAR);
            // Sounds at strokes 1, 21, 41, 61 and 81, then at 101. As 100 is a multiple of 20, a
            // cut of 100 strokes leaves the next one sounding on its first stroke.
            if (++_cutCnt % 20 == 1) cook().soundWhisk();
        };
        // Sets the alpha to exactly 1, since a hundred float additions of 0.01 may end slightly
        // off.
        cut->onDone = [this, i] { vCutMark[static_cast<size_t>(i)]->setAlpha(1); };
    }
    _actArr = {"cut0", "cut1", "cut2", "cut3"};
}

}  // namespace game::cook
