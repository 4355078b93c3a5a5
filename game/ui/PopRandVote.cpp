/*
 * Puts two contest photos up for a vote and takes one like for one of them. init checks the reply,
 * tears down what an earlier opening left and lays out fresh parts; pressLike sends the vote and
 * afterVote takes the answer, either freeing the buttons again or showing both counts and starting
 * the timed close. _live is the gate for the like and close buttons: it drops at the press, rises
 * again on a refusal and stays down after an accepted like. shrink plays the closing and ends in
 * destroy, which releases the parts and the juggler entries.
 */
#include "game/ui/PopRandVote.h"

#include <nlohmann/json.hpp>

#include "engine/core/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/manager/BoardData.h"
#include "game/manager/DataMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/ContestArt.h"
#include "game/util/PhotoUrl.h"

namespace game::ui {

using engine::core::Juggler;
using engine::display::Button;
using engine::display::Image;
namespace props = engine::display::props;

namespace {
std::string likeFrame(bool liked) {
    return ContestArt::langFrame("likeBtn", liked ? 3 : 0);
}
}  // namespace

PopRandVote::PopRandVote() : PopBase("PopRandVote") {}

int PopRandVote::bubbleFrame(int count) {
    if (count < 10) return 1;
    if (count < 100) return 2;
    if (count < 1000) return 3;
    return 4;
}

void PopRandVote::init(std::any a, std::any) {
    // The pointer form of any_cast gives null for another type instead of throwing. A reply that
    // is no array or has fewer than two entries leaves the popup as it was.
    const auto* list = std::any_cast<nlohmann::json>(&a);
    if (!list || !list->is_array() || list->size() < 2) return;
    // Ends an earlier opening first, with its tweens and its delayed close, so those cannot act on
    // the new parts.
    destroy();
    beginParts();
    auto popup = Assets::getPopup();
    auto img = [&](const std::string& name, float x, float y) {
        return ContestArt::addImage(*this, popup, name, x, y);
    };
    auto sized = [](const std::shared_ptr<Image>& i, float w, float h) {
        i->setWidth(w);
        i->setHeight(h);
    };
    ContestArt::addBackdrop(*this);
    sized(img("popBg0000", 37, 47), 408, 700);
    sized(img("imgDefaultBg0000", 71, 83), 338, 302);
    sized(img("imgDefaultBg0000", 71, 385), 338, 302);
    img(ContestArt::langFrame("dayKingTitle"), 50, 2);
    const float photoY[2] = {90, 393};
    for (size_t k = 0; k < 2; ++k) {
        // Each photo lies inside its 338 by 302 background with a border of 7 or 8: the upper one
        // starts at 78, 90 against 71, 83.
        _photo[k] = addChild(
            std::make_shared<util::LoadImage>(ContestArt::frame(popup, "imgDefaultBg0000")));
        _photo[k]->setPosition(78, photoY[k]);
        _photo[k]->setWidth(324);
        _photo[k]->setHeight(287);
        _photo[k]->setTouchable(false);
    }
    const float bubbleY[2] = {92, 393}, countY[2] = {103, 405};
    for (size_t k = 0; k < 2; ++k) {
        _bubble[k] = addChild(
            std::make_shared<engine::display::MovieClip>(ContestArt::frames(popup, "likeBg"), 0));
        _bubble[k]->gotoAndStop(0);
        _bubble[k]->setPosition(300, bubbleY[k]);
        _bubble[k]->setTouchable(false);
        _count[k] = addChild(std::make_shared<objects::NumObj>(4, objects::NumObj::PVM, false,
                                                               objects::NumObj::RIGNT));
        _count[k]->setPosition(309, countY[k]);
    }
    sized(img("nickBgB0000", 85, 331), 130, 38);
    sized(img("nickBgB0000", 85, 636), 130, 38);
    const float likeY[2] = {324, 626};
    for (size_t k = 0; k < 2; ++k) {
        _likeBtn[k] =
            addChild(std::make_shared<Button>(ContestArt::frame(popup, likeFrame(false))));
        _likeBtn[k]->setPosition(283, likeY[k]);
    }
    img("vsMark0000", 185, 360);
    _close = addChild(std::make_shared<Button>(ContestArt::frame(popup, "xBtn0000")));
    _close->setPosition(380, 50);
    _plus = addChild(std::make_shared<engine::display::MovieClip>(
        ContestArt::frames(popup, "randVotePlus"), 30));
    _plus->setLoop(false);
    _plus->setVisible(false);
    _plus->setTouchable(false);
    const float nickY[2] = {340, 645};
    for (size_t k = 0; k < 2; ++k) {
        _nick[k] = addText(120, 22, 89, nickY[k], 16, 0xFFFFFF, true, 16, true);
        _nick[k]->setAutoScale(true);
        // Other players' names: plain text, never markup.
        _nick[k]->setIsHtmlText(false);
    }

    for (size_t k = 0; k < 2; ++k) {
        // The counts appear in afterVote, once a like is accepted.
        _count[k]->setVisible(false);
        const auto entry = manager::BoardData::fromRow((*list)[k]);
        _idx[k] = entry.idx;
        _vote[k] = entry.vote;
        _nick[k]->setText(entry.nick);
        const std::string address = util::PhotoUrl::contest(entry.filename);
        // Without an address the default picture given to LoadImage stays.
        if (!address.empty()) _photo[k]->load(address);
    }
    _pending = _liked = -1;
    _live = true;
    for (size_t k = 0; k < 2; ++k) {
        const int which = static_cast<int>(k);
        _likeBtn[k]->addEventListener(
            engine::core::Event::TRIGGERED,
            [this, which](engine::core::Event&) { pressLike(which); }, this);
    }
    _close->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { close(); }, this);
    manager::SoundMgr::getInstance().playSound(manager::SOUND_PHOTO_OPEN);
    setVisible(true);
    setScale(0.5f);
    engine::display::tween(Juggler::main(), *this, POP_TIME, engine::core::Ease::OutBack)
        .to(props::scale(*this), 1);
}

