#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "game/manager/FriendData.h"
#include "game/objects/NumObj.h"

namespace game {
class Game;
}

namespace game::ui {

class PopHouseRank;

// One row of the kitchen ranking: rank, nickname, likes and the kitchen's heroine picture,
// fetched from the server's image folder. A tap (a release less than 5 units from the press,
// vertically) on a ranked row visits that kitchen; the player's own row goes nowhere.
class PopHouseRankObj : public engine::display::Sprite {
  public:
    static constexpr float TAP_SLOP = 5;
    static constexpr float THUMB_X = 76, THUMB_Y = 7, THUMB_SCALE = 0.8f;
    // The heroine picture's size as uploaded; anything larger is fitted into its frame.
    static constexpr float THUMB_W = 98, THUMB_H = 95;

    PopHouseRankObj(Game* game, PopHouseRank* popup);
    void init(int rank, const std::string& custno, const std::string& nick, int shopId, int likes,
              const std::string& thumb, bool own = false,
              std::optional<manager::FriendData> record = std::nullopt);
    void dispose() override;

    int rank() const { return _rank; }
    bool own() const { return _own; }
    const std::optional<manager::FriendData>& record() const { return _record; }
    objects::NumObj* rankNum() const { return _rankNum.get(); }
    objects::NumObj* likeNum() const { return _likeNum.get(); }
    engine::display::TextField* nickField() const { return _nick.get(); }
    // The loaded picture, once it arrived and decoded.
    engine::display::Image* thumbnail() const { return _thumb.get(); }
    // The address the picture is read from; empty when the row names no valid kitchen.
    const std::string& thumbAddress() const { return _thumbUrl; }

  private:
    void onTouch(engine::core::Event& e);
    void showThumb(const std::vector<uint8_t>& bytes);

    Game* _game;
    PopHouseRank* _popup;
    std::optional<manager::FriendData> _record;
    int _rank = 0;
    std::string _custno, _nickText;
    int _shopId = 0;
    int _likes = 0;
    bool _own = false;
    float _touchY = 0;
    std::string _thumbUrl;
    std::shared_ptr<engine::display::Image> _bg, _label, _thumb;
    std::shared_ptr<engine::display::TextField> _nick;
    std::shared_ptr<objects::NumObj> _rankNum, _likeNum;
};

}  // namespace game::ui
