/*
 * Keeps a slot's chosen display variant, picture and alpha, and derives from them the matrix that
 * places the display in the armature. Changing the variant or a picture recomputes that matrix and
 * then tells the armature; changing alpha only tells it. The matrix is a stored copy, so it must
 * be recomputed after the bone's own matrix changes.
 */
#include "engine/anim/Slot.h"

#include <algorithm>

#include "engine/anim/Armature.h"
#include "engine/anim/Bone.h"

namespace engine::anim {

Slot::Slot(const SlotData* data, Bone* bone)
    : _data(data), _bone(bone), _displayIndex(data->displayIndex), _alpha(data->alpha) {}

Slot::~Slot() = default;

void Slot::setDisplayIndex(int index) {
    // With three variants, -1 to 2 pass; 3 leaves the current display as it is.
    if (index < -1 || index >= displayCount()) return;
    _displayIndex = index;
    updateWorld();
    changed();
}

bool Slot::setDisplayByName(const std::string& name) {
    for (int i = 0; i < displayCount(); ++i) {
        if (_displays[i].data->name == name) {
            setDisplayIndex(i);
            return true;
        }
    }
    return false;
}

const DisplayData* Slot::displayData() const {
    return _displayIndex >= 0 ? _displays[_displayIndex].data : nullptr;
}

const render::Frame* Slot::frame() const {
    if (_displayIndex < 0) return nullptr;
    const Display& d = _displays[_displayIndex];
    return d.data->type == DisplayData::Type::Image ? &d.frame : nullptr;
}

void Slot::replacePicture(const render::Frame& frame, int index) {
    // A negative index means the current variant, which may itself be -1, hence the second check.
    if (index < 0) index = _displayIndex;
    if (index < 0 || index >= displayCount()) return;
    if (_displays[index].data->type != DisplayData::Type::Image) return;
    _displays[index].frame = frame;
    updateWorld();
    changed();
}

Armature* Slot::childArmature() const {
    return childArmatureAt(_displayIndex);
}

Armature* Slot::childArmatureAt(int index) const {
    if (index < 0 || index >= displayCount()) return nullptr;
    return _displays[index].child.get();
}

void Slot::setAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
    changed();
}

void Slot::changed() {
    if (_armature) _armature->slotChanged();
}

void Slot::updateWorld() {
    const DisplayData* d = displayData();
    if (!d) {
        _world = _bone->worldMatrix();
        return;
    }
    Matrix m = _bone->worldMatrix() * toMatrix(d->transform);
    if (d->type == DisplayData::Type::Image) {
        const render::Frame& f = _displays[_displayIndex].frame;
        // Without a pivot the picture is centred: at 100 by 60 the shift is (-50, -30), applied
        // before the display's transform and the bone's matrix.
        float px = d->hasPivot ? d->pivotX : f.width() / 2;
        float py = d->hasPivot ? d->pivotY : f.height() / 2;
        m = m * Matrix::translation(-px, -py);
    }
    _world = m;
}

}  // namespace engine::anim
