/*
 * Runs single-line text entry: typed text reaches the one focused input, edits its string and is
 * announced with CHANGE. Focus is held only in g_focused, which all inputs share and hasFocus()
 * compares with. Changes to the text, focus or view port end in refresh(), which rebuilds the
 * picture from the fields; events go out after it, so listeners find the new state already in
 * place. Text is UTF-8 and edited only at its end, with limits and Backspace working on code
 * points rather than bytes.
 */
#include "engine/display/TextInput.h"

#include <SDL2/SDL_keycode.h>

#include "engine/display/TouchEvent.h"
#include "engine/media/Font.h"

namespace engine::display {

namespace {

// Not owning: the destructor clears it, so it does not outlive the input it points to.
TextInput* g_focused = nullptr;

size_t codePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first `n` code points of s.
std::string firstCodePoints(const std::string& s, size_t n) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Cuts where the next code point starts, so no sequence is split: for n = 2, the bytes
            // 61 C3 A9 62 are cut at i = 3.
            if (count == n) return s.substr(0, i);
            ++count;
        }
    }
    return s;
}

// Single-line input: control characters (line breaks, tabs) are dropped.
std::string printable(const std::string& s) {
    // Bytes from 0x80 up pass, which keeps multi-byte characters whole.
    std::string o;
    for (unsigned char c : s)
        if (c >= 0x20 && c != 0x7F) o += char(c);
    return o;
}

constexpr uint32_t BACKING_COLOR = 0x000000;
constexpr float BACKING_ALPHA = 0.45f;

}  // namespace

const std::shared_ptr<Sprite>& TextInput::overlayLayer() {
    static std::shared_ptr<Sprite> layer = [] {
        auto s = std::make_shared<Sprite>();
        s->setName("textInputLayer");
        return s;
    }();
    return layer;
}

TextInput* TextInput::focused() {
    return g_focused;
}

void TextInput::clearFocus() {
    if (g_focused) g_focused->removeFocus();
}

TextInput::TextInput()
    : _view(std::make_shared<Sprite>()),
      _backing(std::make_shared<Quad>(100, 24, BACKING_COLOR)),
      _caret(std::make_shared<Quad>(2, 20, 0xFFFFFF)),
      _field(std::make_shared<TextField>(100, 24, "", media::Font::DEFAULT_NAME, 12, 0x000000)) {
    _field->setHAlign(media::HAlign::Left);
    _field->setWordWrap(false);
    // Field and caret lie over the backing, so they let touches through to it, where the listener
    // is.
    _field->setTouchable(false);
    _caret->setTouchable(false);
    _view->addChild(_backing);
    _view->addChild(_field);
    _view->addChild(_caret);
    // A tap on the input starts an edit.
    _backing->addEventListener(
        TouchEvent::TOUCH,
        [this](core::Event& e) {
            auto* te = dynamic_cast<TouchEvent*>(&e);
            if (te && _touchable && _visible && te->getTouch(_backing.get(), TouchPhase::Ended))
                assignFocus();
        },
        this);
    overlayLayer()->addChild(_view);
    refresh();
}

TextInput::~TextInput() {
    // Focus is dropped directly here, without a FOCUS_OUT event.
    if (g_focused == this) g_focused = nullptr;
    _backing->removeEventListenersOf(this);
    _view->removeFromParent(true);
}

void TextInput::setViewPort(const Rect& r) {
    _viewPort = r;
    refresh();
}

void TextInput::setText(std::string text) {
    text = printable(text);
    if (_maxChars > 0) text = firstCodePoints(text, size_t(_maxChars));
    _text = std::move(text);
    refresh();
}

void TextInput::setMaxChars(int n) {
    _maxChars = std::max(0, n);
    // Text already over a lowered limit is cut through setText(), so without a CHANGE event.
    if (_maxChars > 0 && codePoints(_text) > size_t(_maxChars)) setText(_text);
}

void TextInput::setVisible(bool v) {
    if (v == _visible) return;
    _visible = v;
    if (!v && hasFocus()) removeFocus();
    refresh();
}

void TextInput::setTouchable(bool t) {
    _touchable = t;
    refresh();
}

void TextInput::setFocused(bool f) {
    refresh();
    dispatchEventWith(f ? FOCUS_IN : FOCUS_OUT);
}

void TextInput::assignFocus() {
    if (!_visible || hasFocus()) return;
    if (g_focused) g_focused->removeFocus();
    // Set before setFocused(), whose refresh() asks hasFocus(). The previous input has sent its
    // FOCUS_OUT by now, while focused() was null.
    g_focused = this;
    setFocused(true);
}

void TextInput::removeFocus() {
    if (!hasFocus()) return;
    // Cleared first, so refresh() draws the unfocused look and a FOCUS_OUT listener calling
    // removeFocus() again returns at once.
    g_focused = nullptr;
    _composition.clear();
    setFocused(false);
}

void TextInput::insertText(const std::string& utf8) {
    if (!hasFocus()) return;
    std::string add = printable(utf8);
    _composition.clear();
    if (add.empty()) return refresh();
    std::string next = _text + add;
    if (_maxChars > 0) next = firstCodePoints(next, size_t(_maxChars));
    // At the limit nothing is added, so no CHANGE is sent, but the ended composition still has to
    // leave the picture.
    if (next == _text) return refresh();
    _text = std::move(next);
    refresh();
    dispatchEventWith(core::Event::CHANGE);
}

void TextInput::deleteBackward() {
    if (!hasFocus() || _text.empty()) return;
    size_t i = _text.size();
    while (i > 0 && (static_cast<unsigned char>(_text[i - 1]) & 0xC0) == 0x80) --i;
    // i stands just after the last lead byte. For 61 C3 A9 it is 2, so erasing from 1 removes both
    // bytes of the character and leaves 61.
    _text.erase(i > 0 ? i - 1 : 0);
    refresh();
    dispatchEventWith(core::Event::CHANGE);
}

void TextInput::keyDown(int32_t key) {
    if (!hasFocus()) return;
    // During a composition Backspace leaves the committed text alone.
    if (key == SDLK_BACKSPACE && _composition.empty())
        deleteBackward();
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        removeFocus();
}

void TextInput::setComposition(const std::string& utf8) {
    if (!hasFocus()) return;
    _composition = printable(utf8);
    refresh();
}

void TextInput::refresh() {
    bool focus = hasFocus();
    _view->setVisible(_visible);
    _view->setPosition(_viewPort.x, _viewPort.y);
    _backing->setSize(_viewPort.width, _viewPort.height);
    _backing->setAlpha(focus ? BACKING_ALPHA : 0.0f);
    _backing->setTouchable(_touchable || focus);
    _field->setBoxSize(_viewPort.width, _viewPort.height);
    _field->setText(_text + _composition);
    // Measured after the box and text are set, as the caret follows both.
    Rect tb = _field->textBounds();
    float h = std::max(4.0f, float(_field->fontSizeUsed()));
    _caret->setSize(2, h);
    // The caret stops at the right edge: in a box 100 wide, text 130 wide puts it at 98.
    _caret->setPosition(std::min(tb.width, std::max(0.0f, _viewPort.width - 2)),
                        (_viewPort.height - h) / 2);
    _caret->setVisible(focus);
}

}  // namespace engine::display
