/*
 * Draws a whole number with one picture clip per decimal place. The constructor picks the frames
 * and the atlas by style, lays the clips out and calls redraw(), which setNum() runs again for
 * each new value. Place 0 is the units and sits rightmost, so the index and the screen order run
 * opposite ways.
 */
#include "game/ui/NumObj.h"

#include "game/Assets.h"

namespace game::ui {

namespace {
struct Style {
    const char* prefix;
    int overlap;
};
Style styleOf(int style) {
    switch (style) {
        case NumObj::IWM:
            return {"numObjWM", 11};
        case NumObj::IWB:
            return {"numObjWB", 2};
        case NumObj::IRB:
            return {"numObjRB", 11};
        case NumObj::SWS:
            return {"numObjWS", 2};
        case NumObj::SWM:
            return {"numObjWM", 2};
        case NumObj::SYS:
            return {"numObjYS", 2};
        case NumObj::SYM:
            return {"numObjYM", 2};
        // IWS ends here and shares its prefix and overlap with SWS; the constructor still takes
        // the two from different atlases.
        default:
            return {"numObjWS", 2};
    }
}
}  // namespace

NumObj::NumObj(int places, int style, bool showAll, int align) : _showAll(showAll), _align(align) {
    Style s = styleOf(style);
    auto atlas = style >= SWS && style <= SYM ? Assets::getStreet() : Assets::getAtlas();
    auto frames = atlas->getFrames(s.prefix);
    if (frames.empty()) frames.push_back(atlas->getFrame(std::string(s.prefix) + "0000"));
    if (places < 1) places = 1;
    for (int k = 0; k < places; ++k) {
        auto clip = std::make_shared<engine::display::MovieClip>(frames, 0);
        clip->setTouchable(false);
        clip->pause();
        _clips.push_back(clip);
    }
    _step = _clips.front()->imageWidth() - static_cast<float>(s.overlap);
    for (int k = 0; k < places; ++k) {
        _clips[static_cast<size_t>(k)]->setX(_step * static_cast<float>(places - 1 - k));
        addChild(_clips[static_cast<size_t>(k)]);
    }
    setTouchable(false);
    redraw();
}

void NumObj::setNum(int n) {
    _num = n;
    redraw();
}

void NumObj::redraw() {
    const int places = static_cast<int>(_clips.size());
    long long pow = 1;
    std::vector<long long> pows;
    for (int k = 0; k < places; ++k, pow *= 10) pows.push_back(pow);
    if (!_showAll) {
        int hidden = 0;
        for (int k = places - 1; k >= 0; --k) {
            auto& c = _clips[static_cast<size_t>(k)];
            // The units place stays on show, so zero and negative numbers still draw a 0.
            bool shown = _num >= pows[static_cast<size_t>(k)] || k == 0;
            c->setVisible(shown);
            if (!shown) {
                ++hidden;
                continue;
            }
            float slot = static_cast<float>(places - 1 - k);
            // With 4 places and the number 57, two places are hidden and the 5 has slot 2: it
            // lands at 0 steps for LEFT, 1 for CENTER and 2 otherwise.
            if (_align == LEFT)
                c->setX(_step * (slot - static_cast<float>(hidden)));
            else if (_align == CENTER)
                c->setX(_step * (slot - static_cast<float>(hidden) / 2.0f));
            else
                c->setX(_step * slot);
        }
    }
    for (int k = 0; k < places; ++k) {
        // Digits beyond the places are dropped from the left: 1234 in 3 places shows 234.
        long long d = (_num < 0 ? 0 : _num) / pows[static_cast<size_t>(k)] % 10;
        _clips[static_cast<size_t>(k)]->gotoAndStop(static_cast<int>(d));
    }
}

}  // namespace game::ui
