#pragma once

#include <any>
#include <array>
#include <memory>

#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "game/net/VoteCard.h"
#include "game/objects/NumObj.h"
#include "game/ui/PopBase.h"
#include "game/util/LoadImage.h"

namespace game::ui {

// Two random contest photos, one above the other, and one like for one of them. Laid out in
// stage coordinates (its pivot is the stage centre); no parts between openings.
class PopRandVote : public PopBase, public net::VoteCard {
  public:
    static constexpr double CLOSE_AFTER_LIKE = 3;

    PopRandVote();
    // a: the "select" array of the reply (nlohmann::json); its first two entries are shown.
    void init(std::any a = {}, std::any b = {}) override;
    void close() override;
    void destroy();
    // The like button of entry k (0 above, 1 below).
    void pressLike(int k);
    void afterVote(bool accepted) override;
    engine::core::LifeToken voteLife() const override { return token(); }

    // The like bubble's frame for a count: 1 below 10, 2 below 100, 3 below 1000, else 4.
    static int bubbleFrame(int count);

    int idx(int k) const { return _idx[static_cast<size_t>(k)]; }
    int vote(int k) const { return _vote[static_cast<size_t>(k)]; }
    bool liked() const { return _liked >= 0; }
    bool buttonsLive() const { return _live; }
    engine::display::Button* likeBtn(int k) const { return _likeBtn[static_cast<size_t>(k)].get(); }
    engine::display::Button* closeBtn() const { return _close.get(); }
    engine::display::MovieClip* bubble(int k) const {
        return _bubble[static_cast<size_t>(k)].get();
    }
    objects::NumObj* count(int k) const { return _count[static_cast<size_t>(k)].get(); }
    engine::display::TextField* nickText(int k) const {
        return _nick[static_cast<size_t>(k)].get();
    }
    util::LoadImage* photo(int k) const { return _photo[static_cast<size_t>(k)].get(); }
    engine::display::MovieClip* plus() const { return _plus.get(); }

  private:
    void shrink();
    std::array<int, 2> _idx{}, _vote{};
    std::array<std::shared_ptr<engine::display::Button>, 2> _likeBtn;
    std::array<std::shared_ptr<engine::display::MovieClip>, 2> _bubble;
    std::array<std::shared_ptr<objects::NumObj>, 2> _count;
    std::array<std::shared_ptr<engine::display::TextField>, 2> _nick;
    std::array<std::shared_ptr<util::LoadImage>, 2> _photo;
    std::shared_ptr<engine::display::Button> _close;
    std::shared_ptr<engine::display::MovieClip> _plus;
    uint64_t _plusId = 0;
    bool _live = false;
    int _pending = -1;
    int _liked = -1;
};

}  // namespace game::ui
