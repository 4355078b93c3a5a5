#pragma once

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Geom.h"
#include "engine/render/Texture.h"

namespace engine::anim {

class Armature;
class Bone;

// A drawing place of an armature: shows one of its display variants (a picture or a child
// armature) on its bone, or nothing. Slots draw in data order, bottom first.
class Slot {
  public:
    const std::string& name() const { return _data->name; }
    Bone* bone() const { return _bone; }

    int displayIndex() const { return _displayIndex; }
    int displayCount() const { return static_cast<int>(_displays.size()); }
    // -1 shows nothing; an index out of range is ignored.
    void setDisplayIndex(int index);
    // Switches to the variant of that name (its frame or armature name); false if none.
    bool setDisplayByName(const std::string& name);
    // Current variant, or null when nothing is shown.
    const DisplayData* displayData() const;

    // Current picture; null when the slot shows nothing or a child armature.
    const render::Frame* frame() const;
    // Replaces the picture of a variant (the current one for -1) until replaced again.
    void replacePicture(const render::Frame& frame, int index = -1);

    // Current child armature, or null.
    Armature* childArmature() const;
    Armature* childArmatureAt(int index) const;

    float alpha() const { return _alpha; }
    void setAlpha(float alpha);
    render::BlendMode blendMode() const { return _data->blend; }

    // Maps the current display's own space (picture pixels of its untrimmed size, or the
    // child armature's space) into the armature's space.
    const Matrix& worldMatrix() const { return _world; }

    Slot(const SlotData* data, Bone* bone);
    ~Slot();

  private:
    friend class Armature;
    friend class Factory;
    struct Display {
        const DisplayData* data = nullptr;
        render::Frame frame;
        std::shared_ptr<Armature> child;
    };
    void updateWorld();
    void resetTimelineCache() {
        _tlDisplay = INT_MIN;
        _tlAlphaSet = false;
    }

    void changed();

    const SlotData* _data;
    Bone* _bone;
    Armature* _armature = nullptr;
    std::vector<Display> _displays;
    int _displayIndex = -1;
    float _alpha = 1;
    Matrix _world;
    // Last values the animation wrote: a timeline overrides a value set by code only when its
    // own value changes.
    int _tlDisplay = INT_MIN;
    bool _tlAlphaSet = false;
    float _tlAlpha = 1;
};

}  // namespace engine::anim
