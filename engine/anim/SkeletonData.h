#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::anim {

// Parsed skeleton data: plain values shared by every armature built from it. See FORMAT.md.

struct TransformData {
    float x = 0;
    float y = 0;
    float rotation = 0;  // degrees, clockwise on screen (y down)
    float scaleX = 1;
    float scaleY = 1;
};

enum class Ease { Linear, Step, QuadIn, QuadOut, QuadInOut, SineIn, SineOut, SineInOut };

struct BoneData {
    std::string name;
    int parent = -1;  // index into ArmatureData::bones, always lower than this bone's
    TransformData setup;
};

struct DisplayData {
    enum class Type { Image, Armature };
    Type type = Type::Image;
    std::string name;  // atlas frame name, or armature name
    TransformData transform;
    bool hasPivot = false;  // without a pivot an image is centred on its origin
    float pivotX = 0;
    float pivotY = 0;
    std::string play;  // child armature: animation started when built
};

struct SlotData {
    std::string name;
    int bone = 0;
    int displayIndex = 0;  // -1: nothing shown
    float alpha = 1;
    render::BlendMode blend = render::BlendMode::Auto;
    std::vector<DisplayData> displays;
};

struct BoneKey {
    float frame = 0;
    TransformData value;
    Ease ease = Ease::Linear;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<BoneKey> keys;  // sorted by frame
};

struct SlotKey {
    float frame = 0;
    bool hasDisplay = false;
    int displayIndex = 0;
    bool hasAlpha = false;
    float alpha = 1;
    Ease ease = Ease::Linear;
    std::string play;  // child armature of this slot starts this animation when the key is passed
};

struct SlotTimeline {
    int slot = 0;
    std::vector<SlotKey> keys;  // sorted by frame
};

struct LabelData {
    float frame = 0;
    std::string name;
};

struct AnimationData {
    std::string name;
    float duration = 0;  // frames
    int loop = 1;        // 0 = forever, otherwise the number of plays
    float timeScale = 1;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<LabelData> labels;  // sorted by frame
};

struct ArmatureData {
    std::string name;
    float frameRate = 24;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in drawing order, bottom first
    std::vector<AnimationData> animations;

    int boneIndex(const std::string& n) const;
    int slotIndex(const std::string& n) const;
    const AnimationData* animation(const std::string& n) const;
};

struct SkeletonData {
    std::string name;
    float frameRate = 24;
    std::vector<std::shared_ptr<const ArmatureData>> armatures;

    std::shared_ptr<const ArmatureData> armature(const std::string& n) const;
};

// Eased progress 0..1 of a key interval; Step holds the start value.
float applyEase(Ease ease, float t);

}  // namespace engine::anim
