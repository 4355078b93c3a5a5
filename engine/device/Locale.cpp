#include "engine/device/Locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine::device {

namespace {
std::optional<std::string> processEnv(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}
}  // namespace

Locale::Locale() : Locale(Env(processEnv)) {}

Locale::Locale(const Env& env) {
    std::string raw;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto v = env(var);
        if (v && !v->empty()) {
            raw = *v;
            break;
        }
    }
    set(raw);
}

void Locale::set(const std::string& raw) {
    std::string s = raw.substr(0, raw.find_first_of(".@"));
    if (s.empty() || s == "C" || s == "POSIX") s = "en";
    auto sep = s.find_first_of("_-");
    _language = s.substr(0, sep);
    _region = sep == std::string::npos ? "" : s.substr(sep + 1);
    std::transform(_language.begin(), _language.end(), _language.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    std::transform(_region.begin(), _region.end(), _region.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    _name = _region.empty() ? _language : _language + "_" + _region;
}

void Locale::overrideLanguage(const std::string& lang) {
    std::string region = _region;
    set(lang);
    if (_region.empty() && !region.empty()) {
        _region = region;
        _name = _language + "_" + _region;
    }
}

}  // namespace engine::device
