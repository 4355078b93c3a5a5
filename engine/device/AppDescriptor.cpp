/*
 * Reads the application's version and id from a JSON file, chooses the path of that file, and
 * extracts leading numbers from text. load() passes the file's text to parse(), and both report
 * failure as an empty optional.
 */
#include "engine/device/AppDescriptor.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "BuildPaths.h"
#include "engine/device/AtomicFile.h"
#include "engine/net/Json.h"

namespace engine::device {

std::optional<AppDescriptor> AppDescriptor::load(const std::string& path) {
    auto text = AtomicFile::read(path);
    if (!text) return std::nullopt;
    return parse(*text);
}

std::optional<AppDescriptor> AppDescriptor::parse(const std::string& text) {
    auto j = engine::net::Json::parse(text);
    if (!j || !j->is_object()) return std::nullopt;
    auto v = j->find("version");
    // The version is required and must be a string; a missing or non-string id just leaves _id as
    // it was initialised.
    if (v == j->end() || !v->is_string()) return std::nullopt;
    AppDescriptor d;
    d._version = v->get<std::string>();
    if (auto id = j->find("id"); id != j->end() && id->is_string()) d._id = id->get<std::string>();
    return d;
}

// The environment variable wins over the paths set at build time. The last candidate is returned
// without an existence check, so the result may name no file.
std::string AppDescriptor::defaultPath() {
    namespace fs = std::filesystem;
    // Passing an error code keeps exists() from throwing on a path it cannot query; that candidate
    // is skipped.
    std::error_code ec;
    if (const char* dir = std::getenv("PELIO_ASSET_DIR"); dir && *dir) {
        fs::path p = fs::path(dir) / FILE_NAME;
        if (fs::exists(p, ec)) return p.string();
    }
#ifdef PELIO_ASSET_DIR
    if (fs::path p = fs::path(PELIO_ASSET_DIR) / FILE_NAME; fs::exists(p, ec)) return p.string();
#endif
#ifdef PELIO_SOURCE_DIR
    return (fs::path(PELIO_SOURCE_DIR) / "assets" / FILE_NAME).string();
#else
    return (fs::path("assets") / FILE_NAME).string();
#endif
}

// strtod receives just the characters matched here, so exponents are not read: "3.2.1" gives 3.2,
// "1e5" gives 1, and "v2" gives nothing.
std::optional<double> AppDescriptor::toNumber(const std::string& text) {
    // Longest leading decimal number: digits, at most one point, more digits.
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        std::size_t frac = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++frac;
        // A point counts with a digit on either side, so "5." and ".5" pass but "." alone does
        // not.
        if (frac > 0 || digits > 0) i = j, digits += frac;
    }
    if (digits == 0) return std::nullopt;
    return std::strtod(text.substr(start, i - start).c_str(), nullptr);
}

}  // namespace engine::device
