#pragma once

#include <optional>
#include <string>

namespace engine::device {

// The application descriptor (assets/app.json): the application's id and version text.
class AppDescriptor {
  public:
    static constexpr const char* FILE_NAME = "app.json";

    // nullopt when the file is missing or is not a descriptor.
    static std::optional<AppDescriptor> load(const std::string& path);
    static std::optional<AppDescriptor> parse(const std::string& text);
    // The built copy under the asset directory, else the source tree's.
    static std::string defaultPath();

    const std::string& id() const { return _id; }
    const std::string& versionText() const { return _version; }
    // The version read as one decimal number, as far as its text reads as one:
    // "1.0.0" -> 1.0, "1.25" -> 1.25; nullopt when it does not start with a number.
    std::optional<double> versionNumber() const { return toNumber(_version); }

    static std::optional<double> toNumber(const std::string& text);

  private:
    std::string _id;
    std::string _version;
};

}  // namespace engine::device
