#pragma once

#include <memory>
#include <vector>

#include "game/ui/PopBase.h"
#include "game/ui/PopHouseRankObj.h"
#include "game/util/ScrollSprite.h"

namespace game {
class Game;
}

namespace game::ui {

// The kitchen ranking by likes: the player's own row, then up to RANK_MAX ranked kitchens from
// FriendMgr's cached ranking, in a vertical list. Laid out in stage units (its pivot is the
// stage centre). A tapped ranked row closes it at once and visits that kitchen, likes off.
class PopHouseRank : public PopBase {
  public:
    static constexpr int RANK_MAX = 50;
    static constexpr float LIST_X = 60, LIST_Y = 205, LIST_W = 385, LIST_H = 355;

    explicit PopHouseRank(Game* game = nullptr);
    void init(std::any a = {}, std::any b = {}) override;
    void close() override;
    // Closes: with animate, the shrink and its sound; without, at once.
    void hide(bool animate = true);

    // Row 0 is the player's; rows 1..RANK_MAX the ranking's (hidden when it is shorter).
    const std::vector<std::shared_ptr<PopHouseRankObj>>& rows() const { return _rows; }
    util::ScrollSprite* list() const { return _list.get(); }

  private:
    void tearDown();

    Game* _game;
    std::shared_ptr<util::ScrollSprite> _list;
    std::vector<std::shared_ptr<PopHouseRankObj>> _rows;
};

}  // namespace game::ui
