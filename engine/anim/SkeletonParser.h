#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"

namespace engine::anim {

// Reads skeleton XML (FORMAT.md). Malformed input yields null and a message, never a crash.
class SkeletonParser {
  public:
    static std::shared_ptr<SkeletonData> parse(std::string_view xml, std::string* error = nullptr);
};

}  // namespace engine::anim
