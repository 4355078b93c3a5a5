#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// Decoding of HTML form bodies: URL-encoded pairs and multipart parts. Both work on a body
// already within the body cap and never read past it.
class FormData {
  public:
    // '+' and %XX decoded; a broken escape is kept as it is.
    static std::string urlDecode(std::string_view text);
    static void urlDecode(std::string_view text, std::string& out);  // appended to out
    // Each name=value pair, decoded, until visit returns false.
    using PairVisit = std::function<bool(const std::string& name, const std::string& value)>;
    static void pairs(std::string_view body, const PairVisit& visit);
    // The value of the first pair of that name, decoded; nullopt when there is none.
    static std::optional<std::string> value(std::string_view body, std::string_view name);
    // The same, decoded into out (replacing what it held, its room kept); false when there is
    // none, out then left as it was.
    static bool valueInto(std::string_view body, std::string_view name, std::string& out);

    struct Part {
        std::string_view name;
        std::string_view filename;
        bool hasFilename = false;
        std::string_view data;
    };
    // The boundary of a multipart/form-data content type; empty when it is not one.
    static std::string boundary(std::string_view contentType);
    // Each part in order; false when the body is not a complete multipart body.
    static bool parts(std::string_view body, std::string_view boundary,
                      const std::function<void(const Part&)>& visit);
};

}  // namespace server
