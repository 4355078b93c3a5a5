// Every dish cooked by the guide-following player on offscreen GL, with the look checks on: at
// the end of each action, what the action added shows inside its vessel, its tool is gone, and
// nothing of the step lies over the progress bar or the heroine's face, nor its tool while it
// rests or works; a stirring tool stands over its vessel on its tip; at each gesture's start
// every guide shown lies on what the action moves or works on.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/anim/WorldClock.h"
#include "game/cook/GuidePlayer.h"
#include "game/cook/LookChecks.h"
#include "tests/game/cook/CookRunFixture.h"
#include "tests/game/cook/EveryDish.h"
#include "tests/game/cook/GlShots.h"

namespace game::testing {

namespace {

// Looks known to be wrong in the step pictures, while their art is being redrawn: for each
// "STEP ACTION: check", the dishes ("SHOP:MENU", space-separated) in which it fails. Empty it
// as the pictures are mended: an entry that no longer fails fails the test, so the list never
// hides a mended step.
const std::map<std::string, std::string> KNOWN_LOOK_FAULTS = {
    // Seen in the frame after the action, where the next has just begun: the top slice starts its
    // fall 200 px above its place, centred at y 280 on the bar itself, as it is given.
    {"A_11 menu: cover", "0:0 0:1 0:2 0:3 0:4 0:5"},
    // The dipped piece has just sunk out of its window when the drop's action ends (its sink
    // takes 0.3 s, the next action comes 0.5 s after the drop, as it comes back up), and shows
    // again from then (SnackStepTest watches each dip): the batter and the egg keep it out of
    // sight in the one frame looked at.
    {"F_2 addMat: contents", "5:1"},
    {"H_3 addMat: contents", "7:0 7:1 7:2 7:3"},
    // The washed bowl leaves for (70,350) with its fruit, which lies up to 82 px above the bowl's
    // middle: over the bar's lower half until it has faded.
    {"I_1 removeMat: cover while working", "8:0 8:2 8:3"},
    // The blender's items slide in to y 250, its lid drops in from y 278 and the jugs pour from
    // y 250: places on the progress bar itself, kept as given.
    {"I_7 addMat: cover while working", "8:0 8:1 8:2 8:3"},
    {"I_7 milk: cover", "8:0 8:1 8:2 8:3"},
    {"I_8 kettle: cover while working", "8:0 8:1 8:2 8:3"},
    // Guides placed where the step's numbers put them, beside what takes the touch or over
    // a stage-wide gesture's empty room: the steamer's lift arrow above the lid, the hinged
    // lids' and the anywhere-stir's arrows above the vessel, the yogurt machine's drag-out
    // hand above its front, the free swipe's arrow above the food.
    {"H_1 -: guide", "7:3"},
    {"I_6 open: guide", "8:0 8:1 8:2 8:3"},
    {"I_6 removeMat: guide", "8:0 8:1 8:2 8:3"},
    {"J_9 open: guide", "9:3"},
    {"L_12 open: guide", "11:4"},
    {"L_14 close: guide", "11:4"},
    {"L_14 mix: guide", "11:4"},
    // The kettle and the blender's milk jug pour from y 250, on the bar itself, as given.
    {"I_7 milk: tool over", "8:0 8:1 8:2 8:3"},
    {"I_8 kettle: tool over", "8:0 8:1 8:2 8:3"},
    // The shakers turn upside down about their pivot (0.2 s) and are shaken 60 px up and down
    // from where the finger takes them; each is drawn within 58 px above its pivot, upright and
    // upturned, so it stays under the bar where it is placed at y 370 or lower. Placed at
    // (350, 340-350), the top of a shake brings the pivot itself to y 280-290, on the bar; at
    // (360, 360) the body still turning as the finger reaches the top of its first shake
    // lifts a corner of it over the bar's lower edge. The syrup tube is placed at (350, 340) too:
    // its first shake brings its pivot onto the bar.
    {"D_12 cheese: tool over", "3:5"},
    {"D_12 pepper: tool over", "3:3 3:4 3:5"},
    {"D_12 salt: tool over", "3:4 3:5"},
    {"F_2 sugar: tool over", "5:0"},
    {"F_6 pepper: tool over", "5:2"},
    {"F_6 salt: tool over", "5:2"},
    {"H_9 pepper: tool over", "7:3"},
    {"I_8 sauce: tool over", "8:0"},
    {"L_11 cinnamon: tool over", "11:1"},
    {"L_14 salt: tool over", "11:4"},
    // The blender's lid swings open about its hinge at (185,395) by 110 degrees; as wide as the
    // jar's neck it covers (124 px), its far end rises to y 283.
    {"L_14 open: tool over", "11:4"},
    // The bowl of fruit waits at (420,350) with its fruit heaped above its rim, over the bar's
    // lower edge, until it is carried into the sink.
    {"I_1 addMat: tool over", "8:0 8:2 8:3"},
    // Seen in the frame after the action, where the next has begun: the steamer's lid, shown
    // above the basket to be put on, has its knob at y 290.
    {"J_9 addMat: tool over", "9:3"},
    {"L_12 addMat: tool over", "11:4"},
    // The butter stands at (320,340), 38 px under the bar: the knife that comes down onto its
    // block crosses the bar's lower edge.
    {"L_14 butter: tool over", "11:4"},
    // The lemon's tap hand stands 80 px above the lemon's place (300,350), at y 270 on the bar,
    // and the lemon must lie under the hand that shows where to tap it.
    {"L_5 lemon: tool over", "11:2"},
    // The pot's stirring arrow stands at (240,370), 68 px under the bar, and the strokes go round
    // it: the spoon's tip comes up to y 330, too close for any spoon to stay below the bar.
    {"L_5 appleMix: tool over", "11:0"},
    {"L_5 cherryMix: tool over", "11:2"},
};

bool listed(const std::string& key, const std::string& dish) {
    auto it = KNOWN_LOOK_FAULTS.find(key);
    if (it == KNOWN_LOOK_FAULTS.end()) return false;
    const std::string all = " " + it->second + " ";
    return all.find(" " + dish + " ") != std::string::npos;
}

// "I_5 milk: contents: unchanged ..." -> "I_5 milk: contents".
std::string keyOf(const std::string& failure) {
    size_t first = failure.find(": ");
    size_t second = first == std::string::npos ? first : failure.find(": ", first + 2);
    return second == std::string::npos ? failure : failure.substr(0, second);
}

}  // namespace

class LookChecksTest : public ShellFixture, public ::testing::WithParamInterface<Dish> {};

TEST_P(LookChecksTest, EachActionShowsWhatItDid) {
    const Dish d = GetParam();
    makeGame();
    std::string error;
    ASSERT_TRUE(lookOnGl(_harness, _game, &error)) << error;
    Game& game = *_game;
    std::shared_ptr<cook::LookChecks> looks;
    ASSERT_EQ(cookByGuides(harness(), game, d,
                           [&](cook::GuidePlayer& p) {
                               p.watchLooks(harness().app().renderer());
                               looks = p.looks();
                           }),
              "ok");

    const std::string dish = std::to_string(d.shop) + ":" + std::to_string(d.menu);
    std::set<std::string> seen;
    for (const auto& f : looks->failures()) {
        seen.insert(keyOf(f));
        EXPECT_TRUE(listed(keyOf(f), dish)) << dish << " " << f;
    }
    for (const auto& [key, dishes] : KNOWN_LOOK_FAULTS) {
        if (!listed(key, dish)) continue;
        EXPECT_TRUE(seen.count(key))
            << dish << " " << key << " no longer fails: take it out of KNOWN_LOOK_FAULTS";
    }
}

INSTANTIATE_TEST_SUITE_P(AllMenus, LookChecksTest, ::testing::ValuesIn(everyDish()), dishName);

}  // namespace game::testing
