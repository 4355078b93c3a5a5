/*
 * Lays out the settings popup: music and effects switches, the player's name with in-place
 * editing, the account number, and buttons to other popups and the market. The switches keep no
 * state of their own; setToggles picks their pictures from SoundMgr's volumes. Editing swaps the
 * _nick field for a text input: startEdit shows and focuses it, and its loss of focus leads to
 * finishEdit, which stores and sends a changed name. close and removeInput take that listener off
 * before they hide the input, so leaving the popup saves nothing.
 */
#include "game/ui/PopSetup.h"

#include "engine/display/TouchEvent.h"
#include "game/Assets.h"
#include "game/manager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopMsg.h"
#include "game/util/OruUtil.h"

namespace game::ui {

using manager::SoundMgr;

PopSetup::PopSetup() : PopBase("popSetup") {}

// The input's listener captures this, so it is removed before the popup is gone.
PopSetup::~PopSetup() {
    removeInput();
}

const std::string& PopSetup::shownNick() const {
    // A reference is returned, so the empty text must outlive the call. It is used before the
    // first init and after a finished close, when the field is null.
    static const std::string none;
    return _nick ? _nick->text() : none;
}
const std::string& PopSetup::accountText() const {
    static const std::string none;
    return _account ? _account->text() : none;
}
const std::string& PopSetup::musicFrame() const {
    static const std::string none;
    return _music ? _music->upState().name : none;
}
const std::string& PopSetup::effectFrame() const {
    static const std::string none;
    return _effect ? _effect->upState().name : none;
}

void PopSetup::init(std::any, std::any) {
    // init may run on a popup already built: an open edit in the old input is dropped without
    // saving.
    removeInput();
    beginParts();
    _editing = false;
    auto click = [] { SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK); };
    addBackdrop();
    addImage("popBg0000", 0, 0);
    addImage("popSetupBg0000", 0, -5);
    addImage(Assets::langFrame("setupTitle"), 0, -170);
    addImage(Assets::langFrame("nickTxt"), -145, -80, false);
    // The account number needs a name of its own, on the account field's row.
    addImage(Assets::langFrame("idTxt"), -145, -34, false);
    addImage(Assets::langFrame("soundTxt"), -132, 27, false);
    addImage(Assets::langFrame("effTxt"), 0, 23, false);
    auto& sound = SoundMgr::getInstance();
    _music = addButton("soundOnOffBtn0000", -88, 22, [this, click] {
        auto& s = SoundMgr::getInstance();
        // Any volume other than 1, not just 0, switches to 1.
        s.setMVolume(s.mVolume() == 1 ? 0 : 1);
        setToggles();
        click();
    });
    _effect = addButton("soundOnOffBtn0000", 59, 22, [this, click] {
        auto& s = SoundMgr::getInstance();
        s.setSVolume(s.sVolume() == 1 ? 0 : 1);
        setToggles();
        click();  // heard only when effects are now on
    });
    _music->setKeepSizeWhenPressed(true);
    _effect->setKeepSizeWhenPressed(true);
    (void)sound;
    addButton("xBtn0000", 148, -225, [this] { close(); });
    _nickBtn = addButton(Assets::langFrame("nickBtn"), 87, -85, [this] {
        if (!_editing) startEdit();
    });
    addButton(Assets::langFrame("attendBtn"), -110, 70, [click] {
        click();
        PopMsg::showCustomPopup("attend", manager::DataMgr::getInstance().getAttend());
    });
    addButton(Assets::langFrame("helpBtn"), 10, 70, [click] {
        click();
        PopMsg::showCustomPopup("help");
    });
    addButton(Assets::langFrame("evaBtn"), -110, 123, [click] {
        click();
        net::ConnectMgr::getInstance().linkMarket();
    });
    addButton(Assets::langFrame("dataBtn"), 10, 123, [click] {
        click();
        PopMsg::showCustomPopup("dataCode");
    });
    _nick = addText(150, 30, -75, -80, 18, 0xFFFFFF, true, 18, true);
    _account = addText(150, 30, -75, -35, 18, 0xFFFFFF, true, 18, true);
    for (auto* f : {_nick.get(), _account.get()}) {
        f->setHAlign(engine::media::HAlign::Center);
        f->setVAlign(engine::media::VAlign::Center);
    }
    _nick->setTouchable(true);
    _nick->addEventListener(
        engine::display::TouchEvent::TOUCH,
        [this](engine::core::Event& e) {
            auto& te = static_cast<engine::display::TouchEvent&>(e);
            // Only the Began phase starts an edit, so holding or lifting the finger does not; a
            // tap while editing or closing is ignored.
            if (te.getTouch(_nick.get(), engine::display::TouchPhase::Began) && !_editing &&
                !closing())
                startEdit();
        },
        this);
    setToggles();
    auto& data = manager::DataMgr::getInstance();
    _account->setText(data.custno);
    _nick->setText(data.getNick());
    // Not added to the popup as a child here, so it is placed by its own viewport and has to be
    // hidden and released by hand, as removeInput does.
    _input = std::make_shared<engine::display::TextInput>();
    _input->setViewPort(engine::Rect{165, 325, 150, 24});
    _input->setMaxChars(util::OruUtil::NICK_MAX);
    _input->setFontName("Verdana");
    _input->setFontSize(18);
    _input->setBold(true);
    _input->setColor(0xFFFFFF);
    _input->setText(data.getNick());
    _input->setVisible(false);
    _input->setTouchable(false);
    _input->addEventListener(
        engine::display::TextInput::FOCUS_OUT, [this](engine::core::Event&) { finishEdit(); },
        this);
    popIn();
}

