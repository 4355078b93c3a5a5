/*
 * Builds the whole plating scene hidden, then lets the actions of the menu's plan uncover it piece
 * by piece. The pictures in shown are the shared track: syrup, sieves, toppings and dollops each
 * reveal the one at _idx and move _idx on, so the plan's order must match the placement list.
 * Toppings and dollop counts come from two queues, one value taken from the front each time such
 * an action starts. The topper stands outside the list and leaves _idx alone.
 */
#include "game/cook/Recipe_J/RecipeJ_13.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/Recipe_J/CakeParts.h"
#include "game/cook/Recipe_J/CakePlatingData.h"
#include "game/cook/ani/CustomAni.h"
#include "game/cook/kit/GestureHint.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/SauceObj.h"
#include "game/custom/ColorConst.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

namespace props = engine::display::props;
using engine::display::Touch;
using engine::display::TouchPhase;

namespace {
constexpr engine::Point CARRY_AT{400, 380};
// How long the piping bag's squeeze and fade last (18 frames at 24 per second).
constexpr double PIPE_SECONDS = 0.75;

// The table lookups below go through here, so -1 or MENUS reads row 0 instead of running off the
// table.
int checked(int menu) {
    return menu < 0 || menu >= CakeParts::MENUS ? 0 : menu;
}
const data::CakeList& listOf(int menu) {
    return data::CAKE_LIST[checked(menu)];
}
const data::CakePlan& planOf(int menu) {
    return data::CAKE_PLAN[checked(menu)];
}
}  // namespace

std::vector<RecipeJ_13::Entry> RecipeJ_13::entries(int menu) {
    const auto& l = listOf(menu);
    std::vector<Entry> out;
    for (int i = 0; i < l.count; ++i)
        out.push_back({l.entries[i].frame, l.entries[i].x, l.entries[i].y});
    return out;
}

// The numbers are indexes into entries(menu), not frames, and there must be l.count of them.
std::vector<int> RecipeJ_13::drawOrder(int menu) {
    const auto& l = listOf(menu);
    return {l.order, l.order + l.count};
}

// With letter A and frame 12 the name is "cakeA120000": the frame number is not padded, and the
// four zeros are a fixed ending.
std::string RecipeJ_13::entryFrame(int menu, int frame) {
    return std::string("cake") + listOf(menu).letter + std::to_string(frame) + "0000";
}

std::vector<std::string> RecipeJ_13::actArr(int menu) {
    const auto& p = planOf(menu);
    return {p.actArr, p.actArr + p.actions};
}

std::vector<int> RecipeJ_13::matArr(int menu) {
    const auto& p = planOf(menu);
    return {p.matArr, p.matArr + p.mats};
}

std::vector<int> RecipeJ_13::creamArr(int menu) {
    const auto& p = planOf(menu);
    return {p.creamArr, p.creamArr + p.creams};
}

// The cream dollops of one cream action: the next entry of the list piped where the player
// taps its square, 0.5 s apart, as many as the plan's count. The tap hand stands above and
// right of the dollop, so the player is told where the square is.
class RecipeJ_13::Dollops : public kit::KitAction, public kit::Hinted {
  public:
    Dollops(RecipeJ_13& step, std::string variant) : _j(step), _variant(std::move(variant)) {}

    // Takes this action's count off the front of the queue shared by all three cream actions, so
    // the counts are used in the order the actions start; an empty queue gives 0 and the action
    // ends at once. The touch listener is added on the first start only, or a restarted action
    // would hear each tap twice.
    void start(kit::KitStep&) override {
        _total = _j._creamArr.empty() ? 0 : _j._creamArr.front();
        if (!_j._creamArr.empty()) _j._creamArr.pop_front();
        _placed = 0;
        if (!_listening) {
            _listening = true;
            _j.listen(*_j.tapArea, [this](const Touch& t) {
                if (t.phase() == TouchPhase::Began) tapped();
            });
        }
        arm();
    }
    void stop() override {
        _armed = false;
        _total = 0;
    }
    std::optional<kit::GestureHint> hint() const override {
        if (!_armed) return std::nullopt;
        return kit::GestureHint{{{_j.tapArea->x(), _j.tapArea->y()}}, 0};
    }

