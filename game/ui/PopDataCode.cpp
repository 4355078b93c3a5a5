/*
 * Runs the data transfer popup as a small state machine. init() builds the parts once per opening,
 * and setMode() then shows, hides and moves them. Typing happens in a separate input field made
 * only for "input_code"; its text is copied to the _code label when focus leaves, and codeTest()
 * then decides whether ok is grey. onOk() closes the popup and, for a typed code, hands it to
 * ConnectMgr.
 */
#include "game/ui/PopDataCode.h"

#include "game/Assets.h"
#include "game/manager/Lang.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/util/OruUtil.h"

namespace game::ui {

using manager::pickLang;

PopDataCode::PopDataCode() : PopBase("popDataCode") {}

// The input field is never added as a child, so freeing the parts does not reach it, and its
// listeners hold `this`.
PopDataCode::~PopDataCode() {
    removeInput();
}

const std::string& PopDataCode::code() const {
    static const std::string none;
    return _code ? _code->text() : none;
}
const std::string& PopDataCode::explanation() const {
    static const std::string none;
    return _text ? _text->text() : none;
}

engine::display::Button* PopDataCode::button(const std::string& which) const {
    if (which == "close") return _close.get();
    if (which == "enter") return _enter.get();
    if (which == "issue") return _issue.get();
    if (which == "ok") return _ok.get();
    return nullptr;
}

void PopDataCode::init(std::any, std::any) {
    removeInput();
    beginParts();
    auto click = [] { manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK); };
    addBackdrop();
    auto panel = addImage("popBg0000", 2, 0);
    panel->setScaleY(0.8f);
    addImage(Assets::langFrame("dataTitle"), -120, -175, false);
    _codeBox = addImage("popDataInputBg0000", 0, -100);
    _textBox = addImage("popDataBg0000", 0, -35);
    _close = addButton("xBtn0000", 148, -180, [this, click] {
        click();
        close();
    });
    _enter = addButton(Assets::langFrame("inputBtn"), -160, 70, [this, click] {
        click();
        setMode("input_code");
    });
    // Leaves the mode as it is: an issued code appears once setMode("get_code", code) is called
    // from outside.
    _issue = addButton(Assets::langFrame("outputBtn"), 10, 70, [click] {
        click();
        net::ConnectMgr::getInstance().getDataCode();
    });
    _ok = addButton(Assets::langFrame("okBtnB"), -75, 80, [this, click] {
        click();
        onOk();
    });
    const bool ja = manager::LangSetting::get() == manager::Lang::JA;
    _code = addText(340, 30, -170, -115, 28, 0xFFFFFF, true, 20, true);
    _text = addText(360, 130, -180, -100, 18, 0x000000, true, 16, true);
    (void)ja;
    _text->setVAlign(engine::media::VAlign::Center);
    _code->setVAlign(engine::media::VAlign::Center);
    _code->setAutoScale(true);  // the prompt is longer than a code
    _text->setAutoScale(true);
    // Comes after the parts are made, as setMode() uses them without null checks, and after
    // beginParts(), as it does nothing on a closed popup.
    setMode("init");
    popIn();
}

