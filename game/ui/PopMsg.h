#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "game/objects/NumObj.h"
#include "game/ui/MsgData.h"
#include "game/ui/MsgTable.h"

namespace game {
class Game;
}

namespace game::ui {

// The one message dialog: a modal box with a text in the player's language and no button, ok,
// or yes and no. `init` replaces the message on show; `reinit` queues behind it. The same
// object raises and lowers the network cover and forwards popup requests to the root.
class PopMsg : public engine::display::Sprite {
  public:
    // What the buttons of some messages call outside the shell (set by their owners; unset
    // hooks do nothing).
    struct Hooks {
        std::function<void()> quit;
        std::function<void(const std::string& type, const MsgData& data)> showVideoAd;
        std::function<void(const std::string& type, int price, const MsgData& data,
                           const MsgData& data2)>
            useRuby;
        std::function<void(int idx)> removeData;
        std::function<void()> getDayKingReward;
        std::function<void()> boardOrderTime;
        std::function<int()> leftUploadNum;
        std::function<int()> voteNum;
    };
    static constexpr int MAX_UPLOAD_NUM = 10;

    static PopMsg& getInstance();
    static std::shared_ptr<PopMsg> instancePtr();
    // Drops the dialog, its queue and its hooks (tests).
    static void reset();
    static Hooks& hooks();

    static void setGame(Game* game);
    static void showLoading();
    static void hideLoading();
    static bool loadingShown() { return _loading; }
    static void init(const std::string& key, MsgData data = {}, MsgData data2 = {});
    static void reinit(const std::string& key, MsgData data = {}, MsgData data2 = {});
    static void hideChargePop();
    static void showCustomPopup(const std::string& key, int arg = 0);
    static engine::display::DisplayObject* getPopupObj(const std::string& key);
    // Without a root, popup requests go here instead (tests of code that holds no root).
    static void setPopupOpener(std::function<void(const std::string&, int)> opener) {
        _opener = std::move(opener);
    }
    // "loading", "hide", "msg KEY", "popup KEY", in order.
    static const std::vector<std::string>& log() { return _log; }

    // ---- the dialog itself ----
    const std::string& key() const { return _key; }
    bool showing() const { return visible(); }
    const std::string& text() const { return _text->text(); }
    MsgButtons buttonKind() const { return _kind; }
    size_t queued() const { return _queue.size(); }
    const MsgData& data() const { return _data; }
    const MsgData& data2() const { return _data2; }
    int tg() const { return _tg; }
    engine::display::Button& okBtn() { return *_ok; }
    engine::display::Button& yesBtn() { return *_yes; }
    engine::display::Button& noBtn() { return *_no; }
    engine::display::TextField& textField() { return *_text; }
    bool raysShown() const { return _rays->visible(); }
    bool pictureShown() const { return _clip->visible(); }
    int pictureFrame() const { return _clip->currentFrame(); }
    bool numberShown() const { return _num->visible(); }
    int number() const { return _num->num(); }
    // The same as a tap on the button.
    void tapOk() { onTap(Tap::OK); }
    void tapYes() { onTap(Tap::YES); }
    void tapNo() { onTap(Tap::NO); }

    PopMsg();

  private:
    enum class Tap { OK, YES, NO };
    struct Pending {
        std::string key;
        MsgData data, data2;
    };
    void build();
    void open(const std::string& key, MsgData data, MsgData data2);
    void close();
    void onTap(Tap t);
    void runAction();
    void setKind(MsgButtons kind);
    std::string compose(const MsgEntry& e) const;
    int valueOf(MsgValue v) const;

    static inline bool _loading = false;
    static inline std::vector<std::string> _log;
    static inline std::function<void(const std::string&, int)> _opener;
    static inline Game* _game = nullptr;

    std::string _key;
    MsgData _data, _data2;
    std::deque<Pending> _queue;
    int _tg = 0;
    MsgButtons _kind = MsgButtons::NONE;
    bool _armed = false;
    bool _built = false;
    std::shared_ptr<engine::display::Quad> _dim;
    std::shared_ptr<engine::display::Image> _rays;
    std::shared_ptr<engine::display::Image> _panel;
    std::shared_ptr<engine::display::MovieClip> _clip;
    std::shared_ptr<objects::NumObj> _num;
    std::shared_ptr<engine::display::Button> _ok, _yes, _no;
    std::shared_ptr<engine::display::TextField> _text;
    uint64_t _rayListener = 0;
};

}  // namespace game::ui
