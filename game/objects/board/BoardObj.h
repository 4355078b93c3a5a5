#pragma once

#include <memory>
#include <optional>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "game/manager/BoardData.h"
#include "game/net/VoteCard.h"
#include "game/util/LoadImage.h"

namespace game::screens {
class InBoard;
}

namespace game::objects::board {

// One card of the contest board: the photo, its owner's nickname, likes and date, and a like
// or a remove button. The board reuses its ten cards for every page.
class BoardObj : public engine::display::Sprite, public net::VoteCard {
  public:
    static constexpr float LIKE_X = 295, LIKE_Y = 355;
    // The texts' boxes on the card (396 x 412): clear of the board's back button, which
    // covers the card's left 60 units, and inside the header band and the card's edge.
    static constexpr engine::Rect NICK_BOX{64, 27, 206, 26}, VOTES_BOX{270, 27, 106, 26},
        DATE_BOX{64, 364, 150, 26};

    explicit BoardObj(screens::InBoard* board);
    // No entry clears the card.
    void init(const std::optional<manager::BoardData>& entry = std::nullopt, int voteState = 0,
              bool removable = false, bool local = false);
    // The server answered the like: only an accepted one counts on the card.
    void afterVote(bool accepted) override;
    engine::core::LifeToken voteLife() const override { return token(); }
    void dispose() override;

    // The like button's and the remove button's work.
    void pressLike();
    void pressRemove();

    const std::optional<manager::BoardData>& entry() const { return _entry; }
    int voteState() const { return _vote; }
    bool removable() const { return _removable; }
    bool waiting() const { return _waiting; }
    engine::display::Button& likeBtn() { return *_like; }
    engine::display::Button& remBtn() { return *_rem; }
    engine::display::Image& winMark() { return *_win; }
    engine::display::Image& background() { return *_bg; }
    util::LoadImage& picture() { return *_pic; }
    engine::display::TextField& dateText() { return *_date; }
    engine::display::TextField& nickText() { return *_nick; }
    engine::display::TextField& voteText() { return *_votes; }

  private:
    void showLikeFrame();
    screens::InBoard* _board;
    std::optional<manager::BoardData> _entry;
    int _vote = 0;
    bool _removable = false;
    bool _waiting = false;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<util::LoadImage> _pic;
    std::shared_ptr<engine::display::Image> _win;
    std::shared_ptr<engine::display::Button> _like, _rem;
    std::shared_ptr<engine::display::TextField> _date, _nick, _votes;
};

}  // namespace game::objects::board
