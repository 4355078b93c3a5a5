#pragma once

#include <map>
#include <string>

namespace game {

// Every embedded asset by name and the file the build made for it (relative to the asset
// folder). Atlas pictures and their descriptions name the two files of one generated atlas.
class AssetEmbeds_1x {
  public:
    enum class Kind { Font, Logo, Mask, AtlasPicture, AtlasXml, Skeleton, Particle, Bitmap };
    struct Entry {
        Kind kind;
        std::string file;   // e.g. "atlases/intro.png", "skeletons/char.xml"
        std::string frame;  // logos and masks: the frame of their atlas
    };
    static const std::map<std::string, Entry>& entries();
    static const Entry* find(const std::string& name);
    // The 48 particle configuration names, in table order.
    static const char* const PARTICLES[48];
};

}  // namespace game
