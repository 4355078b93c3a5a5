#pragma once

#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Geom.h"

namespace engine::anim {

class Armature;
class Slot;

// A joint of an armature; its world matrix is relative to the armature's origin.
class Bone {
  public:
    const std::string& name() const { return _data->name; }
    Bone* parent() const { return _parent; }
    const TransformData& local() const { return _local; }
    const Matrix& worldMatrix() const { return _world; }
    const std::vector<Slot*>& slots() const { return _slots; }
    // The child armature shown by the first slot on this bone that shows one.
    Armature* childArmature() const;

    Bone(const BoneData* data, Bone* parent) : _data(data), _parent(parent) {}

  private:
    friend class Armature;
    const BoneData* _data;
    Bone* _parent;
    TransformData _local;
    Matrix _world;
    std::vector<Slot*> _slots;
};

// x, y, rotation (degrees, clockwise with y down) and scale as a matrix.
Matrix toMatrix(const TransformData& t);

}  // namespace engine::anim
