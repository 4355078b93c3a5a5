#pragma once

#include <string>

namespace engine::device {

// The game's own helper plug-in (Android): each call answers at once with a text.
class HelperPlugin {
  public:
    virtual ~HelperPlugin() = default;
    virtual std::string toastMsg(const std::string& text) = 0;
    virtual std::string mediaScan(const std::string& path) = 0;
    virtual std::string shareImage(const std::string& path, const std::string& title,
                                   const std::string& subject, const std::string& content) = 0;
};

}  // namespace engine::device
