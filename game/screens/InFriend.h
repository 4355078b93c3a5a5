#pragma once

#include <memory>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/manager/FriendData.h"
#include "game/objects/NumObj.h"
#include "game/screens/GameScreen.h"

namespace game::screens {

// Another player's kitchen: their room and the heroine in their outfit (not editable), their
// nickname and like count, a like button, a button to the next random kitchen and a back
// button to the street. A random kitchen may be liked once a visit; the like shows and pays
// only when the server accepts it. A kitchen opened from the ranking takes no like.
class InFriend : public GameScreen {
  public:
    static constexpr float LIKE_HEART_X = 360, LIKE_HEART_Y = 649;

    explicit InFriend(Game& game);
    void setFriendData(const manager::FriendData& record, bool fromRank);
    void initialize(int shopId = -1) override;
    void disposeTemporarily() override;
    // The like: asks the server; hearts fly from (x, y) once it accepts.
    void actLike(double x, double y);

    const manager::FriendData& record() const { return _record; }
    bool fromRank() const { return _fromRank; }
    bool likeAllowed() const { return _likeAllowed; }
    bool likePending() const { return _likePending; }
    engine::display::Button* likeButton() const { return _likeBtn.get(); }
    engine::display::Button* nextButton() const { return _nextBtn.get(); }
    engine::display::Button* backButton() const { return _backBtn.get(); }
    objects::NumObj* likeNum() const { return _likeNum.get(); }
    engine::display::TextField* nickField() const { return _nick.get(); }

  private:
    void onLikeReply(bool accepted);
    void showLikeButton(bool ready);

    manager::FriendData _record;
    bool _fromRank = false;
    bool _likeAllowed = false;
    bool _likePending = false;
    std::shared_ptr<engine::display::Button> _nextBtn, _backBtn, _likeBtn;
    std::shared_ptr<engine::display::Image> _likeBg, _nickBg;
    std::shared_ptr<objects::NumObj> _likeNum;
    std::shared_ptr<engine::display::TextField> _nick;
};

}  // namespace game::screens
