/*
 * Builds one card of the contest board, fills it with an entry and handles its like and remove
 * buttons. The constructor lays out the parts once, and init changes what they show. A like passes
 * from pressLike to the server and comes back through afterVote, which alone raises the count;
 * _waiting blocks further presses until the answer or the next init. Removing only opens a popup
 * for the entry.
 */
#include "game/objects/board/BoardObj.h"

#include "engine/media/TextLayout.h"
#include "game/Assets.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/Lang.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/screens/InBoard.h"
#include "game/ui/ContestArt.h"
#include "game/ui/PopMsg.h"
#include "game/util/PhotoUrl.h"

namespace game::objects::board {

using engine::display::Button;
using engine::display::Image;
using engine::display::TextField;
using manager::BoardMgr;
using manager::Lang;
using manager::LangSetting;

namespace {
// The like button has its liked picture at frame 3 and its normal one at frame 0 of the language's
// set.
std::string likeFrame(bool liked) {
    return ui::ContestArt::langFrame("likeBtn", liked ? 3 : 0);
}
std::string remFrame() {
    return ui::ContestArt::langFrame("remBtn");
}
std::string nickPrefix() {
    return ui::ContestArt::pick("닉네임: ", "NICK: ", "ニックネーム: ");
}
std::string likePrefix() {
    return ui::ContestArt::pick("좋아요: ", "LIKE: ", "いいね: ");
}
}  // namespace

BoardObj::BoardObj(screens::InBoard* board) : _board(board) {
    auto atlas = Assets::getBoard();
    const bool ja = LangSetting::get() == Lang::JA;
    _bg = addChild(std::make_shared<Image>(atlas->getFrame("cBoardBg0000")));
    _pic = addChild(std::make_shared<util::LoadImage>(atlas->getFrame("defaultImg0000")));
    _pic->setPosition(42, 88);
    _pic->setTouchable(false);
    auto wins = atlas->getFrames("winMarkB");
    // Only the first frame of the mark is used, with a lookup by full name when the prefix finds
    // none.
    _win = addChild(
        std::make_shared<Image>(wins.empty() ? atlas->getFrame("winMarkB0000") : wins.front()));
    _win->setPosition(350, 65);
    _win->setTouchable(false);
    _like = addChild(std::make_shared<Button>(atlas->getFrame(likeFrame(false))));
    _like->setPosition(LIKE_X, LIKE_Y);
    _rem = addChild(std::make_shared<Button>(atlas->getFrame(remFrame())));
    // Both buttons stand on the same spot and init shows each by its own argument, so a removable
    // entry should come with VOTE_NONE to keep them from overlapping.
    _rem->setPosition(LIKE_X, LIKE_Y);
    _rem->setVisible(false);
    // The board's back button stands over the cards' left edge, so the texts start right of
    // it: the nickname and the likes share the header band, the date sits under the photo
    // beside the like button. Long names and counts shrink to their box instead of being cut.
    _date = addChild(std::make_shared<TextField>(DATE_BOX.width, DATE_BOX.height, "2015-01-01",
                                                 "Verdana", 16, 0x503020));
    _date->setHAlign(engine::media::HAlign::Left);
    _date->setPosition(DATE_BOX.x, DATE_BOX.y);
    _nick = addChild(std::make_shared<TextField>(NICK_BOX.width, NICK_BOX.height,
                                                 "닉네임: 타보루미", ja ? "device" : "Verdana",
                                                 ja ? 14 : 18, 0x503020, ja));
    _nick->setPosition(NICK_BOX.x, NICK_BOX.y);
    _votes = addChild(std::make_shared<TextField>(VOTES_BOX.width, VOTES_BOX.height, "좋아요: 0",
                                                  ja ? "device" : "Verdana", ja ? 14 : 18, 0x503020,
                                                  ja));
    _votes->setHAlign(engine::media::HAlign::Right);
    _votes->setPosition(VOTES_BOX.x, VOTES_BOX.y);
    for (auto* t : {_date.get(), _nick.get(), _votes.get()}) {
        // Names and dates are other players' text: shown as they are, never as markup.
        t->setIsHtmlText(false);
        t->setTouchable(false);
        t->setWordWrap(false);
        t->setAutoScale(true);
    }
    _like->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { pressLike(); }, this);
    _rem->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { pressRemove(); }, this);
}

