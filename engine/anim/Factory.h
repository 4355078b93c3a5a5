#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"

namespace engine::anim {

// Holds skeleton data and the atlases its pictures come from, and builds armatures by name.
// Armatures keep what they use, so disposing a factory never breaks one already built.
class Factory {
  public:
    // Looks up a named picture in one atlas.
    using FrameLookup = std::function<std::optional<render::Frame>(const std::string&)>;

    bool parseSkeletonData(std::string_view xml, std::string* error = nullptr);
    void addSkeletonData(std::shared_ptr<const SkeletonData> data);
    // Atlases are searched in the order they were added.
    void addFrameSource(FrameLookup lookup);
    void addTextureAtlas(std::shared_ptr<render::TextureAtlas> atlas);

    bool hasArmature(const std::string& name) const;
    // Null when no skeleton data has that armature. A picture no atlas has becomes a
    // placeholder frame without texture (drawn as a magenta box) and is listed in missing().
    ArmaturePtr buildArmature(const std::string& name) const;
    std::optional<render::Frame> getFrame(const std::string& name) const;

    // Frees the skeleton data and the atlases.
    void dispose();
    bool empty() const { return _skeletons.empty() && _atlases.empty(); }

    // Picture and child armature names asked for but not found, each once. Missing pictures
    // are also reported to the atlases' missing-frame hook.
    const std::vector<std::string>& missing() const { return _missing; }

    // Child armatures nest at most this deep, an armature never inside itself, and one build
    // makes at most MAX_ARMATURES armatures, so no data can make a build run away.
    static constexpr int MAX_DEPTH = 8;
    static constexpr int MAX_ARMATURES = 4096;

  private:
    std::shared_ptr<const ArmatureData> findArmature(const std::string& name) const;
    ArmaturePtr build(const std::string& name, std::vector<const ArmatureData*>& chain,
                      int& budget) const;
    void noteMissing(const std::string& what) const;

    std::vector<std::shared_ptr<const SkeletonData>> _skeletons;
    std::vector<FrameLookup> _atlases;
    mutable std::vector<std::string> _missing;
};

}  // namespace engine::anim
