#pragma once

#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace engine::anim {

class Armature;

// Draws an armature: one Image per picture slot and the display of each child armature,
// in slot order, placed by the slots' world matrices at every pose. Position, scale
// (negative mirrors), alpha and blend mode of this object apply to the whole armature.
//
// The armature owns its display (Armature::display()). Disposing the display disposes the
// armature (off the clock, no more events); disposing or destroying the armature empties
// the display, which may stay in a tree until its holder removes it.
class ArmatureDisplay : public display::Sprite {
  public:
    explicit ArmatureDisplay(Armature& armature);
    ~ArmatureDisplay() override;

    // Null once the armature is gone.
    Armature* armature() const { return _armature; }
    // Puts the children in line with the armature's current pose.
    void sync();
    void dispose() override;

  private:
    friend class Armature;
    void detach();

    Armature* _armature;
    std::vector<display::ImagePtr> _images;  // per slot, made on first use
    std::vector<display::DisplayObjectPtr> _order;
    std::vector<display::DisplayObjectPtr> _nextOrder;  // sync's scratch
    bool _disposing = false;
    bool _syncing = false;
};

}  // namespace engine::anim
