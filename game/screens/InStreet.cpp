/*
 * Builds the scrolling town, fills it with shops and guests, and runs it until the player leaves.
 * initialize has drawGame create the display tree, then attaches the listeners and starts two
 * loops: enterHandler on each frame for depth order, guests and scrolling, and update on a one
 * second timer for bubbles and the video offer. Touches reach onTownTouch, which records where the
 * press began, and the shop and guest listeners measure from that point to tell a tap from a drag.
 * disposeTemporarily tears the display down again, so a later initialize starts from empty lists.
 */
#include "game/screens/InStreet.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/anim/ArmatureDisplay.h"
#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/FriendMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/QuestMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/ani/FountainAni.h"
#include "game/objects/ani/GuestAni.h"
#include "game/objects/ani/HouseAni.h"
#include "game/objects/street/BubbleObj.h"
#include "game/objects/street/ShopInfo.h"
#include "game/ui/PopMsg.h"
#include "game/util/Tracer.h"

namespace game::screens {

using engine::core::Juggler;
using engine::display::TouchEvent;
using engine::display::TouchPhase;
using manager::ShopMgr;
using manager::SoundMgr;
using objects::ani::FountainAni;
using objects::ani::GuestAni;
using objects::ani::HouseAni;
using objects::street::BubbleObj;

namespace {
// The walkable columns of each row of the town grid.
path::AStar::Grid makeMap() {
    // Each pair is an inclusive run of columns. Row 3, {10, 12} and {14, 15}, opens columns 10,
    // 11, 12, 14 and 15 and leaves 13 blocked. Rows must not exceed MAP_H and columns must stay
    // within 0 to MAP_W - 1, as the fill below doesn't check bounds.
    const std::vector<std::vector<std::pair<int, int>>> rows = {
        {{13, 13}},
        {{12, 14}},
        {{11, 15}},
        {{10, 12}, {14, 15}},
        {{9, 11}, {14, 15}, {17, 17}},
        {{8, 11}, {14, 17}},
        {{7, 11}, {14, 14}, {16, 18}, {21, 21}},
        {{6, 10}, {14, 14}, {17, 23}},
        {{0, 0}, {5, 10}, {14, 14}, {18, 24}},
        {{0, 1}, {4, 9}, {14, 14}, {19, 24}},
        {{1, 2}, {4, 6}, {19, 24}},
        {{2, 6}, {19, 20}, {22, 24}},
        {{3, 6}, {19, 19}, {22, 24}},
        {{4, 6}, {22, 24}},
        {{5, 6}, {21, 24}},
        {{6, 7}, {20, 21}, {24, 25}},
        {{7, 8}, {19, 20}, {25, 26}},
        {{8, 10}, {18, 19}, {26, 27}},
        {{9, 11}, {16, 18}, {27, 28}},
        {{10, 12}, {15, 17}, {28, 29}},
        {{12, 15}, {29, 30}},
        {{13, 14}, {30, 30}},
    };
    // Cells start blocked at 1, so a column that no run names can't be walked.
    path::AStar::Grid g(InStreet::MAP_H, std::vector<int>(InStreet::MAP_W, 1));
    for (size_t r = 0; r < rows.size(); ++r)
        for (auto [a, b] : rows[r])
            for (int c = a; c <= b; ++c) g[r][static_cast<size_t>(c)] = 0;
    return g;
}
template <size_t N>
std::array<int, N> spaced(int first, int step) {
    std::array<int, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = first + step * static_cast<int>(i);
    return out;
}
}  // namespace

const path::AStar::Grid InStreet::MAP_ARR = makeMap();
// Entry 0 is -56, entry 1 is 0 and entry 30 is 1624.
const std::array<int, InStreet::MAP_W> InStreet::MAP_POSX = spaced<MAP_W>(-56, 56);
// Runs from 410 for row 0 to 410 + 16 * 21 = 746 for row 21.
const std::array<int, InStreet::MAP_H> InStreet::MAP_POSY = spaced<MAP_H>(410, 16);
// Indexed by shop id: drawGame puts house s at entry s, so the order here is tied to the ids
// passed to ShopMgr.
const std::array<std::array<float, 2>, 12> InStreet::SHOP_ARR = {{{494, 432},
                                                                  {880, 405},
                                                                  {706, 355},
                                                                  {1099, 466},
                                                                  {350, 470},
                                                                  {643, 519},
                                                                  {1270, 498},
                                                                  {214, 725},
                                                                  {885, 560},
                                                                  {1430, 535},
                                                                  {149, 516},
                                                                  {1215, 723}}};
// Picture name, pivot, then position. The frame looked up is the name with 0000 added, so deco7
// becomes deco70000. The position's y also decides what the prop stands in front of.
const std::array<InStreet::Deco, 34> InStreet::DECO_ARR = {{
    {"deco0", 32, 87, 441, 571},   {"deco1", 32, 87, 492, 556},   {"deco1", 32, 87, 539, 543},
    {"deco1", 26, 87, 23, 515},    {"deco1", 26, 87, 70, 529},    {"deco1", 26, 87, 1071, 600},
    {"deco1", 26, 87, 1116, 587},  {"deco1", 26, 87, 1514, 601},  {"deco2", 36, 42, 423, 609},
    {"deco3", 36, 42, 470, 625},   {"deco4", 36, 42, 519, 638},   {"deco5", 36, 42, 680, 672},
    {"deco5", 36, 42, 718, 681},   {"deco5", 36, 42, 770, 672},   {"deco6", 92, 47, 750, 383},
    {"deco7", 63, 50, 930, 435},   {"deco8", 63, 55, 365, 589},   {"deco8", 63, 55, 1541, 641},
    {"deco9", 43, 55, 896, 639},   {"deco10", 43, 45, 483, 594},  {"deco10", 43, 45, 555, 576},
    {"deco11", 73, 37, 1457, 619}, {"deco12", 46, 37, 1382, 602}, {"deco12", 46, 37, 1456, 584},
    {"deco12", 46, 37, 1528, 567}, {"deco13", 40, 43, 654, 450},  {"deco13", 40, 43, 593, 606},
    {"deco13", 40, 43, 654, 590},  {"deco14", 40, 43, 818, 464},  {"deco15", 40, 40, 790, 639},
    {"deco15", 40, 40, 733, 654},  {"deco16", 167, 55, 717, 682}, {"deco17", 55, 80, 1011, 621},
    {"deco18", 42, 45, 1331, 511},
}};

InStreet::InStreet(Game& game) : GameScreen(game) {
    setName("InStreet");
    // Set once here, because the path finder is kept when disposeTemporarily removes the display.
    pathFinder.setMap(MAP_ARR);
}

InStreet::~InStreet() = default;

std::optional<path::AStar::Path> InStreet::findPath(int x, int y, int goalX, int goalY) {
    return pathFinder.findPath(x, y, goalX, goalY);
}

bool InStreet::findPath(int x, int y, int goalX, int goalY, path::AStar::Path& out) {
    return pathFinder.findPath(x, y, goalX, goalY, out);
}

// Creates the town's children from back to front: ground, depth-sorted objects, foreground,
// bubbles, particles. setDepOrder relies on the ground being child 0 of stSp with the sorted
// objects directly after it, so a new child that isn't sorted belongs behind them in this
// sequence.
void InStreet::drawGame() {
    auto atlas = Assets::getStreet();
    // Index 0 of the screen keeps the town beneath the buttons and the shop panel.
    stSp = addChildAt(std::make_shared<engine::display::Sprite>(), 0);
    // An absent texture falls back to missingFrame, so an image still exists when the heights of
    // bg and bg2 are read below.
    auto picture = [](const std::string& name) {
        auto tex = Assets::getTexture(name);
        return tex ? std::make_shared<engine::display::Image>(tex)
                   : std::make_shared<engine::display::Image>(
                         engine::render::TextureAtlas::missingFrame("embeds", name));
    };
    bg = stSp->addChild(picture("StreetBg"));
    _allDepObj.clear();
    for (const auto& d : DECO_ARR) {
        auto img = stSp->addChild(std::make_shared<engine::display::Image>(
            atlas->getFrame(std::string(d.picture) + "0000")));
        img->setPivot(d.pivotX, d.pivotY);
        img->setPosition(d.x, d.y);
        // Props let touches through, so a house or the ground behind one can still receive the
        // press.
        img->setTouchable(false);
        _allDepObj.push_back(img.get());
    }
    fountain = stSp->addChild(std::make_shared<FountainAni>());
    fountain->setPosition(690, 620);
    fountain->setTouchable(false);
    _allDepObj.push_back(fountain.get());
    vHouse.clear();
    for (int s = 0; s < 12; ++s) {
        auto h = stSp->addChild(std::make_shared<HouseAni>(s));
        h->setPosition(SHOP_ARR[static_cast<size_t>(s)][0], SHOP_ARR[static_cast<size_t>(s)][1]);
        vHouse.push_back(h);
        _allDepObj.push_back(h.get());
    }
    vGuest.clear();
    for (int i = 0; i < 12; ++i) {
        auto g = stSp->addChild(std::make_shared<GuestAni>(this));
        // Parked here until initialize calls init with a grid cell.
        g->setPosition(100, 100);
        vGuest.push_back(g);
        _allDepObj.push_back(g.get());
    }
    bg2 = stSp->addChild(picture("StreetBg2"));
    // Lines up the bottom edge of the foreground with that of the ground.
    bg2->setPosition(0, bg->height() - bg2->height());
    bg2->setTouchable(false);
    vBubble.clear();
    for (int s = 0; s < 12; ++s) {
        auto b = stSp->addChild(std::make_shared<BubbleObj>());
        b->setTouchable(false);
        // With the pivot at the bottom middle, the position set below is where the bubble's lower
        // edge sits: 60% of the house's height above its y. A house at y 432 that is 100 high gets
        // its bubble at 372.
        b->setPivot(b->background().imageWidth() / 2, b->background().imageHeight());
        auto& h = *vHouse[static_cast<size_t>(s)];
        b->setPosition(h.x(), h.y() - 0.6f * h.height());
        vBubble.push_back(b);
    }
    auto main = Assets::getAtlas();
    auto button = [&](const std::string& frame, float x, float y) {
        auto b = addChild(std::make_shared<engine::display::Button>(main->getFrame(frame)));
        b->setPosition(x, y);
        return b;
    };
    questBtn = button(Assets::langFrame("questBtn"), 5, 90);
    friBtn = button(Assets::langFrame("friBtn"), 5, 170);
    postBtn = button("postBtn0000", 5, 250);
    rankBtn = button(Assets::langFrame("houseRankBtn"), 400, 90);
    _shopInfo = addChild(std::make_shared<objects::street::ShopInfo>(_game));
    // The effect is optional: ps stays null without the config, with a software renderer or when
    // creation fails. unlockShop and disposeTemporarily test for that.
    if (auto xml = Assets::getXmlText("ParticleConfigUnlock")) {
        std::string driver = Assets::renderer().driverText();
        std::transform(driver.begin(), driver.end(), driver.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (driver.find("software") == std::string::npos) {
            ps = engine::anim::ParticleSystem::create(
                Assets::renderer(), *xml, Assets::getAtlasPng()->getFrame("unlockPs0000"));
            if (ps) {
                ps->setTouchable(false);
                stSp->addChild(ps);
                // The juggler only borrows ps, which is why disposeTemporarily takes it off before
                // dropping the reference.
                Juggler::main().addBorrowed(*ps, {.target = ps.get(), .owner = ps->token()});
            }
        }
    }
    // Stays hidden until initialize has set up the guests, shops and bubbles.
    setVisible(false);
}

// Brings up the street; a shopId other than -1 also opens that shop's panel. It expects an empty
// display, so a second call needs disposeTemporarily in between, or another town would be added
// beside the first.
void InStreet::initialize(int shopId) {
    _initialized = true;
    _game.showCustomPopup("topInter");
    auto& ani = manager::AniMgr::getInstance();
    // Loaded ahead of drawGame, which creates the houses and guests, and removed in
    // disposeTemporarily once they are gone.
    ani.initData(manager::AniMgr::STREET);
    drawGame();
    auto& data = manager::DataMgr::getInstance();
    // Rewards are announced on the first entry for this object only, since disposeTemporarily
    // doesn't set _isFirst back. The cache check runs before the bonus and like counts are read.
    if (_isFirst) {
        _isFirst = false;
        data.chkCacheUpHeartGold();
        if (data.getBonusExp() != 0 || data.getFriLike() > 0) {
            ui::PopMsg::reinit("bonusGold");
            manager::QuestMgr::getInstance().chkQuest(manager::QuestMgr::QUEST_RECEIVE_LIKE,
                                                      data.getBonusExp());
        }
        if (data.getDayKingReward() > 0) {
            ui::PopMsg::reinit("dayKingReward");
            manager::QuestMgr::getInstance().chkQuest(manager::QuestMgr::QUEST_COOK_KING, 1);
        }
        net::ConnectMgr::getInstance().connAttend();
    }
    postBtn->setVisible(data.getEvtDataNum() > 0);

    // Listeners carry this as their owner, which lets disposeTemporarily drop them with one call
    // per object.
    stSp->addEventListener(
        TouchEvent::TOUCH,
        [this](engine::core::Event& e) {
            if (auto* te = dynamic_cast<TouchEvent*>(&e)) onTownTouch(*te);
        },
        this);
    addEventListener(
        engine::core::Event::ENTER_FRAME, [this](engine::core::Event&) { enterHandler(); }, this);
    auto onClick = [this](engine::display::Button& b, std::string id, std::function<void()> fn) {
        b.addEventListener(
            engine::core::Event::TRIGGERED,
            [id, fn = std::move(fn)](engine::core::Event&) {
                util::Tracer::line("tap street " + id);
                fn();
            },
            this);
    };
    onClick(*questBtn, "quest", [this] { _game.showCustomPopup("quest"); });
    onClick(*friBtn, "friend", [] { manager::FriendMgr::getInstance().goRandFriend(); });
    onClick(*postBtn, "post", [this] { clickPost(); });
    onClick(*rankBtn, "rank", [this] { _game.showCustomPopup("houseRank"); });

    auto& rnd = engine::core::Random::game();
    for (int i = 0; i < 12; ++i) {
        int c = 0, r = 0;
        // Draws random cells until one is walkable. The loop can end because the grid has open
        // cells, and the indexes stay in range as long as random() is below 1.
        do {
            c = static_cast<int>(rnd.random() * MAP_W);
            r = static_cast<int>(rnd.random() * MAP_H);
        } while (MAP_ARR[static_cast<size_t>(r)][static_cast<size_t>(c)] != 0);
        vGuest[static_cast<size_t>(i)]->init(i + 1, c, r);
    }
    fountain->init();
    auto& shops = ShopMgr::getInstance();
    for (int s = 0; s < 12; ++s) {
        auto& h = *vHouse[static_cast<size_t>(s)];
        h.init(shops.getShopLock(s));
        h.addEventListener(
            TouchEvent::TOUCH,
            [this, s](engine::core::Event& e) {
                auto* te = dynamic_cast<TouchEvent*>(&e);
                // Acts on release rather than press, so dragging the town by a house doesn't open
                // it.
                if (te && te->touch().phase() == TouchPhase::Ended && isTap(te->touch()))
                    touchHandler(s);
            },
            this);
    }
    _videoFlag = true;
    // Gives 5 to 24. The update call below lowers it at once, so a draw of 5 reaches zero about 4
    // seconds after entry and a draw of 24 after about 23.
    _videoT = 5 + static_cast<int>(rnd.random() * 20);
    update();
    if (shopId != -1) _shopInfo->init(shopId, false);
    setVisible(true);
}

// Only horizontal travel counts, measured from the start that onTownTouch stored. A press at 200
// released at 204 is a tap; released at 205 it isn't, as the limit is exclusive. A cut touch is
// never a tap.
bool InStreet::isTap(const engine::display::Touch& t) const {
    return !t.cut() && std::fabs(t.globalX() - tp) < TAP_SLOP;
}

void InStreet::onTownTouch(TouchEvent& e) {
    const auto& t = e.touch();
    if (t.phase() == TouchPhase::Began) {
        // Kept in global coordinates, because the town itself moves under the finger.
        tp = t.globalX();
        // A press stops a glide that is still running.
        _dragSpeed = 0;
        _drag = true;
    } else if (t.phase() == TouchPhase::Moved && _drag) {
        auto m = t.getMovement(this);
        // A ground 900 high may move up to y -100. One shorter than 800 makes minY positive, so
        // the lower limit is capped at 0: std::clamp requires that the low bound isn't above the
        // high one.
        float minY = 800 - bg->height();
        stSp->setX(std::clamp(stSp->x() + m.x, DRAG_MIN, DRAG_MAX));
        stSp->setY(std::clamp(stSp->y() + m.y, std::min(minY, 0.0f), 0.0f));
    } else if (t.phase() == TouchPhase::Ended) {
        _drag = false;
    }
}

// Ranks each object by counting those behind it, meaning a smaller y, or the same y and a smaller
// x. Three objects at y 355, 405 and 432 get ranks 0, 1 and 2. All pairs are compared, so the 59
// entries cost about 3,500 comparisons a frame.
void InStreet::setDepOrder() {
    const size_t n = _allDepObj.size();
    for (size_t i = 0; i < n; ++i) {
        auto* o = _allDepObj[i];
        int count = 0;
        for (size_t j = 0; j < n; ++j) {
            auto* p = _allDepObj[j];
            if (p->y() < o->y() || (p->y() == o->y() && p->x() < o->x())) ++count;
        }
        // The 1 skips the ground at index 0. With 59 entries the highest target is 59, which keeps
        // them below bg2 and the bubbles.
        stSp->setChildIndex(o, 1 + count);
    }
}

// Measures the town's speed while it is held and lets it glide after release. A held frame that
// moved 20 stores 18, so the first free frame moves 18 and the next 16.2, until the speed drops
// below 1 and is set to 0.
void InStreet::inertia() {
    if (_drag) {
        _dragSpeed = stSp->x() - _dragBack;
        _dragBack = stSp->x();
    } else {
        float x = stSp->x() + _dragSpeed;
        if (x > DRAG_MAX) {
            x = DRAG_MAX;
            // Bounces back with a tenth of the speed. At x -5 with speed 50 the town stops at 0,
            // the speed becomes -5, and the damping below leaves -4.5 for the next frame.
            _dragSpeed *= -0.1f;
        } else if (x < DRAG_MIN) {
            x = DRAG_MIN;
            _dragSpeed *= -0.1f;
        }
        stSp->setX(x);
    }
    if (_dragSpeed != 0) {
        _dragSpeed *= 0.9f;
        if (std::fabs(_dragSpeed) < 1) _dragSpeed = 0;
    }
}

// Sorting comes before the guests move, so a step taken in this frame shows in the order of the
// next one.
void InStreet::enterHandler() {
    setDepOrder();
    for (auto& g : vGuest) g->update();
    inertia();
}

// Refreshes the shops and their bubbles, counts down to the video offer, then schedules its own
// next run. disposeTemporarily must cancel that pending call, which would otherwise index an empty
// vBubble.
void InStreet::update() {
    auto& shops = ShopMgr::getInstance();
    shops.update();
    for (int s = 0; s < 12; ++s) {
        auto& b = *vBubble[static_cast<size_t>(s)];
        // Gold waiting to be collected takes priority over finished food.
        if (shops.getSellShopGold(s) > 0) {
            b.setImg(-1);
            b.setVisible(true);
            continue;
        }
        int found = -1;
        // Stops at the first menu with a made count above zero and a finish time of -1. If menus 1
        // and 3 both match, 1 is shown.
        for (int m = 0; m < shops.getMenuNumByShop(s) && found < 0; ++m)
            if (shops.getMadeMenuNum(s, m) > 0 && shops.getMenuFinishT(s, m) == -1) found = m;
        if (found < 0) {
            b.setVisible(false);
        } else if (!b.visible()) {
            // The picture is chosen when the bubble appears and kept while it stays up. A tap
            // hides the bubble, so the next run chooses again.
            b.setImg(s, found);
            b.setVisible(true);
        }
    }
    if (_videoFlag && _videoT >= 0) {
        --_videoT;
        if (_videoT <= 0) {
            // Cleared before the ad check, which makes this one attempt per visit: if no ad is
            // ready now, no offer comes until the street is entered again.
            _videoFlag = false;
            if (manager::AdMgr::getInstance().hasVideoAd()) {
                int i = static_cast<int>(engine::core::Random::game().random() * 12);
                auto& g = *vGuest[static_cast<size_t>(i)];
                g.showBubble();
                g.setBubbleTouch([this, i](TouchEvent& e) {
                    if (e.touch().phase() == TouchPhase::Ended && isTap(e.touch()))
                        touchGuestHandler(i);
                });
            }
        }
    }
    engine::display::delayedCall(
        Juggler::main(), *this, UPDATE_TIME, [this] { update(); }, "update");
}

void InStreet::touchHandler(int shopId) {
    auto& shops = ShopMgr::getInstance();
    // Read up front, because makeGold needs the amount after setSellShopGold has been called.
    const int gold = shops.getSellShopGold(shopId);
    const bool locked = shops.getShopLock(shopId) == 0;
    util::Tracer::line("tap street " + std::string(!locked && gold > 0 ? "bubble" : "house") +
                       std::to_string(shopId));
    SoundMgr::getInstance().playSound(manager::SOUND_TOUCH);
    if (locked) {
        // Only a locked shop with a price on it can be offered (no price is never shown as 0).
        if (!shops.getShopUnlockPrice()) return;
        // The popup can outlast this screen. If the screen has been destroyed when the answer
        // comes, ShopMgr still unlocks the shop, just without the effects.
        auto life = token();
        ui::PopMsg::init("unlockShop", ui::MsgData(std::function<void(int)>([this, life](int id) {
                             if (life.alive())
                                 unlockShop(id);
                             else
                                 ShopMgr::getInstance().unlockShop(id);
                         })),
                         ui::MsgData(shopId));
        return;
    }
    auto& h = *vHouse[static_cast<size_t>(shopId)];
    if (gold > 0) {
        // House positions are relative to the scrolled town, while makeGold gets global ones. With
        // no scaling above it, a house at 880 in a town at x -600 stands at 280.
        auto at = stSp->localToGlobal({h.x(), h.y()});
        shops.setSellShopGold(shopId);
        manager::HeartMgr::getInstance().makeGold(at.x, at.y, gold, 5);
        SoundMgr::getInstance().playSound(manager::SOUND_MANY_COIN);
        manager::QuestMgr::getInstance().chkDaily(manager::QuestMgr::DAILY_GOLD, 1);
    } else {
        _shopInfo->init(shopId);
    }
    // Hidden at once whether gold was taken or the panel opened; update brings it back within
    // about a second if something is still due.
    vBubble[static_cast<size_t>(shopId)]->setVisible(false);
}

void InStreet::touchGuestHandler(int guest) {
    util::Tracer::line("tap street guest" + std::to_string(guest));
    SoundMgr::getInstance().playSound(manager::SOUND_TOUCH);
    // Held weakly because disposeTemporarily can release the guests while the popup is open; the
    // callback then does nothing.
    std::weak_ptr<GuestAni> weak = vGuest[static_cast<size_t>(guest)];
    ui::PopMsg::init("video_ruby", ui::MsgData([weak] {
                         if (auto g = weak.lock()) g->hideBubble();
                     }));
}

// Only an entry of type king opens a popup, and its index is saved before that popup is shown. The
// button stays visible while entries remain.
void InStreet::clickPost() {
    auto& data = manager::DataMgr::getInstance();
    if (auto mail = data.getEvtData()) {
        if (mail->type == "king") {
            SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
            data.saveDayKingData(mail->dat.idx);
            _game.showCustomPopup("king", mail->dat);
        }
    }
    postBtn->setVisible(data.getEvtDataNum() > 0);
}

// Plays the unlock effects and records the unlock in ShopMgr. Ids outside 0 to 11 are ignored, as
// they would index past vHouse.
void InStreet::unlockShop(int shopId) {
    if (shopId < 0 || shopId >= 12) return;
    // The list is empty after disposeTemporarily, yet the popup's answer may still arrive. The
    // shop is then unlocked with sound and hearts but no house animation.
    if (!vHouse.empty()) {
        auto& h = *vHouse[static_cast<size_t>(shopId)];
        if (ps) {
            ps->setEmitterPosition(h.x(), h.y() - 50);
            ps->start(0.2);
        }
        h.ani();
    }
    ShopMgr::getInstance().unlockShop(shopId);
    SoundMgr::getInstance().playSound(manager::SOUND_BUY_ITEM);
    manager::HeartMgr::getInstance().makeHeart(240, 400, manager::HeartMgr::UNLOCK_SHOP_HEART, 5);
}

// The order matters. Timers and listeners go first, so nothing runs on half-removed objects. The
// raw pointers in _allDepObj go before the objects they point to. Textures and skeletal data go
// last, after the objects that draw from them. The null checks cover a street that was never
// drawn.
void InStreet::disposeTemporarily() {
    setVisible(false);
    _initialized = false;
    Juggler::main().removeDelayedCalls(this);
    if (ps) Juggler::main().remove(ps.get());
    _allDepObj.clear();
    if (stSp) stSp->removeEventListenersOf(this);
    removeEventListenersOf(this);
    for (auto* b : {questBtn.get(), friBtn.get(), postBtn.get(), rankBtn.get()})
        if (b) b->removeEventListenersOf(this);
    if (fountain) fountain->destroy();
    for (auto& h : vHouse) {
        h->removeEventListenersOf(this);
        h->destroy();
    }
    for (auto& g : vGuest) g->destroy();
    if (_shopInfo) _shopInfo->destroy();
    if (stSp) stSp->removeChildren(0, -1, true);
    removeChildren(0, -1, true);
    vHouse.clear();
    vGuest.clear();
    vBubble.clear();
    fountain.reset();
    _shopInfo.reset();
    ps.reset();
    stSp.reset();
    bg.reset();
    bg2.reset();
    questBtn = friBtn = postBtn = rankBtn = nullptr;
    Assets::removeTextureAtlas("street");
    manager::AniMgr::getInstance().removeData(manager::AniMgr::STREET);
}

}  // namespace game::screens
