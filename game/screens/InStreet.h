/*
 * Declares the street's layout tables, its display objects and the state of dragging and of the
 * video offer. The display members are filled by initialize and emptied by disposeTemporarily,
 * while the path finder and the first-entry flag last as long as the object. References handed out
 * by the accessors are therefore valid only between those two calls.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"
#include "game/path/AStar.h"
#include "game/screens/GameScreen.h"

namespace game::objects::ani {
class FountainAni;
class GuestAni;
class HouseAni;
}  // namespace game::objects::ani
namespace game::objects::street {
class BubbleObj;
class ShopInfo;
}  // namespace game::objects::street

namespace game::screens {

// The town street: twelve shops, props, a fountain and guests walking a grid, a bubble per
// shop, four buttons and the shop panel. While shown it drives the economy once a second.
class InStreet : public GameScreen {
  public:
    static constexpr int MAP_W = 31, MAP_H = 22;
    // Range of stSp's x: the town can be dragged 1080 to the left of its starting place and not to
    // the right of it.
    static constexpr float DRAG_MIN = -1080, DRAG_MAX = 0;
    // Horizontal travel at which a press stops counting as a tap.
    static constexpr float TAP_SLOP = 5;
    // Seconds between runs of update, and so also the length of one _videoT step.
    static constexpr double UPDATE_TIME = 1;
    // One prop: picture is the atlas name without its 0000 ending, and x and y say where the pivot
    // lands in the town.
    struct Deco {
        const char* picture;
        float pivotX, pivotY, x, y;
    };
    static const path::AStar::Grid MAP_ARR;  // [row][column], 0 walkable
    static const std::array<int, MAP_W> MAP_POSX;
    static const std::array<int, MAP_H> MAP_POSY;
    static const std::array<std::array<float, 2>, 12> SHOP_ARR;
    static const std::array<Deco, 34> DECO_ARR;

    explicit InStreet(Game& game);
    ~InStreet() override;
    void initialize(int shopId = -1) override;
    void disposeTemporarily() override;
    std::optional<path::AStar::Path> findPath(int x, int y, int goalX, int goalY);
    // The same search into a route the caller keeps, so a guest setting out allocates nothing.
    bool findPath(int x, int y, int goalX, int goalY, path::AStar::Path& out);
    void unlockShop(int shopId);

    // ---- what tests look at ----
    engine::display::Sprite* town() const { return stSp.get(); }
    // Ids aren't checked here or in the next two accessors; 0 to 11 are valid while the street is
    // built.
    objects::ani::HouseAni& house(int id) const { return *vHouse[static_cast<size_t>(id)]; }
    objects::ani::GuestAni& guest(int i) const { return *vGuest[static_cast<size_t>(i)]; }
    objects::street::BubbleObj& bubble(int id) const { return *vBubble[static_cast<size_t>(id)]; }
    objects::street::ShopInfo& shopInfo() const { return *_shopInfo; }
    engine::display::Button& questButton() const { return *questBtn; }
    engine::display::Button& friendButton() const { return *friBtn; }
    engine::display::Button& postButton() const { return *postBtn; }
    engine::display::Button& rankButton() const { return *rankBtn; }
    const std::vector<engine::display::DisplayObject*>& depthList() const { return _allDepObj; }
    float dragSpeed() const { return _dragSpeed; }
    void setDragSpeed(float v) { _dragSpeed = v; }
    bool videoFlag() const { return _videoFlag; }
    int videoT() const { return _videoT; }
    // One depth pass, as each frame runs it.
    void setDepOrder();

  private:
    void drawGame();
    void enterHandler();
    void update();
    void onTownTouch(engine::display::TouchEvent& e);
    void touchHandler(int shopId);
    void touchGuestHandler(int guest);
    void clickPost();
    bool isTap(const engine::display::Touch& t) const;
    void inertia();

    path::AStar pathFinder;
    // Stays false after the first initialize, so return visits skip the reward popups.
    bool _isFirst = true;
    std::shared_ptr<engine::display::Sprite> stSp;
    std::shared_ptr<engine::display::Image> bg, bg2;
    std::shared_ptr<objects::ani::FountainAni> fountain;
    std::vector<std::shared_ptr<objects::ani::HouseAni>> vHouse;
    std::vector<std::shared_ptr<objects::ani::GuestAni>> vGuest;
    std::vector<std::shared_ptr<objects::street::BubbleObj>> vBubble;
    std::shared_ptr<engine::display::Button> questBtn, friBtn, postBtn, rankBtn;
    std::shared_ptr<objects::street::ShopInfo> _shopInfo;
    engine::anim::ParticleSystemPtr ps;
    // Non-owning pointers to the props, fountain, houses and guests; they must be cleared before
    // those objects are released.
    std::vector<engine::display::DisplayObject*> _allDepObj;
    bool _drag = false;
    float _dragSpeed = 0;
    // Town x at the last held frame, which inertia subtracts to get the speed.
    float _dragBack = 0;
    // Global x of the latest press, read by isTap.
    float tp = 0;
    // True while this visit's video offer is still to come; _videoT holds the update runs left
    // until then.
    bool _videoFlag = false;
    int _videoT = 0;
};

}  // namespace game::screens
