#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine::net {

// JSON text in and out without exceptions: a reply that is not JSON reads as nullopt.
class Json {
  public:
    static std::optional<nlohmann::json> parse(std::string_view text) {
        auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        if (j.is_discarded()) return std::nullopt;
        return j;
    }
    // Nesting depth of JSON text, counting brackets outside strings; stops early past limit,
    // so a deep text is measured before anything is built from it.
    static int depth(std::string_view text, int limit) {
        int d = 0, maxD = 0;
        bool inString = false, escaped = false;
        for (char c : text) {
            if (inString) {
                if (escaped)
                    escaped = false;
                else if (c == '\\')
                    escaped = true;
                else if (c == '"')
                    inString = false;
                continue;
            }
            if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                if (++d > maxD) maxD = d;
                if (maxD > limit) return maxD;
            } else if (c == ']' || c == '}') {
                --d;
            }
        }
        return maxD;
    }
    // Invalid UTF-8 is replaced rather than thrown on.
    static std::string stringify(const nlohmann::json& j) {
        return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

}  // namespace engine::net
