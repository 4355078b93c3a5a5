/*
 * Dresses, animates and voices a character and reacts to taps on it. init() fills _worn, sets each
 * part through the rig and starts the scene's animation; from then on armature events drive the
 * rest, with Change setting the face, FrameLabel the hands and legs, and Complete choosing the
 * next animation. Taps arrive through three transparent zones that are switched by scene. Face and
 * hand labels are built from _worn, so dressing has to come before playing. makeCapture() borrows
 * the same display for a moment to take a thumbnail.
 */
#include "game/objects/ani/CharAni.h"

#include <cmath>

#include "engine/anim/ArmatureDisplay.h"
#include "engine/anim/WorldClock.h"
#include "engine/core/Random.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/TouchEvent.h"
#include "engine/media/PictureCodec.h"
#include "game/Assets.h"
#include "game/manager/DecoMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"

namespace game::objects::ani {

namespace {

using manager::SoundMgr;

// One row per animation, read by applyFace(). A true stick makes the tool part opaque, while false
// leaves its alpha as it is. A null left skips both hands.
struct Face {
    const char* ani;
    const char* eyes;
    const char* mouth;  // "i6_" takes the face style
    bool stick;
    const char* left;
    const char* right;
};

// The face, the hand tool and the hands of each animation.
constexpr Face FACES[] = {
    {"photo", "ef", "i1", false, nullptr, nullptr},
    {"d1", "e1", "i1", true, "handLA", "handRA"},
    {"d2", "e1", "i2", true, "handLA", "handRA"},
    {"d3", "e1", "i2", true, "handLA", "handRA"},
    {"act_head1", "ei4", "i4", true, "handLA", "handRA"},
    {"act_head2", "e3", "i3", true, "handLA", "handRA"},
    {"act_body1", "ei4", "i3", false, "handLA", "handRA"},
    {"act_leg1", "ei4", "i3", false, "handLA", "handRA"},
    {"buy_cloth", "e1", "i2", true, "handLB", "handRB"},
    {"buy_cap", "c2", "i3", false, "handLB", "handRB"},
    {"buy_tool", "c1", "i5", true, "handLC", "handRA"},
    {"cook_clear1", "ei4", "i1", false, "handLA", "handRA"},
    {"cook_clear2", "ei4", "i4", false, "handLA", "handRA"},
    {"cook_complete", "ei4", "i3", false, "handLB", "handRB"},
    {"eat", "e1", "i6_", false, "handLD", "handRD"},
    {"eat_ready", "e1", "i1", false, "handLD", "handRD"},
    {"cook_ready1", "e1", "i1", true, "handLA", "handRA"},
    {"cook_ready2", "e1", "i1", true, "handLA", "handRA"},
};

const char* const CLOTH_PARTS[] = {"Body_1", "L_arm_1", "L_arm_2", "R_arm_1", "R_arm_2", "Body_2"};
// These garments sit one armature deeper than the ones above: the first name is the leg slot, the
// second the slot inside it.
const char* const LEG_INNER[][2] = {{"L_leg_1", "Pants_2"}, {"R_leg_1", "Pants_2"},
                                    {"L_leg_2", "Pants_3"}, {"R_leg_2", "Pants_3"},
                                    {"L_leg_3", "Shoes_1"}, {"R_leg_3", "Shoes_1"}};

// Names the animations that play once and then give way to the scene's resting one; see
// onComplete().
bool isIdleFollower(const std::string& n) {
    for (const char* a : {"d2", "d3", "act_head1", "act_head2", "act_body1", "act_leg1",
                          "buy_cloth", "buy_cap", "buy_tool"})
        if (n == a) return true;
    return false;
}

}  // namespace

CharAni::CharAni(std::unique_ptr<CharRig> rig, engine::anim::ArmaturePtr armature)
    : _rig(std::move(rig)), _armature(std::move(armature)) {
    setName("charAni");
    _frame = addChild(std::make_shared<engine::display::Quad>(86, 83, 0x009EBA));
    _frame->setPosition(-43, -142);
    // Neither the backdrop nor the armature takes touches, which leaves them to the zones.
    _frame->setTouchable(false);
    _frame->setVisible(false);
    if (_armature) {
        _display = _armature->display();
        _display->setTouchable(false);
        addChild(_display);
        using T = engine::anim::AnimationEvent::Type;
        auto life = token();
        _armature->addEventListener(
            T::Change, [this](const auto& e) { onAnimChange(e.animation); }, life);
        _armature->addEventListener(
            T::FrameLabel, [this](const auto& e) { onFrameLabel(e.label); }, life);
        _armature->addEventListener(
            T::Complete, [this](const auto& e) { onComplete(e.animation); }, life);
    }
    // Width, height, x and y of the head, body and leg zones. They meet without a gap: the head
    // ends at -334 + 160 = -174, where the body begins, and the body ends at -74, where the legs
    // begin.
    const float zoneRect[3][4] = {
        {170, 160, -85, -334}, {170, 100, -85, -174}, {170, 80, -85, -74}};
    for (int i = 0; i < 3; ++i) {
        auto z = addChild(std::make_shared<engine::display::Quad>(zoneRect[i][0], zoneRect[i][1]));
        z->setPosition(zoneRect[i][2], zoneRect[i][3]);
        z->setAlpha(0);
        z->setName(i == 0 ? "headZone" : i == 1 ? "bodyZone" : "legZone");
        _zones[static_cast<size_t>(i)] = z;
    }
    setEyes("e1");
    setVisible(false);
}

// ---- dressing ----

void CharAni::changeAllFashion(const Worn* list) {
    auto& deco = manager::DecoMgr::getInstance();
    const int shop = manager::ShopMgr::getInstance().nowShopId;
    // A null list means the player's own outfit in the current shop. A negative entry means
    // nothing is worn in that category.
    for (int c = 0; c < 7; ++c) _worn[c] = list ? (*list)[c] : deco.getMyCharItemUse(shop, c);
    // The face and the clothes always show something.
    if (_worn[CATE_CHAR] < 0) _worn[CATE_CHAR] = 0;
    if (_worn[CATE_CLOTH] < 0) _worn[CATE_CLOTH] = 0;
    // Runs after _worn is complete and corrected, so no category is set from a negative face or
    // clothes entry.
    for (int c = 0; c < 7; ++c) changeOneFashion(c, _worn[c]);
}

// frm counts from 0 but the labels count from 1, so 4 selects "i5", or "t5" for clothes. The
// method changes only the look and does not store frm in _worn, which the face and hand code
// reads.
void CharAni::changeOneFashion(int cate, int frm) {
    const std::string n = std::to_string(frm + 1);
    const std::string i = "i" + n;
    auto& r = *_rig;
    switch (cate) {
        case CATE_CHAR:
            if (frm < 0) return;
            r.gotoLabel("Hair_1", "", i);
            r.gotoLabel("Hair_2", "", i);
            // Both are shown again first, since the previous face may have hidden one of them.
            r.setPartAlpha("Hair_3", 1);
            r.setPartAlpha("Hair_4", 1);
            if (frm == 13) r.setPartAlpha("Hair_3", 0);
            if (frm == 8) r.setPartAlpha("Hair_4", 0);
            r.gotoLabel("Hair_3", "", i);
            r.gotoLabel("Hair_4", "", i);
            for (const char* inner : {"lashL", "lashR", "eyeL", "eyeR"})
                r.gotoLabel("Eyes", inner, i);
            r.gotoLabel("Nose", "", i);
            // Hands depend on the face as well as the pose, so they are set again with the pose
            // they hold: pose 'a' with frm 4 gives "ia5".
            r.gotoLabel("L_hand_1", "", std::string("i") + _left + n);
            r.gotoLabel("R_hand_1", "", std::string("i") + _right + n);
            break;
        case CATE_CLOTH:
            if (frm < 0) return;
            for (const char* p : CLOTH_PARTS) r.gotoLabel(p, "", "t" + n);
            for (const auto& li : LEG_INNER) r.gotoLabel(li[0], li[1], "t" + n);
            break;
        case CATE_CAP:
        case CATE_GLASS: {
            const char* part = cate == CATE_CAP ? "Headband" : "Glasses";
            if (frm < 0) {
                r.setPartAlpha(part, 0);
            } else {
                r.setPartAlpha(part, 1);
                r.gotoLabel(part, "", i);
            }
            break;
        }
        case CATE_HAND:
            // An empty hand uses a label and not alpha, because applyFace() turns the alpha of
            // this part back to 1 for many animations.
            r.gotoLabel("Stick", "", frm < 0 ? std::string("none") : i);
            break;
        case CATE_EAR:
            for (const char* part : {"L_earring", "R_earring"}) {
                r.setPartAlpha(part, frm < 0 ? 0.f : 1.f);
                if (frm >= 0) r.gotoLabel(part, "", i);
            }
            break;
        case CATE_BAND:
            if (frm < 0) {
                r.setPartAlpha("Bracelet", 0);
            } else {
                r.setPartAlpha("Bracelet", 1);
                // Unlike the other parts, the bracelet keeps playing from its label.
                r.playLabel("Bracelet", i);
            }
            break;
        default:
            return;
    }
    // Brings the pose up to date so the new item shows without waiting for the next frame.
    r.advanceClock();
}

// ---- face and hands ----

void CharAni::setEyes(const std::string& name) {
    // Asking for the current eyes again must not restart their animation.
    if (name == _curEye) return;
    _curEye = name;
    _rig->playEyes(name);
}

void CharAni::setMouth(const std::string& name) {
    if (name != _curMouth) {
        _curMouth = name;
        _rig->gotoLabel("Mouth", "", name);
    }
    // Outside the test above on purpose: a mouth of this kind restarts its inner animation even
    // when the label has not changed, as when one bite follows another.
    if (_curMouth.find("i6_") != std::string::npos) _rig->playMouthInner("m1");
}

// An animation without a row leaves eyes, mouth, tool and hands as they were.
void CharAni::applyFace(const std::string& name) {
    for (const Face& f : FACES) {
        if (name != f.ani) continue;
        setEyes(f.eyes);
        std::string mouth = f.mouth;
        // The eating mouth is drawn per face: with _worn[CATE_CHAR] at 4 the label is "i6_5".
        if (mouth == "i6_") mouth += std::to_string(_worn[CATE_CHAR] + 1);
        setMouth(mouth);
        // Must come before the hands, because the left hand asks holdsTool(), which reads this
        // alpha.
        if (f.stick) _rig->setPartAlpha("Stick", 1);
        if (f.left) {
            applyToken(f.left);
            if (f.right) applyToken(f.right);
        }
        return;
    }
}

bool CharAni::holdsTool() const {
    // Needs both a worn tool and a fully opaque part; a half faded or missing one does not count.
    return _worn[CATE_HAND] > -1 && _rig->partAlpha("Stick") == 1.0f;
}

// Takes one command such as "handLB" or "legRA", from the face table or from a frame label. Text
// that fits no known form is ignored.
void CharAni::applyToken(std::string_view t) {
    const std::string face = std::to_string(_worn[CATE_CHAR] + 1);
    if (t.size() == 6 && t.compare(0, 5, "handL") == 0) {
        const char k = t[5];
        if (k == 'C')
            _left = 'c';
        else if (k == 'A' || k == 'B' || k == 'D')
            _left = holdsTool() ? 'c' : static_cast<char>(k - 'A' + 'a');
        else
            return;
        _rig->gotoLabel("L_hand_1", "", std::string("i") + _left + face);
    } else if (t.size() == 6 && t.compare(0, 5, "handR") == 0) {
        const char k = t[5];
        if (k < 'A' || k > 'D') return;
        _right = static_cast<char>(k - 'A' + 'a');
        _rig->gotoLabel("R_hand_1", "", std::string("i") + _right + face);
    } else if (t == "legLA" || t == "legLB" || t == "legRA" || t == "legRB") {
        // "legLB" splits into side "L" and pose "B", which sends L_leg_1, L_leg_2 and L_leg_3 to
        // label "B".
        const std::string side(t.substr(3, 1)), pose(t.substr(4, 1));
        for (const char* n : {"_leg_1", "_leg_2", "_leg_3"}) _rig->gotoLabel(side + n, "", pose);
    }
}

void CharAni::onAnimChange(const std::string& name) {
    applyFace(name);
}

void CharAni::onFrameLabel(const std::string& label) {
    // Token by token, in place: labels pass every few frames.
    const std::string_view all(label);
    size_t start = 0;
    // Runs one step past the end so that the last token is applied too: "handLA_legRB" gives
    // "handLA" at the underscore and "legRB" at the end.
    for (size_t i = 0; i <= all.size(); ++i) {
        if (i < all.size() && all[i] != '_') continue;
        applyToken(all.substr(start, i - start));
        start = i + 1;
    }
}

// ---- playing ----

void CharAni::ani(const std::string& name, bool withFace) {
    // Starts the animation even if it is the current one, which the idle loop and repeated taps
    // need.
    _curAni = name;
    _rig->play(name);
    // Without withFace the face is left to the Change event; with it, face and pose are set within
    // this call.
    if (withFace) {
        applyFace(name);
        _rig->advanceClock();
    }
    auto& sound = SoundMgr::getInstance();
    auto& rnd = engine::core::Random::game();
    if (name == "act_head2") {
        sound.playSound(manager::SOUND_TASTE_BAD1);
    } else if (name == ANI_EAT) {
        const auto n = rnd.range(0, 5);
        const char* eats[] = {manager::SOUND_LUMI_EAT0, manager::SOUND_LUMI_EAT1,
                              manager::SOUND_LUMI_EAT2};
        // Draws of 3 and more stay silent, so not every bite is heard.
        if (n < 3) sound.playSound(eats[n]);
    } else if (name == ANI_COOK_CLEAR1 || name == ANI_COOK_CLEAR2 || name == ANI_COOK_COMPLETE) {
        sound.playSound(rnd.range(0, 1) == 0 ? manager::SOUND_TASTE_GOOD0
                                             : manager::SOUND_TASTE_GOOD1);
    }
}

// The variant for callers that repeat their request: it leaves a current animation alone and
// returns false.
bool CharAni::playAni(const std::string& name, bool withFace) {
    if (name == _curAni) return false;
    ani(name, withFace);
    return true;
}

void CharAni::onComplete(const std::string& name) {
    auto& rnd = engine::core::Random::game();
    if (name == "d1") {
        // The second draw happens only if the first fails, so d2 follows in 10% of cases, d3 in 9%
        // and d1 again in 81%.
        if (rnd.chance(0.1))
            ani("d2");
        else if (rnd.chance(0.1))
            ani("d3");
        else
            ani("d1");
    } else if (isIdleFollower(name)) {
        // While cooking, the character goes back to a waiting pose and not to the idle loop.
        if (_scene == SCENE_COOK)
            ani(rnd.chance(0.5) ? "cook_ready1" : "cook_ready2");
        else
            ani("d1");
    } else if (name == ANI_EAT) {
        // Holds the ready pose between bites.
        ani("eat_ready");
    }
}

// ---- scenes and touches ----

void CharAni::setZone(int zone, bool on) {
    auto& z = _zones[static_cast<size_t>(zone)];
    // An id of 0 means that no listener is attached.
    auto& id = _zoneListener[static_cast<size_t>(zone)];
    _zoneOn[static_cast<size_t>(zone)] = on;
    if (!on) {
        if (id) z->removeEventListener(id);
        id = 0;
        return;
    }
    // Already listening: a second listener would count each tap twice.
    if (id) return;
    id = z->addEventListener(
        engine::display::TouchEvent::TOUCH,
        [this, zone, target = z.get()](engine::core::Event& e) {
            auto* te = dynamic_cast<engine::display::TouchEvent*>(&e);
            // Only the start of a touch counts, so holding or dragging is a single tap.
            if (!te || !te->getTouch(target, engine::display::TouchPhase::Began)) return;
            if (zone == 0)
                tapHead();
            else if (zone == 1)
                tapBody();
            else
                tapLeg();
        },
        this);
}

void CharAni::endSceneZones() {
    // The default scene uses all three zones and the cooking scene only the head; the other scenes
    // switch none on.
    if (_scene == SCENE_DEFAULT && _zoneOn[1]) {
        for (int z = 0; z < 3; ++z) setZone(z, false);
    } else if (_scene == SCENE_COOK && _zoneOn[0]) {
        setZone(0, false);
    }
}

void CharAni::initSceneAni(int scene) {
    // Has to run before _scene changes, because it decides by the old scene which zones to switch
    // off.
    endSceneZones();
    _scene = scene;
    switch (scene) {
        case SCENE_DEFAULT:
            if (!_zoneOn[1])
                for (int z = 0; z < 3; ++z) setZone(z, true);
            ani("d1", true);
            break;
        case SCENE_SHOP:
            ani("d1", true);
            break;
        case SCENE_COOK:
            ani(engine::core::Random::game().chance(0.5) ? "cook_ready1" : "cook_ready2", true);
            if (!_zoneOn[0]) setZone(0, true);
            break;
        case SCENE_EAT:
            ani("eat_ready", true);
            break;
        default:
            break;
    }
}

void CharAni::hitSound() {
    auto& sound = SoundMgr::getInstance();
    const auto n = engine::core::Random::game().range(0, 9);
    const char* voices[] = {manager::SOUND_HIT_LUMI0, manager::SOUND_HIT_LUMI1,
                            manager::SOUND_HIT_LUMI2};
    // The voice is heard on some hits only, the hit sound on each.
    if (n < 3) sound.playSound(voices[n]);
    sound.playSound(manager::SOUND_HIT);
}

void CharAni::react(const std::string& reaction, bool blockedByCook) {
    // The same spot was tapped again before its reaction ended. The first tap sets the count to 0,
    // the second and third replay the reaction, and the fourth brings it to 3 and starts
    // act_head2.
    if (_curAni == reaction) {
        if (++_tapCnt >= 3)
            ani("act_head2");
        else
            ani(reaction);
        hitSound();
        return;
    }
    // No tap interrupts act_head2; it has to play out first.
    if (_curAni == "act_head2") return;
    // Only head taps pass true here, so a tap on the head does not cut short the reaction to a
    // cooking result.
    if (blockedByCook &&
        (_curAni == ANI_COOK_CLEAR1 || _curAni == ANI_COOK_CLEAR2 || _curAni == ANI_COOK_COMPLETE))
        return;
    ani(reaction);
    _tapCnt = 0;
    hitSound();
}

void CharAni::tapHead() {
    react("act_head1", true);
}
void CharAni::tapBody() {
    react("act_body1", false);
}
void CharAni::tapLeg() {
    react("act_leg1", false);
}

// ---- life ----

void CharAni::init(int scene, const std::string* friendCdata) {
    // A holder that showed the bare armature may have taken its display away.
    if (_display && _display->parent() != this) addChildAt(_display, 1);
    // Visibility doubles as the mark for being on the clock: init() adds the armature only when
    // hidden and destroy() removes it only when visible, so repeated calls stay balanced. Changing
    // visibility elsewhere would break the pairing.
    if (!visible()) {
        if (_armature) engine::anim::WorldClock::shared().add(_armature);
        setVisible(true);
    }
    _tapCnt = 0;
    if (friendCdata) {
        // Another player's text: anything malformed shows the default outfit.
        auto item = manager::DecoMgr::parseCharData(*friendCdata);
        const Worn list = item ? *item : manager::DecoMgr::defaultCharItem();
        changeAllFashion(&list);
    } else {
        changeAllFashion();
    }
    // Comes after dressing, because the face and hands it sets take their numbers from _worn.
    initSceneAni(scene);
}

// Stops touches and animation but frees nothing, so init() can bring the character back.
void CharAni::destroy() {
    endSceneZones();
    if (visible()) {
        if (_armature) engine::anim::WorldClock::shared().remove(_armature.get());
        setVisible(false);
    }
}

// ---- thumbnail ----

engine::media::Bitmap CharAni::captureArea(const engine::Rect& r) {
    const int w = static_cast<int>(std::lround(r.width)),
              h = static_cast<int>(std::lround(r.height));
    // This plain picture is the result when the character is not on a stage, the area is empty or
    // the pixels cannot be read.
    engine::media::Bitmap out(w, h, 0x009EBAFF);
    auto* top = root();
    if (!top || w <= 0 || h <= 0) return out;
    engine::display::RenderTexture tex(w, h);
    tex.clear(0xFFFFFFFF);
    engine::Matrix m;
    // Moves the corner of the area to the texture's origin: with r.x = 100, stage x 120 lands on
    // 20.
    m.tx = -r.x;
    m.ty = -r.y;
    tex.draw(*top, m);
    auto px = tex.readPixels();
    if (px.size() == static_cast<size_t>(w) * h * 4) {
        out = engine::media::Bitmap::fromRgba(w, h, px.data());
        // What the stage shows is opaque.
        for (size_t i = 3; i < px.size(); i += 4) out.data()[i] = 255;
    }
    return out;
}

// Sets up the photo on the live stage, reads it back and stores the result in _thumb. Backdrop and
// scale are restored afterwards, but the animation that was playing is not: the character ends in
// d1.
void CharAni::makeCapture() {
    _thumb.reset();
    _frame->setPosition(-43, -142);
    _frame->setVisible(true);
    // Only the armature shrinks; the backdrop keeps its size and sets the area of the shot.
    if (_display) _display->setScale(0.5f);
    ani("photo", true);
    // Measured in root coordinates, since captureArea() draws from the root.
    const engine::Rect area = _frame->getBounds(root());
    auto shot = captureArea(area);
    engine::media::Bitmap thumb(THUMB_W, THUMB_H, 0);
    // Leaves a margin of 6 pixels at the left and top. Without the frame picture below, this is
    // the finished thumbnail.
    thumb.copyFrom(shot, 6, 6);
    if (auto frame = Assets::getBitmap2("BitmapImg1")) {
        // The frame picture is drawn over the whole thumbnail, blended by its alpha.
        for (int y = 0; y < std::min(THUMB_H, frame->height()); ++y) {
            for (int x = 0; x < std::min(THUMB_W, frame->width()); ++x) {
                const uint32_t s = frame->getPixel(x, y);
                const uint32_t a = s & 0xFF;
                if (a == 0) continue;
                const uint32_t d = thumb.getPixel(x, y);
                // Blends one channel of the packed pixel, whose lowest byte is alpha. With a frame
                // value of 200 at alpha 128 over 100, the result is (200 * 128 + 100 * 127) / 255
                // = 150.
                auto mix = [&](int shift) {
                    const uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                    return ((sc * a + dc * (255 - a)) / 255) << shift;
                };
                const uint32_t da = d & 0xFF;
                // Over an opaque pixel the sum comes to 255 again; over an empty one it is the
                // frame's own alpha.
                const uint32_t oa = a + da * (255 - a) / 255;
                thumb.setPixel(x, y, mix(24) | mix(16) | mix(8) | oa);
            }
        }
    }
    _thumb = std::move(thumb);
    _frame->setVisible(false);
    if (_display) _display->setScale(1);
    ani("d1");
}

// Gives nothing until makeCapture() has run; the PNG is encoded anew on each call.
std::optional<std::vector<uint8_t>> CharAni::getCharThumbPng() const {
    if (!_thumb) return std::nullopt;
    return engine::media::PictureCodec::encodePng(*_thumb);
}

}  // namespace game::objects::ani