  private:
    // Offers the next dollop or ends the action. It ends when the count is reached, and also when
    // the list has run out, so a count larger than the entries left cannot index past shown.
    void arm() {
        if (_placed >= _total || _j._idx >= static_cast<int>(_j.shown.size())) {
            _armed = false;
            _j.actionDone(0.5);
            return;
        }
        const auto& e = *_j.shown[static_cast<size_t>(_j._idx)];
        _j.cook().showTouchGuide(static_cast<int>(e.x() + 10), static_cast<int>(e.y() - 50));
        _j.tapArea->setPosition(e.x(), e.y());
        _j.tapArea->setTouchable(true);
        _armed = true;
    }
    void tapped() {
        if (!_armed) return;
        // Disarmed before anything else, so a second tap during the 0.5 s pause cannot place
        // another dollop; arm() opens the square again.
        _armed = false;
        _j.tapArea->setTouchable(false);
        _j.cook().hideTouchGuide();
        auto& e = *_j.shown[static_cast<size_t>(_j._idx)];
        // The bag's picture puts its cream 60 left of and 120 below where it plays.
        _j.piping->setPosition(e.x() + 60, e.y() - 120);
        _j.piping->init(_variant);
        // The next tap is possible after 0.5 s, but the bag is hidden after 0.75 s. With taps at 0
        // and 0.5 s, the first timer finds _pipe at 2 instead of its own 1 and leaves the second
        // squeeze on screen.
        const int pipe = ++_pipe;
        // Once the bag has faded the dollop itself shows; its cream leaves no blob behind.
        _j.after(PIPE_SECONDS, [this, pipe] {
            if (pipe == _pipe) _j.piping->setVisible(false);
        });
        e.setVisible(true);
        e.setScale(0);
        engine::display::tween(engine::core::Juggler::main(), e, 0.2)
            .to(props::scaleX(e), 1)
            .to(props::scaleY(e), 1);
        KitStep::sfx(manager::SOUND_SAUCE_WRING_SHORT);
        KitStep::sfx(manager::SOUND_TOUCH);
        // Moved on at once, while _placed waits for the pause: e was fetched above and stays
        // valid, and arm() then reads the following entry.
        ++_j._idx;
        _j.after(0.5, [this] {
            ++_placed;
            arm();
        });
    }

    RecipeJ_13& _j;
    std::string _variant;
    int _total = 0, _placed = 0, _pipe = 0;
    bool _armed = false, _listening = false;
};

RecipeJ_13::RecipeJ_13(CookObj& cookObj) : FinalPlatingStep(cookObj, "J_13") {}

