#pragma once
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// Careful reading of request JSON: bounded size and nesting, typed field access that
// never throws.
class JsonInput {
  public:
    static constexpr int MAX_DEPTH = 32;

    // The members of a flat object whose names and texts are plain printable ASCII and whose
    // numbers are whole, as the game writes its requests: read where they lie in the text,
    // nothing built. Any such text is JSON, and a tree of it holds the same members.
    class Flat {
      public:
        static constexpr size_t MAX_MEMBERS = 16;
        // As getText() reads the member from a tree of the same text (the last of a repeated
        // name counts); the view points into the text.
        std::optional<std::string_view> text(std::string_view key, size_t maxBytes) const;

      private:
        friend class JsonInput;
        struct Member {
            std::string_view name;
            std::string_view value;  // a text without its quotes, or a number's digits
        };
        std::array<Member, MAX_MEMBERS> _members;
        size_t _count = 0;
    };
    // nullopt for any text outside that shape, which parse() then reads (or refuses).
    static std::optional<Flat> flat(std::string_view text);

    // Parses text of at most maxBytes whose nesting stays within MAX_DEPTH; nullopt otherwise.
    static std::optional<nlohmann::json> parse(std::string_view text, size_t maxBytes);
    // Nesting depth of JSON text, counting brackets outside strings; stops early past limit.
    static int depth(std::string_view text, int limit);

    // An integer field given as a JSON integer, an integral number or decimal text, within
    // [lo, hi]; nullopt when missing, malformed or out of range.
    static std::optional<int64_t> getInt(const nlohmann::json& obj, const char* key, int64_t lo,
                                         int64_t hi);
    // A text field (numbers are given as their decimal text) of at most maxBytes bytes of valid
    // UTF-8 without control characters; nullopt otherwise.
    static std::optional<std::string> getText(const nlohmann::json& obj, const char* key,
                                              size_t maxBytes);

    static bool validUtf8(std::string_view s);
    static size_t codePoints(std::string_view s);
    static bool hasControl(std::string_view s);
};

}  // namespace server
