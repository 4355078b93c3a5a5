#pragma once

#include <memory>
#include <string>

#include "engine/anim/Armature.h"
#include "engine/display/Sprite.h"

namespace game::cook {

// A hand guide of the cooking screen: an armature of the cooking skeleton set playing its
// looping "a1". Hidden when built; init() shows it and starts "a1" from the beginning;
// destroy() hides it and takes it off the animation clock; destroyAll() ends it for good.
// Takes no touches.
class GuideAni : public engine::display::Sprite {
  public:
    static constexpr const char* TOUCH = "touchGuide";
    static constexpr const char* DRAG = "dragGuide";
    static constexpr const char* PRESS = "pressGuide";

    explicit GuideAni(std::string type);
    ~GuideAni() override;

    void init();
    // Shows the guide and plays "a" + n from its start.
    void ani(int n = 1);
    void destroy();
    void destroyAll();
    void dispose() override;

    const std::string& type() const { return _type; }
    // The armature (built on first use; null after destroyAll or without skeleton data).
    engine::anim::Armature* armature();
    // On the animation clock (shown and moving).
    bool running() const;

  private:
    void build();

    std::string _type;
    engine::anim::ArmaturePtr _armature;
    bool _built = false;
    bool _ended = false;
};

}  // namespace game::cook
