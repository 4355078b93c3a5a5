#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine::device {

// The device's default locale, from the environment (LC_ALL, then LC_MESSAGES, then LANG),
// or the language given with --lang.
class Locale {
  public:
    using Env = std::function<std::optional<std::string>(const char*)>;

    Locale();  // the process environment
    explicit Locale(const Env& env);

    // The language replaces the environment's; the region stays the environment's.
    void overrideLanguage(const std::string& lang);

    // Locale name, e.g. "ko_KR" (encoding and modifier dropped); "en" for C or POSIX.
    const std::string& name() const { return _name; }
    const std::string& language() const { return _language; }  // "ko"
    const std::string& region() const { return _region; }      // "KR", or empty

  private:
    void set(const std::string& raw);
    std::string _name, _language, _region;
};

}  // namespace engine::device