void PopRandVote::pressLike(int k) {
    if (!_live || k < 0 || k > 1) return;
    // One like an opening: every button waits for the answer.
    _live = false;
    // The answer tells just accepted or not, so the pressed entry is kept here for afterVote.
    _pending = k;
    net::ConnectMgr::getInstance().voteData(_idx[static_cast<size_t>(k)], this, "rand_vote");
}

void PopRandVote::afterVote(bool accepted) {
    const int k = _pending;
    // Taken and cleared at once, so a repeated answer finds -1 and returns. destroy clears it too,
    // which turns away an answer that comes after the parts are released.
    _pending = -1;
    if (k < 0 || !isOpen() || closing()) return;
    if (!accepted) {
        // Refused: nothing counted, the photos can be liked again.
        _live = true;
        return;
    }
    const auto kk = static_cast<size_t>(k);
    _liked = k;
    _likeBtn[kk]->setUpState(ContestArt::frame(Assets::getPopup(), likeFrame(true)));
    // The new count is worked out here and not read back from the server: 9 becomes 10, which
    // moves the bubble from frame 1 to frame 2.
    _vote[kk] += 1;
    manager::SoundMgr::getInstance().playSound(manager::SOUND_LIKE);
    Juggler& j = Juggler::main();
    for (size_t n = 0; n < 2; ++n) {
        auto& c = *_count[n];
        c.setNum(_vote[n]);
        c.setVisible(true);
        _bubble[n]->gotoAndStop(bubbleFrame(_vote[n]));
        c.setScaleY(1);
        // Stretches for 0.2 s, waits 0.2 s and settles in 0.3 s, about 0.7 s in all, so it is over
        // before the close at CLOSE_AFTER_LIKE. The callback holds the count by reference and
        // relies on it still existing.
        engine::display::tween(j, c, 0.2, engine::core::Ease::OutCirc)
            .to(props::scaleY(c), 1.5f)
            .onComplete([&j, &c] {
                engine::display::tween(j, c, 0.3, engine::core::Ease::OutBack)
                    .delay(0.2)
                    .to(props::scaleY(c), 1);
            });
    }
    _plus->setPosition(350, k == 0 ? 30 : 330);
    _plus->setVisible(true);
    _plus->gotoAndPlay(0);
    // The id doubles as a flag that the clip is in the juggler; destroy uses it to take the clip
    // out.
    if (!_plusId) _plusId = j.add(*_plus);
    engine::display::delayedCall(j, *this, CLOSE_AFTER_LIKE, [this] { shrink(); });
    if (manager::DataMgr::getInstance().getLevel() < manager::DataMgr::MAX_LEVEL) {
        auto at = _likeBtn[kk]->localToGlobal({0, 0});
        manager::HeartMgr::getInstance().makeHeart(at.x, at.y,
                                                   manager::HeartMgr::BOARD_RAND_VOTE_EXP);
    }
}

void PopRandVote::close() {
    // The close button does nothing while an answer is awaited, nor in the three seconds after an
    // accepted like, when the popup goes by itself.
    if (!_live || !isOpen() || closing()) return;
    shrink();
}

void PopRandVote::shrink() {
    _live = false;
    manager::SoundMgr::getInstance().playSound(manager::SOUND_POP_CLOSE);
    Juggler& j = Juggler::main();
    // Stops an opening tween that may still run, since two tweens on the scale would work against
    // each other.
    j.removeTweens(this);
    engine::display::tween(j, *this, POP_TIME, engine::core::Ease::InBack)
        .to(props::scale(*this), 0.3f);
    engine::display::delayedCall(j, *this, POP_TIME, [this] { destroy(); });
}

// Also runs from init on a popup without parts: resetting null pointers does nothing, and _plusId
// is tested. The juggler entries go before the parts, since the juggler was given _plus by
// reference.
void PopRandVote::destroy() {
    setVisible(false);
    _live = false;
    Juggler& j = Juggler::main();
    j.removeTweens(this);
    j.removeByTarget(this);
    if (_plusId) j.remove(_plusId);
    _plusId = 0;
    for (size_t k = 0; k < 2; ++k) {
        _likeBtn[k].reset();
        _bubble[k].reset();
        _count[k].reset();
        _nick[k].reset();
        _photo[k].reset();
    }
    _close.reset();
    _plus.reset();
    _pending = _liked = -1;
    clearParts();
}

}  // namespace game::ui
