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
    // Invalid UTF-8 is replaced rather than thrown on.
    static std::string stringify(const nlohmann::json& j) {
        return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

}  // namespace engine::net
