/*
 * Shows one card whose picture, caption and check mark are children made once by build, which runs
 * on the first addition or from init, whichever comes first. The setters pass frame and tint on to
 * whichever children exist, so a card without pictures or captions still works.
 */
#include "game/cook/menu/MenuObj.h"

#include <cmath>

#include "game/Assets.h"
#include "game/Main.h"
#include "game/cook/OnAdded.h"

namespace game::cook {

MenuObj::MenuObj(std::vector<engine::render::Frame> pictures,
                 std::vector<engine::render::Frame> captions)
    : _pictures(std::move(pictures)), _captions(std::move(captions)) {
    OnAdded::call(*this, [this] { build(); });
}

MenuObj::~MenuObj() = default;

void MenuObj::build() {
    // OnAdded and init can both get here; the flag keeps a second pass from adding duplicate
    // children.
    if (_built) return;
    _built = true;
    if (!_pictures.empty()) {
        _picture = addChild(std::make_shared<engine::display::MovieClip>(_pictures));
        _picture->gotoAndStop(0);
    }
    if (!_captions.empty()) {
        _caption = addChild(std::make_shared<engine::display::MovieClip>(_captions));
        _caption->setPosition(10, 10);
        _caption->setTouchable(false);
        _caption->gotoAndStop(captionFrame(0));
    }
    _chk = addChild(
        std::make_shared<engine::display::Image>(Assets::getAtlasCookUI()->getFrame("chk0000")));
    _chk->setTouchable(false);
    float pw = _picture ? _picture->imageWidth() : 0, ph = _picture ? _picture->imageHeight() : 0;
    _chk->setPosition(std::floor(pw - _chk->imageWidth()) / 2,
                      std::floor(ph - _chk->imageHeight()) / 2);
    _chk->setVisible(false);
    setVisible(false);
}

// Frames lie in triples ordered ko, en, ja, and any language other than ko and ja gets the en
// frame. Choice 2 gives 6 for ko, 7 for en and 8 for ja.
int MenuObj::captionFrame(int f) {
    if (Main::LANG == "ko") return 3 * f;
    if (Main::LANG == "ja") return 3 * f + 2;
    return 3 * f + 1;
}

void MenuObj::init() {
    build();
    setVisible(true);
    if (_chk) _chk->setVisible(false);
}

void MenuObj::destroy() {
    // _built stays true, so a later init does not rebuild the children.
    removeChildren(0, -1, true);
    _picture.reset();
    _caption.reset();
    _chk.reset();
}

void MenuObj::setChk() {
    if (_chk) _chk->setVisible(!_chk->visible());
}

void MenuObj::setFrm(int f) {
    _frm = f;
    if (_picture) _picture->gotoAndStop(f);
    if (_caption) _caption->gotoAndStop(captionFrame(f));
}

void MenuObj::setColor(uint32_t rgb) {
    _color = rgb;
    if (_picture) _picture->setColor(rgb);
    if (_caption) _caption->setColor(rgb);
}

}  // namespace game::cook
