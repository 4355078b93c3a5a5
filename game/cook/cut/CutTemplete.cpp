/*
 * Runs the cutting board: it creates the tools and the food objects, presents one food at a time
 * and gives the foods their arrows, lines, blade animation, sounds and stroke tests. The stage is
 * one CutTemplete and its foods are others, and both reach the same tools through the class-wide
 * pointers that addTool() fills and destroyAll() clears. A food that completes calls back into the
 * stage's nextAct(), which runs the hook set by the owning step. guides() reads the resulting
 * state without changing it.
 */
#include "game/cook/cut/CutTemplete.h"

#include <cmath>

#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/cut/CutFactory.h"
#include "game/cook/cut/CutIngredient.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/cook/PhisicsCut.h"

namespace game::cook::cut {

using engine::Point;
using engine::core::Ease;
using engine::core::Juggler;
using engine::display::DisplayObject;
using engine::display::Image;
using engine::display::MovieClip;
namespace props = engine::display::props;

namespace {
constexpr double PI = 3.14159265358979323846;
float rad(double deg) {
    return static_cast<float>(deg * PI / 180.0);
}
// Rounding to thousandths removes the noise of float radians: 90 degrees stored by rad() would
// come back as about 90.0000025 and is returned as 90.
double deg(float r) {
    return std::round(r * 180.0 / PI * 1000.0) / 1000.0;
}
// Whole screen pixels: a fractional argument is truncated.
float whole(float v) {
    return std::trunc(v);
}
// Walks up through the parents, because one hidden or fully transparent ancestor is enough to keep
// the object from being seen.
bool shownOnStage(const DisplayObject* o) {
    if (!o || !o->isOnStage()) return false;
    for (; o; o = o->parent())
        if (!o->visible() || o->alpha() <= 0) return false;
    return true;
}
// x and y are in the parent's space, so the parent does the conversion to stage units. The angle
// is the object's own rotation, without that of its parents.
CutGuides::Mark markOf(const DisplayObject& o) {
    Point p = o.parent() ? o.parent()->localToGlobal({o.x(), o.y()}) : Point{o.x(), o.y()};
    return {p.x, p.y, static_cast<float>(deg(o.rotation()))};
}
}  // namespace

CutTemplete::CutTemplete() = default;
CutTemplete::~CutTemplete() = default;

// Tools become children in call order, which sets how they stack with the foods: the step adds the
// board first, then the foods, then the blade and the guides.
void CutTemplete::addTool(int kind, const TexList& t) {
    // A missing or empty list entry yields a default frame, so a short texture list is not read
    // past its end.
    auto first = [&](size_t i) {
        return i < t.size() && !t[i].empty() ? t[i].front() : engine::render::Frame{};
    };
    if (kind == TOOL_BOARD) {
        _board = addChild(std::make_shared<Image>(first(0)));
        _board->alignPivotCenter();
        _board->setPosition(240, 535);
        _board->setTouchable(false);
        auto layer = addChild(std::make_shared<objects::cook::PhisicsCut>());
        // The class-wide pointers do not own the tools; the child list keeps them alive until
        // destroyAll().
        phisics = layer.get();
    } else if (kind == CUT_ANI) {
        auto clip = addChild(std::make_shared<MovieClip>(t.empty() ? Tex{} : t[0], 30));
        clip->setTouchable(false);
        clip->alignPivotCenter();
        clip->setLoop(false);
        clip->stop();
        clip->setVisible(false);
        Juggler::main().add(*clip);
        cutAni = clip.get();
    } else if (kind == CUT_GUIDE) {
        auto picture = [&](size_t i) {
            auto img = addChild(std::make_shared<Image>(first(i)));
            img->setTouchable(false);
            img->alignPivotCenter();
            return img;
        };
        // The list order is direction arrow, shake arrow, line, second line, but the lines are
        // created first and so lie below the arrows. Both lines are still visible after this, and
        // the step hides them itself.
        line = picture(2).get();
        lineB = picture(3).get();
        dirArrow = picture(0).get();
        dirArrow->setVisible(false);
        shakeArrow = picture(1).get();
        shakeArrow->setY(560);
        shakeArrow->setVisible(false);
        auto hand = addChild(std::make_shared<GuideAni>(GuideAni::TOUCH));
        hand->setTouchable(false);
        touchGuide = hand.get();
    }
}

// If the factory makes nothing, the slot stays empty and ingredient() returns null for that type.
// The type has to be a valid id, since it indexes _vBody directly.
void CutTemplete::addObj(int type, const TexList& textures) {
    auto obj = CutFactory::make(type, textures);
    if (!obj) return;
    addChild(obj);
    const auto& info = CutFactory::info(type);
    if (!info.touchable) obj->setTouchable(false);
    // Bread turns about its middle, so its table position means the centre. floor keeps the pivot
    // on whole pixels: a width of 101 gives 50.
    if (type == BREAD) {
        auto b = obj->getBounds(obj.get());
        obj->setPivot(std::floor(b.width / 2), std::floor(b.height / 2));
    }
    obj->setPosition(info.x, info.y);
    // The callback captures the stage, so a finished food advances the stage's hook and not its
    // own.
    obj->setCallBackFunc([this] { nextAct(); });
    _vBody[static_cast<size_t>(type)] = obj;
}

CutTemplete* CutTemplete::ingredient(int type) const {
    return type >= 0 && type < TYPE_COUNT ? _vBody[static_cast<size_t>(type)].get() : nullptr;
}

// Records the type before looking for its object, because destroyObj() and guides() work on
// _nowType. The food starts 100 units above its resting place and drops in 0.3 s, so one resting
// at 500 starts at 400; OutBack carries it slightly past before it settles.
void CutTemplete::showFood(int type) {
    if (type < 0 || type >= TYPE_COUNT) return;
    _nowType = type;
    auto* obj = dynamic_cast<CutIngredient*>(_vBody[static_cast<size_t>(type)].get());
    if (!obj) return;
    obj->show();
    float restY = obj->y();
    obj->setY(restY - 100);
    engine::display::tween(Juggler::main(), *obj, 0.3, Ease::OutBack).to(props::y(*obj), restY);
}

// Clears the board between two foods. The food is hidden but keeps its slot, which lets a type
// listed twice be shown again with the same object.
void CutTemplete::destroyObj() {
    if (auto* obj = dynamic_cast<CutIngredient*>(ingredient(_nowType))) obj->hide();
    destroyPhisics();
    if (line) line->setVisible(false);
    if (lineB) lineB->setVisible(false);
    putBladeAway();
    hideArrow();
}

void CutTemplete::putBladeAway() {
    // Between cuts the blade rests where the last one left it; it goes with its food, so
    // neither the next food nor the finished board shows it lying on the pieces.
    if (cutAni) {
        cutAni->stop();
        cutAni->setVisible(false);
    }
}

// The order matters: the foods are destroyed while the shared tools still exist, the blade leaves
// the juggler before the children are disposed, and the pointers are cleared last so that later
// helper calls find null and do nothing.
void CutTemplete::destroyAll() {
    _soundCl.clear();
    _vSoundChannel.clear();
    for (auto& o : _vBody) {
        if (auto* ing = dynamic_cast<CutIngredient*>(o.get())) ing->destroy();
        o.reset();
    }
    if (touchGuide) touchGuide->destroyAll();
    if (cutAni) Juggler::main().remove(static_cast<const engine::core::Animatable*>(cutAni));
    removeChildren(0, -1, true);
    _board.reset();
    phisics = nullptr;
    cutAni = nullptr;
    line = lineB = dirArrow = shakeArrow = nullptr;
    touchGuide = nullptr;
    Assets::removeTextureAtlas("cut");
}

void CutTemplete::showArrow(int kind, float x, float y, double angle) {
    // Truncation comes before the zero test at the end, so 0.6 becomes 0 and counts as "keep". The
    // direction arrow moves only when both coordinates are non-zero after this.
    x = whole(x);
    y = whole(y);
    switch (kind) {
        case DIR_DOWN:
        case DIR_UP:
            if (dirArrow) {
                dirArrow->setVisible(true);
                dirArrow->setRotation(rad(kind == DIR_DOWN ? 0 : 180));
                // Up and down have a default place; the sideways and diagonal kinds leave the
                // arrow where it last stood unless x and y are given.
                dirArrow->setPosition(80, 510);
            }
            break;
        case DIR_LEFT:
        case DIR_RIGHT:
        case DIR_RIGHT_DOWN:
        case DIR_LEFT_DOWN:
            if (dirArrow) {
                // Indexed from DIR_LEFT, so the ids 2 to 5 must stay consecutive and in this
                // order: DIR_RIGHT is 3, takes entry 1 and turns the arrow by -90.
                static const double ROT[] = {90, -90, -45, 45};
                dirArrow->setVisible(true);
                dirArrow->setRotation(rad(ROT[kind - DIR_LEFT]));
            }
            break;
        case DIR_SHAKE:
            if (shakeArrow) {
                shakeArrow->setVisible(true);
                shakeArrow->setPosition(x, y);
                shakeArrow->setRotation(rad(angle));
            }
            break;
        case DIR_TOUCH:
            if (touchGuide) {
                touchGuide->init();
                touchGuide->setPosition(x, y);
            }
            break;
        default:
            break;
    }
    // Zero means keep.
    if (dirArrow && x != 0 && y != 0) dirArrow->setPosition(x, y);
    if (dirArrow && angle != 0) dirArrow->setRotation(rad(angle));
}

void CutTemplete::hideArrow() {
    if (dirArrow) dirArrow->setVisible(false);
    if (shakeArrow && shakeArrow->visible()) shakeArrow->setVisible(false);
    if (touchGuide && touchGuide->visible()) touchGuide->destroy();
}

// Opposite directions share an angle because a line has no head. A kind outside the six directions
// leaves visibility and rotation alone, yet scale and position are still set.
void CutTemplete::showLine(int kind, float x, float y, float scaleX, float scaleY, double angle) {
    if (!line) return;
    static const double ROT[] = {0, 0, 90, 90, -45, 45};
    if (kind >= DIR_DOWN && kind <= DIR_LEFT_DOWN) {
        line->setVisible(true);
        line->setRotation(rad(ROT[kind]));
    }
    line->setScaleX(scaleX);
    line->setScaleY(scaleY);
    // Here -1 is the mark for "no angle", so 0 is a real angle, unlike in showArrow().
    if (angle != -1) line->setRotation(rad(angle));
    line->setPosition(whole(x), whole(y));
}

void CutTemplete::hideLine() {
    if (!line) return;
    line->setVisible(false);
    // Hiding alone is not enough: onPicture() ignores visibility, so a hidden line left in place
    // could still accept a stroke. At 1000 it is beyond the 480 units that guides() counts as
    // board.
    line->setX(1000);
}

void CutTemplete::showLineB(float x, float y) {
    if (!lineB) return;
    lineB->setVisible(true);
    lineB->setRotation(0);
    lineB->setPosition(whole(x), whole(y));
}

void CutTemplete::hideLineB() {
    if (!lineB) return;
    lineB->setVisible(false);
    lineB->setX(1000);
}

// Restarts the blade from its first frame at the cut. Kinds above DIR_LEFT_DOWN, such as
// DIR_TOUCH, hide it again, but the target still gets its wobble.
void CutTemplete::showCutAni(int kind, float x, float y, DisplayObject* target, double angle) {
    if (cutAni) {
        static const double ROT[] = {0, 0, 90, 90, -45, 45};
        cutAni->setVisible(true);
        cutAni->gotoAndPlay(0);
        cutAni->setPosition(whole(x), whole(y));
        if (kind >= DIR_DOWN && kind <= DIR_LEFT_DOWN) {
            cutAni->setRotation(rad(ROT[kind]));
        } else {
            cutAni->setVisible(false);
            cutAni->stop();
        }
        if (angle != -1) cutAni->setRotation(rad(angle));
    }
    if (target) {
        // The target is squashed to 1.05 by 0.95 and springs back in 0.5 s. The tween ends at
        // scale 1, so a target that normally has another scale would lose it.
        target->setScaleX(1.05f);
        target->setScaleY(0.95f);
        engine::display::tween(Juggler::main(), *target, 0.5, Ease::OutElastic)
            .to(props::scaleX(*target), 1)
            .to(props::scaleY(*target), 1);
    }
}

// The draws are passed in, so the same numbers give the same sounds. SND_MEAT with r2 = 0.7 gives
// the meat cut plus the second knock; SND_PICK with r1 = 0.45 gives the second lettuce sound.
// Kinds without a case, PICKLE among them, give one knock chosen by r1.
std::vector<std::string> CutTemplete::soundsOf(int kind, double r1, double r2) {
    using namespace game::manager;
    auto knock = [](double r) { return r < 0.5 ? SOUND_DOMA_KNIFE0 : SOUND_DOMA_KNIFE1; };
    switch (kind) {
        case SND_VEGETABLE:
            return {SOUND_CUT_VEGETABLE, knock(r2)};
        case SND_FRUITS:
            return {SOUND_CUT_FRUITS, knock(r2)};
        case SND_MEAT:
            return {SOUND_CUT_MEAT, knock(r2)};
        case SND_PEEL:
            return {SOUND_PEEL_MAT};
        case SND_TOUCH:
            return {SOUND_TOUCH_MAT};
        case SND_PICK:
            return {r1 < 0.3   ? SOUND_PICK_LETTUCE0
                    : r1 < 0.6 ? SOUND_PICK_LETTUCE1
                               : SOUND_PICK_LETTUCE2};
        case SND_RUB:
            return {r1 < 0.5 ? SOUND_HOOK_IN : SOUND_HOOK_OUT};
        case SND_CHOP:
            return {SOUND_CHOP_MAT};
        default:
            return {knock(r1)};
    }
}

void CutTemplete::setSoundEffect(int kind, int loops) {
    auto& rnd = engine::core::Random::game();
    auto& snd = manager::SoundMgr::getInstance();
    if (kind == SND_PEEL) {
        playKept(manager::SOUND_PEEL_MAT, loops);
        return;
    }
    // One draw per choice: the pick or rub sound, or the knock of a bare knock.
    bool cut = kind == SND_VEGETABLE || kind == SND_FRUITS || kind == SND_MEAT;
    // Kinds with a fixed sound draw nothing, since a needless draw would shift the values that
    // later users of the shared game generator receive.
    bool random = kind == SND_PICK || kind == SND_RUB || kind < 0 || kind > SND_CHOP;
    double r1 = random ? rnd.random() : 0;
    double r2 = cut ? rnd.random() : 0;
    for (const auto& s : soundsOf(kind, r1, r2)) snd.playSound(s);
}

// A sound whose name is still kept is not started again, so repeated peel strokes do not pile up.
// The name is released by stopSound(), which also runs when the channel completes.
void CutTemplete::playKept(const std::string& sound, int loops) {
    if (_soundCl == sound) return;
    _soundCl = sound;
    auto ch = manager::SoundMgr::getInstance().playSound(sound, loops);
    _vSoundChannel.push_back(ch);
    if (ch) ch.onComplete(token(), [this] { stopSound(); });
}

// Clearing the name lets the same sound start again. By default only the newest channel is stopped
// and it stays in the list; with all set, the channels are stopped and the list is emptied.
void CutTemplete::stopSound(bool all) {
    _soundCl.clear();
    if (_vSoundChannel.empty()) return;
    if (all) {
        for (auto& c : _vSoundChannel)
            if (c) c.stop();
        _vSoundChannel.clear();
    } else {
        if (_vSoundChannel.back()) _vSoundChannel.back().stop();
    }
}

void CutTemplete::setPhisics(const engine::render::Frame& texture, float size, float x, float y,
                             double rotation) {
    if (phisics)
        phisics->init(texture, static_cast<int>(size), static_cast<int>(x), static_cast<int>(y),
                      rotation);
}

void CutTemplete::destroyPhisics() {
    if (phisics) phisics->destroy();
}

// Testing in the object's own space makes the check follow its rotation and scale. Points exactly
// on an edge count as inside.
bool CutTemplete::onPicture(Point global, const DisplayObject* o) {
    if (!o) return false;
    Point p = o->globalToLocal(global);
    auto r = o->getBounds(o);
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// The comparison is strict: with threshold 5 a move of 5 fails and 5.1 passes. Movement across the
// direction is ignored, so (40, 6) is still a downward stroke. Diagonal and other kinds return
// false.
bool CutTemplete::moveAlong(Point mv, int dir, float threshold) {
    switch (dir) {
        case DIR_DOWN:
            return mv.y > threshold;
        case DIR_UP:
            return mv.y < -threshold;
        case DIR_LEFT:
            return mv.x < -threshold;
        case DIR_RIGHT:
            return mv.x > threshold;
        default:
            return false;
    }
}

// Each move event is judged alone and nothing is summed, so a slow drag of 3 units per event does
// not cut however long it gets. The distance is measured in space's units, the position in stage
// units.
bool CutTemplete::strokeOnLine(const engine::display::Touch& touch, const DisplayObject& space,
                               const DisplayObject* lineObj, int dir, float threshold) {
    if (touch.phase() != engine::display::TouchPhase::Moved) return false;
    if (!moveAlong(touch.getMovement(&space), dir, threshold)) return false;
    return onPicture({touch.globalX(), touch.globalY()}, lineObj);
}

CutGuides CutTemplete::guides() const {
    CutGuides g;
    // Guides belong to the food being worked: between two foods (or while a food waits) the
    // second line may still stand where it was created, asking nothing.
    auto* now = dynamic_cast<const CutIngredient*>(ingredient(_nowType));
    if (!now || !now->listening() || now->done() || !shownOnStage(now)) return g;
    g.working = true;
    // A line counts where it stands on the board (the second line is created at the origin).
    auto onBoard = [](const CutGuides::Mark& m) {
        // The limits leave out both parked places: the origin, where the second line is created,
        // and x = 1000, where hideLine() and hideLineB() put the lines.
        return m.x > 0 && m.x < 480 && m.y > 300 && m.y < 720;
    };
    if (shownOnStage(line) && onBoard(markOf(*line))) g.line = markOf(*line);
    if (shownOnStage(lineB) && onBoard(markOf(*lineB))) g.lineB = markOf(*lineB);
    if (shownOnStage(dirArrow)) g.dirArrow = markOf(*dirArrow);
    if (shownOnStage(shakeArrow)) g.shakeArrow = markOf(*shakeArrow);
    if (shownOnStage(touchGuide)) g.tapHand = markOf(*touchGuide);
    if (auto* obj = ingredient(_nowType); obj && shownOnStage(obj)) obj->addGuides(g);
    return g;
}

}  // namespace game::cook::cut
