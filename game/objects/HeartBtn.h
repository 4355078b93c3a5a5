#pragma once

#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/objects/HeartObj.h"
#include "game/objects/NumObj.h"

namespace game::objects {

// The level button at the left of the top bar and the one place where heart and gold awards
// become flying pickups. An award is credited to the profile and saved when it is made, so a
// quit mid-flight loses nothing; the pieces only show it. What is still in flight is held as
// pending, and the button and the gold counter show the profile less what is pending, so
// each arrival still moves them by its share. A piece whose share crossed a level (worked out
// at award time, its bonus gold credited then) opens the level-up popup and flies the bonus
// when it arrives: one popup and one bonus per crossing piece.
class HeartBtn : public engine::display::Sprite {
  public:
    static constexpr int MAX_PIECES = 20;
    static constexpr int POOL_PIECES = 10;
    static constexpr int POOL_COUNTS = 5;

    HeartBtn();
    ~HeartBtn() override;
    HeartBtn(const HeartBtn&) = delete;
    HeartBtn& operator=(const HeartBtn&) = delete;

    void init();
    // Redraws the level number and the heart fill from what has arrived.
    void setStarBtn();
    void makeHeart(double x, double y, int amount, int pieces = -1, double probability = 1,
                   bool oneByOne = true);
    void makeGold(double x, double y, int amount, int pieces = -1, double probability = 1,
                  bool oneByOne = true);
    // The arrival of one piece (called by the piece).
    void upExp(HeartObj& piece);

    // Credited but still flying.
    int pendingGold() const { return _pendingGold; }
    int pendingExp() const { return _pendingExp; }
    // The experience the button shows: the profile's less what is in flight.
    int shownExp() const;

    // Piece shares of an award: at most 20 pieces adding up to the amount.
    static std::vector<int> split(int amount, int pieces);

    bool drawn() const { return _drawn; }
    const std::vector<std::shared_ptr<HeartObj>>& activePieces() const { return _active; }
    const std::vector<std::shared_ptr<NumObj>>& activeHeartCounts() const { return _heartCounts; }
    const std::vector<std::shared_ptr<NumObj>>& activeGoldCounts() const { return _goldCounts; }
    size_t piecePoolSize() const { return _piecePool.size(); }
    NumObj* levelNum() const { return _levelNum.get(); }
    // Top of the front heart's visible part, in its own pixels (0: full).
    float fillTop() const;
    int starRefreshes() const { return _starRefreshes; }
    // The burst of an arriving heart; only with hardware rendering.
    engine::anim::ParticleSystem* particle() const { return _particle.get(); }

  private:
    void draw();
    void onFrame();
    void launch(int type, double x, double y, const std::vector<int>& shares, bool oneByOne,
                const std::vector<int>& bonuses);
    std::shared_ptr<NumObj> takeCount(bool heart);
    void showCount(bool heart, double x, double y, int amount);
    void arrived(HeartObj& piece);

    bool _drawn = false;
    bool _started = false;
    int _pendingGold = 0;
    int _pendingExp = 0;
    int _starRefreshes = 0;
    std::shared_ptr<engine::display::Sprite> _button, _window, _pieceLayer, _countLayer;
    std::shared_ptr<engine::display::Image> _front;
    std::shared_ptr<NumObj> _levelNum;
    std::shared_ptr<engine::anim::ParticleSystem> _particle;
    std::vector<std::shared_ptr<HeartObj>> _piecePool, _active;
    std::vector<std::shared_ptr<NumObj>> _heartPool, _goldPool, _heartCounts, _goldCounts;
};

}  // namespace game::objects