void RecipeJ_13::drawPlate() {
    _type = CakeParts::menuOf(*this);
    _idx = 0;
    auto atlas = shopAtlas();
    dish = picture(atlas, "dish0000", 240, 585);
    cake = CakeParts::clip(*this, "cakeBodyCream", 240, 500, _type);
    cake->setScale(SCALE);
    shown.clear();
    // A group is built for every menu with its pictures hidden, but only the current menu's go
    // into shown, the list that the actions uncover.
    for (int m = 0; m < CakeParts::MENUS; ++m) {
        lists[static_cast<size_t>(m)] = addChild(std::make_shared<engine::display::Sprite>());
        auto& group = *lists[static_cast<size_t>(m)];
        group.setTouchable(false);
        const auto list = entries(m);
        std::vector<std::shared_ptr<engine::display::Image>> made(list.size());
        // Pictures are added in draw order but stored by list index, which keeps stacking apart
        // from reveal order. With an order of 2, 0, 1, entry 2 lies at the bottom, yet entry 0 is
        // still revealed first.
        for (int i : drawOrder(m)) {
            const auto& e = list[static_cast<size_t>(i)];
            made[static_cast<size_t>(i)] =
                picture(atlas, entryFrame(m, e.frame), static_cast<float>(e.x),
                        static_cast<float>(e.y), &group);
            made[static_cast<size_t>(i)]->setVisible(false);
        }
        if (m == _type) shown = made;
    }
    // Menus 3 to 5 have a second tier, so their topper sits 75 higher.
    topper = CakeParts::clip(*this, "deco", 290, _type < 3 ? 430 : 355, _type);
    topper->setVisible(false);
    tapArea = addChild(std::make_shared<engine::display::Quad>(TAP_SIZE, TAP_SIZE));
    tapArea->alignPivotCenter();
    // Transparent, as it only catches taps; it is touchable just while a dollop is waiting.
    tapArea->setAlpha(0);
    tapArea->setPosition(240, 500);
    tapArea->setTouchable(false);
    for (int n = 0; n < TOPPINGS; ++n) {
        auto& c = carried[static_cast<size_t>(n)];
        c = picture(atlas, "mat" + std::to_string(n) + "0000", CARRY_AT.x, CARRY_AT.y);
        c->setVisible(false);
    }
    carriedTopper = CakeParts::clip(*this, "deco", CARRY_AT.x, CARRY_AT.y, _type);
    carriedTopper->setVisible(false);
    piping = addChild(std::make_shared<CustomAni>("cream"));
    piping->setVisible(false);
    piping->setTouchable(false);

    syrup = add<kit::SprinkleAction>("syrup");
    syrup->maker = kit::KitParts::sauce(SauceObj::TYPE_TUBE, "syrupR", custom::ColorConst::PINK);
    syrup->place = {360, 450};
    // The picture's alpha follows the reported value. The index stays put until onDone, so all
    // reports of one pour reach the same picture.
    syrup->onValue = [this](double v) {
        if (_idx >= static_cast<int>(shown.size())) return;
        auto& e = *shown[static_cast<size_t>(_idx)];
        e.setVisible(true);
        e.setAlpha(static_cast<float>(v));
    };
    syrup->onDone = [this] { ++_idx; };
    for (auto [name, frame, y] : {std::tuple{"sieve", 0, 440.f}, {"sieve2", 1, 360.f}}) {
        auto a = add<kit::PropToolAction>(name);
        a->maker = kit::KitParts::sieve(frame);
        a->place = {300, y};
        // The sugar fades in over a fixed second from the first callback, whatever the sieve's
        // progress; the index again waits for onDone.
        a->onFirst = [this] {
            if (_idx >= static_cast<int>(shown.size())) return;
            auto& e = *shown[static_cast<size_t>(_idx)];
            e.setVisible(true);
            e.setAlpha(0);
            engine::display::tween(engine::core::Juggler::main(), e, 1).to(props::alpha(e), 1);
        };
        a->onDone = [this] { ++_idx; };
        (frame == 0 ? sieve : sieve2) = a;
    }

    addMat = add<kit::DragInAction>("addMat");
    addMat->item = carried[0];
    addMat->from = CARRY_AT;
    addMat->touchDelay = 0.5;
    addMat->target = cake.get();
    // The picture to carry is chosen at each start, since one action serves all the plan's
    // toppings. An empty queue gives topping 0, and the clamp keeps a number such as 20 at 15, the
    // last picture.
    addMat->onStart = [this] {
        int n = _matArr.empty() ? 0 : _matArr.front();
        if (!_matArr.empty()) _matArr.pop_front();
        addMat->item = carried[static_cast<size_t>(std::clamp(n, 0, TOPPINGS - 1))];
        addMat->item->setAlpha(1);
    };
    // These cases depend on where _idx stands, so a change to the plan or list must keep 2 and 16
    // in step. For menu 0 at index 2, entries 2, 3 and 4 drop in and the next action starts at 5.
    addMat->onHit = [this] {
        // Menu 0's second topping lays three pictures at once, menu 5's second two.
        reveal(_type == 0 && _idx == 2 ? 3 : _type == 5 && _idx == 16 ? 2 : 1);
    };
    addMat2 = add<kit::DragInAction>("addMat2");
    addMat2->item = carriedTopper;
    addMat2->from = CARRY_AT;
    addMat2->touchDelay = 0.5;
    addMat2->target = cake.get();
    addMat2->onHit = [this] { KitStep::dropIn(*topper, 50, 0.2); };
    // The three differ only in the variant handed to the piping animation; they share the tap
    // square, the bag and the index.
    addAction("cream", std::make_shared<Dollops>(*this, "0"));
    addAction("cream2", std::make_shared<Dollops>(*this, "1"));
    addAction("cream3", std::make_shared<Dollops>(*this, "2"));

    const auto mats = matArr(_type);
    const auto creams = creamArr(_type);
    // Copied into queues because the actions use them up from the front.
    _matArr.assign(mats.begin(), mats.end());
    _creamArr.assign(creams.begin(), creams.end());
    const auto acts = actArr(_type);
    _actArr.assign(acts.begin(), acts.end());
}

// Stops at the end of the list: with 9 entries and _idx at 8, a call for 3 drops in one and leaves
// _idx at 9.
void RecipeJ_13::reveal(int n) {
    for (int k = 0; k < n && _idx < static_cast<int>(shown.size()); ++k, ++_idx)
        KitStep::dropIn(*shown[static_cast<size_t>(_idx)], 50, 0.2);
}

void RecipeJ_13::destroy() {
    // The bag exists only once drawPlate has run, hence the check.
    if (piping) piping->destroy();
    FinalPlatingStep::destroy();
}

}  // namespace game::cook