void PopDataCode::setMode(const std::string& mode, const std::string& code) {
    // A call that comes late, with the popup shrinking or closed, is dropped here; once the shrink
    // ends the part pointers used below are null.
    if (!isOpen() || closing()) return;
    _mode = mode;
    removeInput();
    _ok->setFilter(std::nullopt);
    _okGrey = false;
    if (mode == "init") {
        _code->setVisible(false);
        _codeBox->setVisible(false);
        _ok->setVisible(false);
        _close->setVisible(true);
        _enter->setVisible(true);
        _issue->setVisible(true);
        // The text field is 130 high, so its top is the box's centre less 65: -35 gives -100 here,
        // and 0 gives -65 in the modes that need room for the code above.
        _textBox->setY(-35);
        _text->setY(-100);
        _text->setText(pickLang(
            "발행된 코드를 입력하면 게임 데이터를\n다른 기기로 이전이 가능합니다.",
            "発行されたコードを他の機器に入力することで\nデータ移転が可能です.",
            "If you enter issued code to other device,\nyou can relocate data and you can use\n"
            "data's relocation code."));
        return;
    }
    _enter->setVisible(false);
    _issue->setVisible(false);
    _code->setVisible(true);
    _code->setAlpha(1);
    _codeBox->setVisible(true);
    _ok->setVisible(true);
    _textBox->setY(0);
    _text->setY(-65);
    if (mode == "input_code") {
        _text->setText(pickLang(
            "발행코드를 받으려면 이전 기기에서\n\"데이터 이전\" 화면으로 간 후\n\"코드발행\" "
            "버튼을 탭하세요.",
            "発行コードを取得するには,\n以前の機器で「データ移行」の画面に行った後,\n"
            "「コード発行」ボタンをタップします.",
            "To get the issue code,\ngo to the \"Relocate data\" screen\non the old device\nand "
            "tap the \"Issue code\" button."));
        _input = std::make_shared<engine::display::TextInput>();
        _input->setViewPort(engine::Rect{90, 282, 300, 35});
        _input->setMaxChars(CODE_LENGTH);
        _input->setFontName("Verdana");
        _input->setFontSize(28);
        _input->setBold(true);
        _input->setColor(0xFFFFFF);
        _input->setText("");
        _input->setVisible(true);
        _input->setTouchable(true);
        // Alpha hides the label while the field is being typed in. Ok keeps its state meanwhile,
        // since the next codeTest() waits for focus to leave.
        _input->addEventListener(
            engine::display::TextInput::FOCUS_IN,
            [this](engine::core::Event&) { _code->setAlpha(0); }, this);
        _input->addEventListener(
            engine::display::TextInput::FOCUS_OUT,
            [this](engine::core::Event&) {
                _code->setAlpha(1);
                _code->setText(_input->text());
                codeTest();
            },
            this);
        // The new field is empty, so this shows the prompt and greys ok.
        codeTest();
    } else {
        // "get_code": ok is the only way out.
        _close->setVisible(false);
        _code->setText(code);
        _text->setText(pickLang(
            "위 코드를 다른 기기에 입력하면\n데이터 이전이 가능합니다.\n데이터 이전 후 현재 "
            "기기에서는 같은 데이터로 게임이 불가능합니다.\n발행된 코드는 꼭 기억하세요!!!",
            "上のコードを他の機器に入力することでデータ移転が可能でありです.\nデータ移転後,"
            "現在機器では同じデータでゲームが不可能です.\n発行されたコードは、必ず記憶します!!!",
            "If you enter this code to other device,\nyou can relocate data and you can use "
            "data's relocation code.\nafter relocation, you can't play the game with the same "
            "data in current device.\nRemember the code that was published!!!"));
    }
}

void PopDataCode::codeTest() {
    if (!_input) return;
    if (_input->text().empty()) {
        _code->setText(pickLang("발행된 코드를 입력하세요.", "発行されたコードを入力してください.",
                                "Type issued code."));
        _okGrey = true;
    } else {
        size_t chars = 0;
        const std::string& t = _input->text();
        // nextCodePoint() moves i on, so the loop counts characters, not bytes: seven ASCII
        // letters and one two-byte letter are 9 bytes but 8 characters, which passes.
        for (size_t i = 0; i < t.size(); ++chars) util::OruUtil::nextCodePoint(t, i);
        _okGrey = chars != CODE_LENGTH;
    }
    // The grey is only a look: the button still fires, and onOk() turns the tap away by _okGrey.
    _ok->setFilter(_okGrey ? std::optional(engine::render::ColorMatrix::greyscale())
                           : std::nullopt);
}

void PopDataCode::onOk() {
    if (_mode == "get_code") {
        close();
        return;
    }
    if (_mode != "input_code" || _okGrey || !_input) return;
    // Sent as typed: no trimming, no change of case.
    const std::string typed = _input->text();
    // close() releases the input field, so the text has to be copied out before it.
    close();
    net::ConnectMgr::getInstance().setDataCode(typed);
}

void PopDataCode::removeInput() {
    if (!_input) return;
    // Listeners go first, so a loss of focus on hiding cannot call back into the popup.
    _input->removeEventListenersOf(this);
    _input->setVisible(false);
    _input.reset();
}

void PopDataCode::close() {
    if (closing() || !isOpen()) return;
    // Dropped at once rather than after the shrink, as the field is no child and does not scale
    // with the popup.
    removeInput();
    shrinkAway(0.5f, [this] {
        // From here code(), explanation() and button() answer empty or null rather than with parts
        // about to be freed.
        _code.reset();
        _text.reset();
        _codeBox.reset();
        _textBox.reset();
        _close.reset();
        _enter.reset();
        _issue.reset();
        _ok.reset();
        _mode = "init";
    });
}

}  // namespace game::ui