void BoardObj::init(const std::optional<manager::BoardData>& entry, int voteState, bool removable,
                    bool local) {
    auto atlas = Assets::getBoard();
    // Cards are reused, so the default picture replaces the previous photo while the new one
    // loads, and stays when there is no address.
    _pic->clear(atlas->getFrame("defaultImg0000"));
    _waiting = false;
    _entry = entry;
    // Without an entry both press handlers return early, so the buttons do nothing until the card
    // is filled again.
    if (!entry) return;
    _date->setText(entry->regdt);
    _nick->setText(nickPrefix() + entry->nick);
    _votes->setText(likePrefix() + std::to_string(entry->vote));
    _vote = voteState;
    _like->setVisible(voteState != BoardMgr::VOTE_NONE);
    _like->setEnabled(true);
    showLikeFrame();
    _removable = removable;
    _rem->setVisible(removable);
    // The mark depends on the list being shown, not on the entry; a card without a board never
    // shows it.
    _win->setVisible(_board && _board->getNowType() == BoardMgr::ORDER_WIN);
    // A local entry's file name is loaded as it stands, while others are turned into a contest
    // photo address first.
    const std::string address = local ? entry->filename : util::PhotoUrl::contest(entry->filename);
    if (!address.empty()) _pic->load(address);
}

void BoardObj::showLikeFrame() {
    _like->setUpState(Assets::getBoard()->getFrame(likeFrame(_vote == BoardMgr::VOTE_DONE)));
}

void BoardObj::pressLike() {
    // VOTE_READY is the only state that may send a like. The visibility check also covers direct
    // calls, as this method is public.
    if (!_entry || _vote != BoardMgr::VOTE_READY || _waiting || !_like->visible()) return;
    manager::SoundMgr::getInstance().playSound(manager::SOUND_LIKE);
    // Nothing counts until the server has accepted the like.
    _waiting = true;
    // The card passes itself as the receiver of the answer, which arrives in afterVote.
    net::ConnectMgr::getInstance().voteData(_entry->idx, this);
}

void BoardObj::afterVote(bool accepted) {
    _waiting = false;
    // The card may have been emptied while the request was under way, and then there is nothing to
    // update.
    if (!_entry) return;
    if (!accepted) {
        // A refused like leaves the count alone and returns to ready, so the player can press
        // again.
        _vote = BoardMgr::VOTE_READY;
        showLikeFrame();
        return;
    }
    // The card's own copy is raised, so 4 likes show as 5 without fetching the page again.
    _entry->vote += 1;
    _votes->setText(likePrefix() + std::to_string(_entry->vote));
    _vote = BoardMgr::VOTE_DONE;
    showLikeFrame();
    // Hearts are made only below the top level. The heart starts at the like button's origin,
    // converted to global coordinates because the card sits inside other containers.
    if (manager::DataMgr::getInstance().getLevel() < manager::DataMgr::MAX_LEVEL) {
        auto at = _like->localToGlobal({0, 0});
        manager::HeartMgr::getInstance().makeHeart(at.x, at.y, manager::HeartMgr::BOARD_VOTE_EXP,
                                                   -1, manager::HeartMgr::BOARD_VOTE_PROB);
    }
}

void BoardObj::pressRemove() {
    if (!_entry || !_rem->visible()) return;
    // The removable flag only decides whether the button shows; ownership is checked again here
    // against the player's own number.
    if (_entry->custno != manager::DataMgr::getInstance().custno) return;
    ui::PopMsg::init("contest_remove", _entry->idx);
}

void BoardObj::dispose() {
    // Dropping the entry first makes a later press or answer return early instead of touching the
    // disposed card.
    _entry.reset();
    Sprite::dispose();
}

}  // namespace game::objects::board
