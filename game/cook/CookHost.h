#pragma once

#include <string>

namespace game::cook {

// What the cooking chrome, props and tools ask of the cooking controller. `CookObj`
// implements it; tests use a recording fake. Guide positions are whole stage units.
class CookHost {
  public:
    virtual ~CookHost() = default;

    // Looping cooking sounds: starts the class unless it is already the current one.
    virtual void playSound(const std::string& soundClass, int loops = 1) = 0;
    // Stops the current looping sound, or with `all` every sound started this step.
    virtual void stopSound(bool all = false) = 0;

    virtual int shopId() const = 0;
    virtual int mMat() const = 0;

    // SuccessAni::CLEAR_MAT, CLEAR_SCENE or CLEAR_FOOD.
    virtual void showClear(int kind) = 0;

    // The straight arrow, turned by `deg` degrees (0 points down).
    virtual void showDirGuide(int x, int y, double deg = 0) = 0;
    virtual void hideDirGuide() = 0;
};

}  // namespace game::cook
