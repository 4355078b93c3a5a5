/*
 * Swaps the table and the unmoving pieces on it for one image, and brings them back as soon as
 * they would draw differently. tick() does the waiting: collect() chooses the pieces, record()
 * lists their draw operations, and after enough equal frames make() paints them into a texture.
 * While the image is up, its own render call runs checkInFrame(), which collects and records again
 * and compares with what was painted. collect() leaves its result in _join and _hide, which
 * record(), sameJoin() and make() read, so it has to run before them.
 */
#include "game/cook/TableStill.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/RenderSupport.h"
#include "engine/display/Stage.h"
#include "game/cook/CookObj.h"
#include "game/cook/RecipeStep.h"

namespace game::cook {

using engine::Rect;
using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using engine::render::NullRenderer;

namespace {

// The picture asks its owner, as it is drawn, whether it may show.
class StillPicture : public engine::display::Image {
  public:
    StillPicture(engine::render::Frame frame, TableStill& owner)
        : Image(std::move(frame)), owner(&owner) {}
    void render(engine::display::RenderSupport& support, float alpha) override {
        // With the owner cleared the picture draws nothing, even if something still holds it in
        // the display list.
        if (!owner || !owner->checkInFrame()) return;
        Image::render(support, alpha);
    }
    TableStill* owner;
};

// Multiplies the alphas from o up to the root, because a piece drawn on its own does not get them
// from its parents. Ancestors at 0.5 and 0.8 give 0.4; a null o gives 1.
float alphaAbove(const DisplayObject* o) {
    float a = 1;
    for (; o; o = o->parent()) a *= o->alpha();
    return a;
}

// Drawn as its children are, with nothing of its own changing how.
bool plain(const DisplayObject& o) {
    return !o.mask() && !o.filter() && o.blendMode() == engine::render::BlendMode::Auto;
}

// Objects spanning x 0 to 10 and 11 to 20 become -1 to 11 and 10 to 21, so they count as touching.
Rect boxOf(const DisplayObject& o) {
    Rect b = o.getBounds(nullptr);
    // A unit of margin: filtering may touch the pixel next to an edge.
    return {b.x - 1, b.y - 1, b.width + 2, b.height + 2};
}

// The filter is compared only for filtered operations; on the others its value does not matter.
bool sameOp(const NullRenderer::Op& a, const NullRenderer::Op& b) {
    return a.kind == b.kind && a.texture == b.texture && a.blend == b.blend &&
           a.filtered == b.filtered && a.masking == b.masking && a.corners == b.corners &&
           (!a.filtered || a.filter == b.filter) && a.rect == b.rect;
}

}  // namespace

TableStill::TableStill(CookObj& cook) : _cook(cook) {
    _rec.setRecording(true);
}

TableStill::~TableStill() {
    // The cooking screen is going: its children go with it, the pieces need only be drawable.
    unflag();
    // The picture is also held by the cooking screen's child list and may outlive this object, so
    // its way back here is cut.
    if (_picture) static_cast<StillPicture*>(_picture.get())->owner = nullptr;
}

void TableStill::setEnabled(bool on) {
    _enabled = on;
    if (!on) showLive();
}

bool TableStill::shown() const {
    return _picture && !_stale;
}

const engine::display::Image* TableStill::picture() const {
    return shown() ? static_cast<const engine::display::Image*>(_picture.get()) : nullptr;
}

std::vector<DisplayObject*> TableStill::held() const {
    std::vector<DisplayObject*> out;
    if (!shown()) return out;
    // The pointer is raw; the life token tells whether the object behind it still exists.
    for (const Held& h : _shownJoin)
        if (h.life.alive()) out.push_back(h.obj);
    return out;
}

// Goes through the children in drawing order, so when a piece is reached, _liveBoxes already holds
// what is drawn live between the table and it.
void TableStill::walk(DisplayObjectContainer& c, int from) {
    // What comes after the last piece lies above the picture anyway.
    for (int i = from; i < c.numChildren() && _plainPath && _seen < _fixed.size(); ++i)
        visit(*c.getChildAt(i));
}

// Sorts one object into a joining piece, a piece left out because it is covered, a container to
// look into, or something drawn live whose box keeps later pieces out.
void TableStill::visit(DisplayObject& o) {
    if (&o == _picture.get() || !o.hasVisibleArea()) return;
    if (std::find(_fixed.begin(), _fixed.end(), &o) != _fixed.end()) {
        ++_seen;
        const Rect b = boxOf(o);
        // A joined piece is painted beneath everything live, so it must not overlap anything live
        // that should lie under it.
        const bool clear = std::none_of(_liveBoxes.begin(), _liveBoxes.end(),
                                        [&b](const Rect& l) { return l.intersects(b); });
        if (clear)
            _join.push_back(&o);
        else
            _liveBoxes.push_back(b);
        return;
    }
    auto cov = std::find_if(_covered.begin(), _covered.end(),
                            [&o](const auto& c) { return c.first == &o; });
    // An entry with a null cover falls through and is treated as drawn. collect() sets the null
    // when the cover turns out not to join.
    if (cov != _covered.end() && cov->second) {
        _hide.push_back(&o);
        return;
    }
    auto* c = dynamic_cast<DisplayObjectContainer*>(&o);
    const bool holds = c && std::any_of(_fixed.begin(), _fixed.end(), [&o](const DisplayObject* f) {
                           return f->isDescendantOf(&o);
                       });
    // A container is opened only if a fixed piece sits somewhere inside it; otherwise it counts as
    // one live box, children included.
    if (holds) {
        // make() paints the pieces one by one, without their containers, so a mask, filter or
        // blend mode on the way down would be lost. The whole attempt is given up instead.
        if (!plain(o)) {
            _plainPath = false;
            return;
        }
        walk(*c, 0);
        return;
    }
    _liveBoxes.push_back(boxOf(o));
}

bool TableStill::collect() {
    _join.clear();
    _hide.clear();
    _fixed.clear();
    _covered.clear();
    DisplayObject* table = _cook.table();
    RecipeStep* step = _cook.nowScene();
    if (!_enabled || !table || !step || !table->hasVisibleArea() || table->parent() != &_cook)
        return false;
    // The picture goes where the table is, as it is: the screen above must draw it unscaled,
    // untinted and whole.
    for (const DisplayObject* o = &_cook; o; o = o->parent())
        if (!o->visible() || o->alpha() != 1 || !plain(*o)) return false;
    const engine::Matrix m = _cook.getTransformationMatrix(nullptr);
    // An offset is allowed, since make() maps the picture's corner back through the inverse of
    // this matrix.
    if (m.a != 1 || m.b != 0 || m.c != 0 || m.d != 1) return false;
    step->stillPieces(_fixed, _covered);
    if (_fixed.empty()) return false;

    // A covered piece is left out only when what covers it joins (or is drawn live over it);
    // otherwise it is drawn between and the walk is made again with it counted as drawn.
    for (size_t round = 0; round <= _covered.size(); ++round) {
        _join.assign(1, table);
        _hide.clear();
        _liveBoxes.clear();
        _plainPath = true;
        _seen = 0;
        walk(_cook, _cook.getChildIndex(table) + 1);
        if (!_plainPath) return false;
        bool again = false;
        for (auto& c : _covered) {
            if (!c.second) continue;
            const bool hidden = std::find(_hide.begin(), _hide.end(), c.first) != _hide.end();
            const bool held = std::find(_fixed.begin(), _fixed.end(), c.second) != _fixed.end();
            // Say a lid in _fixed covers a bowl, and something live touches the lid. The lid stays
            // out of _join, the bowl loses its cover here, and the next round counts the bowl's
            // box as live. A cover that is not in _fixed never leads here.
            if (hidden && held && std::find(_join.begin(), _join.end(), c.second) == _join.end()) {
                c.second = nullptr;
                again = true;
            }
        }
        if (!again) break;
    }
    return _join.size() > 1;
}

// Uses the same transforms and alphas as make(), so the list stands for what the texture would be
// painted with.
void TableStill::record() {
    _rec.clearOps();
    engine::display::RenderSupport support(_rec);
    for (DisplayObject* o : _join)
        support.renderObjectAt(*o, o->getTransformationMatrix(nullptr), alphaAbove(o->parent()));
}

bool TableStill::sameAsRecorded(const std::vector<NullRenderer::Op>& ops) const {
    const auto& now = _rec.ops();
    if (now.size() != ops.size()) return false;
    for (size_t i = 0; i < now.size(); ++i)
        if (!sameOp(now[i], ops[i])) return false;
    return true;
}

// Order matters because it is the painting order. The life check catches a new object that was
// given the address of a dead one.
bool TableStill::sameJoin(const std::vector<Held>& held) const {
    if (held.size() != _join.size()) return false;
    for (size_t i = 0; i < held.size(); ++i)
        if (held[i].obj != _join[i] || !held[i].life.alive()) return false;
    return true;
}

void TableStill::tick() {
    // A picture in use is checked while it is drawn. Here a stale one is only taken out, so the
    // child list does not change in the middle of drawing.
    if (_picture) {
        if (_stale) showLive();
        return;
    }
    if (!collect()) {
        _steady = 0;
        // An empty list cannot match a successful collect(), which has at least two entries, so
        // the count starts over.
        _lastJoin.clear();
        return;
    }
    record();
    // The first frame only stores what to compare with. At 60 STEADY_FRAMES the picture is
    // therefore made on the 61st equal frame.
    if (sameJoin(_lastJoin) && sameAsRecorded(_last)) {
        ++_steady;
    } else {
        _steady = 0;
        _last = _rec.ops();
        _lastJoin.clear();
        for (DisplayObject* o : _join) _lastJoin.push_back({o, o->existence()});
    }
    // When make() returns early the count stays high, so it is tried again on the next tick.
    if (_steady >= STEADY_FRAMES) make();
}

void TableStill::make() {
    auto* stage = _cook.stage();
    if (!stage) return;
    DisplayObject* table = _cook.table();
    Rect area = table->getBounds(nullptr).intersection(
        Rect{0, 0, float(stage->stageWidth()), float(stage->stageHeight())});
    area = {std::floor(area.x), std::floor(area.y), std::ceil(area.width), std::ceil(area.height)};
    if (area.width < 1 || area.height < 1) return;
    const int w = int(area.width), h = int(area.height);
    // The texture is kept from one picture to the next and replaced only when it is disposed or
    // the size differs.
    if (!_target || _target->disposed() || _target->width() != w || _target->height() != h)
        _target = std::make_unique<engine::display::RenderTexture>(w, h);
    if (_target->disposed()) return;
    _target->clear(0);
    // Moves the corner of the area to the texture's origin: with area.x at 40, a piece at 100 is
    // painted at 60.
    const auto shift = engine::Matrix::translation(-area.x, -area.y);
    for (DisplayObject* o : _join)
        _target->draw(*o, shift * o->getTransformationMatrix(nullptr), alphaAbove(o->parent()));
    auto picture = std::make_shared<StillPicture>(_target->frame(), *this);
    picture->setName("tableStill");
    picture->setTouchable(false);
    // The table is opaque and under everything else held: so is the picture.
    picture->setBlendMode(engine::render::BlendMode::None);
    const engine::Point at =
        _cook.getTransformationMatrix(nullptr).inverted().transform(area.x, area.y);
    picture->setPosition(at.x, at.y);
    // Taking the table's index puts the picture directly before the table, so its check runs
    // before any piece is drawn.
    _cook.addChildAt(picture, _cook.getChildIndex(table));
    _picture = picture;
    _stale = false;
    // _rec still holds this tick's recording, which matches what was just painted.
    _shownOps = _rec.ops();
    _shownJoin.clear();
    _shownHide.clear();
    for (DisplayObject* o : _join) {
        _shownJoin.push_back({o, o->existence()});
        o->setInPicture(true);
    }
    for (DisplayObject* o : _hide) {
        _shownHide.push_back({o, o->existence()});
        o->setInPicture(true);
    }
}

bool TableStill::checkInFrame() {
    if (_stale) return false;
    bool same = collect() && sameJoin(_shownJoin) && _hide.size() == _shownHide.size();
    for (size_t i = 0; same && i < _hide.size(); ++i)
        same = _hide[i] == _shownHide[i].obj && _shownHide[i].life.alive();
    // Operations are compared only once the lists agree, so a changed set of pieces costs no
    // recording.
    if (same) {
        record();
        same = sameAsRecorded(_shownOps);
    }
    if (same) return true;
    // Drawn live from this frame on: the pieces come after the picture in the drawing.
    unflag();
    _stale = true;
    return false;
}

// The lists are emptied too, so a second call does nothing; checkInFrame() and a later showLive()
// both come through here.
void TableStill::unflag() {
    for (auto* list : {&_shownJoin, &_shownHide}) {
        for (const Held& h : *list)
            if (h.life.alive()) h.obj->setInPicture(false);
        list->clear();
    }
}

void TableStill::showLive() {
    unflag();
    if (_picture) {
        static_cast<StillPicture*>(_picture.get())->owner = nullptr;
        _picture->removeFromParent(true);
        _picture.reset();
    }
    _stale = false;
    // The next picture has to wait the full number of steady frames again.
    _steady = 0;
    _lastJoin.clear();
}

}  // namespace game::cook
