#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/media/Bitmap.h"
#include "game/objects/ani/CharRig.h"

namespace game::objects::ani {

// The heroine: one skeleton with interchangeable outfit parts, a face that follows the
// animation, touch reactions, an idle chain and a thumbnail of herself. One for the whole
// run (AniMgr::getCharAni); holders place her and take her off without disposing her.
class CharAni : public engine::display::Sprite {
  public:
    static constexpr int CATE_CHAR = 0, CATE_CLOTH = 1, CATE_CAP = 2, CATE_GLASS = 3, CATE_HAND = 4,
                         CATE_EAR = 5, CATE_BAND = 6;
    static constexpr int SCENE_DEFAULT = 0, SCENE_SHOP = 1, SCENE_COOK = 2, SCENE_EAT = 3;
    static constexpr const char* ANI_BUY_CLOTH = "buy_cloth";
    static constexpr const char* ANI_BUY_CAP = "buy_cap";
    static constexpr const char* ANI_BUY_TOOL = "buy_tool";
    static constexpr const char* ANI_COOK_CLEAR1 = "cook_clear1";
    static constexpr const char* ANI_COOK_CLEAR2 = "cook_clear2";
    static constexpr const char* ANI_COOK_COMPLETE = "cook_complete";
    static constexpr const char* ANI_EAT = "eat";
    static constexpr int THUMB_W = 98, THUMB_H = 95;
    using Worn = std::array<int, 7>;

    // The armature may be null (a rig without a display, in tests).
    CharAni(std::unique_ptr<CharRig> rig, engine::anim::ArmaturePtr armature);

    // Shows her (on the animation clock), dresses her from a friend's cdata text when given
    // (a malformed one gives the default outfit) or in her own outfit, and starts the scene.
    void init(int scene, const std::string* friendCdata = nullptr);
    void destroy();
    void changeAllFashion(const Worn* list = nullptr);
    void changeOneFashion(int cate, int frm);
    void ani(const std::string& name, bool applyFace = false);
    bool playAni(const std::string& name, bool applyFace = false);
    void initSceneAni(int scene);
    void makeCapture();
    const std::optional<engine::media::Bitmap>& getCharThumb() const { return _thumb; }
    std::optional<std::vector<uint8_t>> getCharThumbPng() const;
    const engine::anim::ArmaturePtr& getArmature() const { return _armature; }
    int idx = 0;

    // The armature's events (public so a rig without an armature can be driven).
    void onAnimChange(const std::string& name);
    void onFrameLabel(const std::string& label);
    void onComplete(const std::string& name);
    // A touch began on a zone.
    void tapHead();
    void tapBody();
    void tapLeg();

    const std::string& currentAni() const { return _curAni; }
    char leftLetter() const { return _left; }
    char rightLetter() const { return _right; }
    const Worn& worn() const { return _worn; }
    int scene() const { return _scene; }
    int tapCount() const { return _tapCnt; }
    bool hasZoneListeners(int zone) const { return _zoneOn[static_cast<size_t>(zone)]; }
    engine::display::DisplayObject* zone(int i) const {
        return _zones[static_cast<size_t>(i)].get();
    }

  private:
    void applyFace(const std::string& name);
    // One token of a frame label ("handLB", "legRA"...).
    void applyToken(std::string_view t);
    void setEyes(const std::string& name);
    void setMouth(const std::string& name);
    bool holdsTool() const;
    void setZone(int zone, bool on);
    void endSceneZones();
    void react(const std::string& reaction, bool blockedByCook);
    void hitSound();
    engine::media::Bitmap captureArea(const engine::Rect& stageRect);

    std::unique_ptr<CharRig> _rig;
    engine::anim::ArmaturePtr _armature;
    std::shared_ptr<engine::display::Quad> _frame;
    engine::display::DisplayObjectPtr _display;
    std::array<std::shared_ptr<engine::display::Quad>, 3> _zones;
    std::array<uint64_t, 3> _zoneListener{};
    std::array<bool, 3> _zoneOn{};
    std::string _curAni, _curEye, _curMouth;
    char _left = 'a', _right = 'a';
    int _scene = SCENE_DEFAULT;
    int _tapCnt = 0;
    Worn _worn{0, 0, -1, -1, -1, -1, -1};
    std::optional<engine::media::Bitmap> _thumb;
};

}  // namespace game::objects::ani