void PopSetup::setToggles() {
    auto& s = SoundMgr::getInstance();
    // Frame 0000 is the picture for a volume of exactly 1, and 0001 the one for anything else.
    auto frame = [this](int on) {
        return atlas()->getFrame(on == 1 ? "soundOnOffBtn0000" : "soundOnOffBtn0001");
    };
    _music->setUpState(frame(s.mVolume()));
    _effect->setUpState(frame(s.sVolume()));
}

void PopSetup::startEdit() {
    // Both the name button and a tap on the name lead here; without an input, as after a finished
    // close, nothing happens.
    if (!_input || closing()) return;
    _editing = true;
    SoundMgr::getInstance().playSound(manager::SOUND_CLICK);
    _nick->setVisible(false);
    _input->setVisible(true);
    _input->setTouchable(true);
    _input->assignFocus();
}

void PopSetup::finishEdit() {
    if (!_editing || !_input) return;
    // Cleared first: should hiding the input raise FOCUS_OUT again, that second call returns at
    // once.
    _editing = false;
    SoundMgr::getInstance().playSound(manager::SOUND_CLICK);
    _input->setTouchable(false);
    _input->setVisible(false);
    _nick->setVisible(true);
    // Trimmed, without control characters, at most 12 characters.
    const std::string text = util::OruUtil::cleanNick(_input->text());
    // An empty or unchanged name leaves the field, DataMgr and the server alone. If the name is
    // abc, typing it with spaces around it is cleaned to abc again and sends nothing.
    if (!text.empty() && text != _nick->text()) {
        _nick->setText(text);
        manager::DataMgr::getInstance().setNick(text);
        net::ConnectMgr::getInstance().saveNick(text);
    }
}

void PopSetup::removeInput() {
    if (!_input) return;
    // The edit is dropped: focus loss must not store anything now.
    _input->removeEventListeners(engine::display::TextInput::FOCUS_OUT, this);
    _editing = false;
    _input->setVisible(false);
    _input.reset();
}

void PopSetup::close() {
    if (closing()) return;
    if (_input) _input->removeEventListeners(engine::display::TextInput::FOCUS_OUT, this);
    _editing = false;
    if (_input) {
        _input->setTouchable(false);
        _input->setVisible(false);
    }
    shrinkAway(0.3f, [this] {
        // From here the text accessors return empty strings, and a new init has to build the
        // fields again.
        removeInput();
        _nick.reset();
        _account.reset();
        _music.reset();
        _effect.reset();
        _nickBtn.reset();
    });
}

}  // namespace game::ui
