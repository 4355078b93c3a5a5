#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Geom.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace engine::display {

// A native-style text input laid over the display: not part of the game's display tree, it
// is drawn above everything (overlayLayer(), kept on top of the stage by the app) at a
// place given in stage units. Transparent unless focused; while focused it shows a dark
// backing, a caret and the IME's composition. Typed text (SDL text input, or `text` in a
// script) goes to the focused input; Return ends the edit, Backspace deletes a character.
//
// Events on the input itself: FOCUS_IN, FOCUS_OUT, CHANGE (the text changed by typing).
class TextInput : public core::EventDispatcher {
  public:
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";

    TextInput();
    ~TextInput() override;

    // Place and size in stage units.
    Rect viewPort() const { return _viewPort; }
    void setViewPort(const Rect& r);

    const std::string& text() const { return _text; }
    // Set by code: no CHANGE event; cut to maxChars.
    void setText(std::string text);
    // 0 = no limit. Counted in characters (code points).
    int maxChars() const { return _maxChars; }
    void setMaxChars(int n);

    void setFontName(std::string name) { _field->setFontName(std::move(name)); }
    const std::string& fontName() const { return _field->fontName(); }
    void setFontSize(int size) { _field->setFontSize(size); }
    int fontSize() const { return _field->fontSize(); }
    void setBold(bool b) { _field->setBold(b); }
    bool bold() const { return _field->bold(); }
    void setColor(uint32_t rgb) { _field->setColor(rgb); }
    uint32_t color() const { return _field->color(); }

    bool visible() const { return _visible; }
    // Hiding ends an edit.
    void setVisible(bool v);
    // Whether a tap on it starts an edit.
    bool touchable() const { return _touchable; }
    void setTouchable(bool t);

    bool hasFocus() const { return focused() == this; }
    // Starts an edit (shown inputs only); the previously focused input loses focus first.
    void assignFocus();
    void removeFocus();

    // Typing, from the platform or a script. Ignored unless focused.
    void insertText(const std::string& utf8);
    void deleteBackward();
    // SDL key codes: Backspace, Return.
    void keyDown(int32_t sdlKey);
    // IME composition shown at the caret, not yet part of the text.
    void setComposition(const std::string& utf8);
    const std::string& composition() const { return _composition; }

    static TextInput* focused();
    static void clearFocus();
    // The layer all inputs draw in; the app keeps it as the stage's topmost child.
    static const std::shared_ptr<Sprite>& overlayLayer();

  private:
    void refresh();
    void setFocused(bool f);

    Rect _viewPort{0, 0, 100, 24};
    std::string _text;
    std::string _composition;
    int _maxChars = 0;
    bool _visible = true;
    bool _touchable = true;
    std::shared_ptr<Sprite> _view;
    std::shared_ptr<Quad> _backing;
    std::shared_ptr<Quad> _caret;
    std::shared_ptr<TextField> _field;
};

}  // namespace engine::display
