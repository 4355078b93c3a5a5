/*
 * Reads an atlas's XML into a description of named regions, makes or accepts the textures its
 * picture lives in, and hands out frames that point into them. A description keeps regions in
 * whole-picture pixels; make() is where each frame gets its texture and has its region moved into
 * that texture's band. load() goes the whole way from file to atlas, while describe() and
 * fromDescription() split the work so that the textures can be made in between. Lookups that find
 * nothing go through reportMissing(), which feeds one list and one hook shared by all atlases.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <pugixml.hpp>

#include "engine/media/PictureCodec.h"
#include "engine/render/PicturePreload.h"
#include "engine/render/TextureUpload.h"

namespace engine::render {

namespace {

namespace fs = std::filesystem;

TextureAtlas::MissingHook& hook() {
    // Built on first use, so a call made during another file's static initialization still finds
    // it constructed.
    static TextureAtlas::MissingHook h;
    return h;
}

std::vector<std::string>& missingList() {
    static std::vector<std::string> list;
    return list;
}

void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// At most `limit` bytes from the start, read in one go (byte-wise reading costs a frame for a
// large picture).
bool readFile(const fs::path& path, std::vector<uint8_t>& out,
              std::streamoff limit = std::numeric_limits<std::streamoff>::max()) {
    // Opened at the end so that tellg() gives the size before anything is read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0);
    out.resize(size_t(std::min(size, limit)));
    in.read(reinterpret_cast<char*>(out.data()), std::streamsize(out.size()));
    out.resize(size_t(in.gcount()));
    // A file shorter than its size promised sets eof and fail but not bad: that counts as success,
    // with only the bytes really read kept.
    return !in.bad();
}

// Enough of a picture's start for its header to tell its size.
constexpr std::streamoff HEADER_BYTES = 64 * 1024;

// A finite, non-negative attribute (default when absent); false when malformed.
bool number(const pugi::xml_node& node, const char* attr, float& out, bool allowNegative = false) {
    pugi::xml_attribute a = node.attribute(attr);
    // `out` is left alone, so whatever the caller put there serves as the default.
    if (!a) return true;
    std::string text = a.value();
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // strtof stops at the first character it cannot use, so "12px" leaves `end` on the p and is
    // refused; "inf" and "nan" parse in full and are caught by isfinite.
    if (text.empty() || *end != '\0' || !std::isfinite(v) || (!allowNegative && v < 0))
        return false;
    out = v;
    return true;
}

using Parsed = TextureAtlas::Description;

// The band of `bandRows` rows a region lies in; -1 when it crosses a band's edge.
int bandOf(const Rect& region, int bandRows) {
    // `bandRows` divides, so it must be above 0. With bands of 1024 rows, y 1000 and height 24 end
    // in row 1023 and give band 0; height 25 ends in row 1024, which is band 1, so the answer is
    // -1. The max() keeps a region without height in the band of its top row.
    const int top = static_cast<int>(std::floor(region.y));
    const int last = std::max(top, static_cast<int>(std::ceil(region.bottom())) - 1);
    return top / bandRows == last / bandRows ? top / bandRows : -1;
}

// Fills `out` as it goes, so after a failure it can hold the frames read before the bad one; the
// callers drop it then.
bool parse(const std::string& xml, Parsed& out, std::string* error) {
    pugi::xml_document doc;
    pugi::xml_parse_result ok = doc.load_buffer(xml.data(), xml.size());
    if (!ok) {
        setError(error, std::string("bad atlas XML: ") + ok.description());
        return false;
    }
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) {
        setError(error, "atlas XML without TextureAtlas");
        return false;
    }
    // An absent attribute reads as an empty string, so a description without a picture still
    // parses; load() is the one that refuses it.
    out.imagePath = root.attribute("imagePath").value();
    float band = 0;
    // Whole rows only, with a ceiling that keeps the cast to int in range. 0, the default, means
    // no bands.
    if (!number(root, "bandHeight", band) || band != std::floor(band) || band > 65536) {
        setError(error, "bad bandHeight");
        return false;
    }
    out.bandHeight = static_cast<int>(band);
    for (pugi::xml_node sub : root.children("SubTexture")) {
        Frame f;
        f.name = sub.attribute("name").value();
        float frameX = 0, frameY = 0;
        // number() accepts an absent attribute, so the name, width and height a frame cannot do
        // without are asked for separately. Only frameX and frameY may be negative.
        bool good =
            !f.name.empty() && sub.attribute("width") && sub.attribute("height") &&
            number(sub, "x", f.region.x) && number(sub, "y", f.region.y) &&
            number(sub, "width", f.region.width) && number(sub, "height", f.region.height) &&
            number(sub, "frameX", frameX, true) && number(sub, "frameY", frameY, true) &&
            number(sub, "frameWidth", f.frameWidth) && number(sub, "frameHeight", f.frameHeight);
        if (!good) {
            setError(error, "bad SubTexture \"" + f.name + "\"");
            return false;
        }
        // The XML gives the offset negated: a frameX of -2 means the region starts 2 pixels into
        // the untrimmed picture, so offsetX is 2.
        f.offsetX = -frameX;
        f.offsetY = -frameY;
        // load() falls back on this extent for the texture's size when it needs no pixels and the
        // picture's header gives none.
        out.extentW = std::max(out.extentW, f.region.right());
        out.extentH = std::max(out.extentH, f.region.bottom());
        out.frames.emplace(f.name, f);  // the first of a repeated name wins
    }
    return true;
}

}  // namespace

std::string TextureAtlas::picturePathOf(const std::string& xmlPath) {
    const auto description = describeFile(xmlPath);
    return description ? picturePathOf(xmlPath, *description) : std::string();
}

std::string TextureAtlas::picturePathOf(const std::string& xmlPath,
                                        const Description& description) {
    if (description.imagePath.empty()) return {};
    // An absolute imagePath replaces the XML's folder here instead of being added to it.
    return (fs::path(xmlPath).parent_path() / description.imagePath).string();
}

std::optional<TextureAtlas::Description> TextureAtlas::describeFile(const std::string& xmlPath) {
    std::vector<uint8_t> bytes;
    Parsed parsed;
    if (!readFile(xmlPath, bytes) ||
        !parse(std::string(bytes.begin(), bytes.end()), parsed, nullptr))
        return std::nullopt;
    return parsed;
}

std::shared_ptr<TextureAtlas> TextureAtlas::load(Renderer& renderer, const std::string& xmlPath,
                                                 std::string* error) {
    std::vector<uint8_t> bytes;
    if (!readFile(xmlPath, bytes)) {
        setError(error, "cannot read atlas " + xmlPath);
        return nullptr;
    }
    Parsed parsed;
    std::string why;
    if (!parse(std::string(bytes.begin(), bytes.end()), parsed, &why)) {
        setError(error, xmlPath + ": " + why);
        return nullptr;
    }
    if (parsed.imagePath.empty()) {
        setError(error, xmlPath + ": no imagePath");
        return nullptr;
    }
    fs::path image = fs::path(xmlPath).parent_path() / parsed.imagePath;
    const std::string name = fs::path(xmlPath).stem().string();
    // Moves the frames out of `parsed`, so it can run once per load; each use is a return. The
    // rows have to be worked out before that, because bandRows() looks at the frames. The same
    // number goes to atOnce() and make(), which keeps the cut of the textures and the frames'
    // bands in step.
    auto made = [&](int w, int h, const uint8_t* rgba) {
        const int rows = parsed.bandRows(h);
        return make(name, parsed.imagePath, std::move(parsed.frames),
                    TextureUpload::atOnce(renderer, w, h, rgba, rows), rows);
    };
    // Decoded ahead of time by the start-up's worker, when it was asked to.
    if (renderer.wantsPixels()) {
        // Nothing ready for this path is no error: the picture is then read and decoded below.
        if (auto picture = PicturePreload::take(image.string()))
            return made(picture->width(), picture->height(), picture->data());
    }
    std::vector<uint8_t> png;
    // Only sizes are kept without pixels: the header is all that is needed.
    bool havePng =
        renderer.wantsPixels() ? readFile(image, png) : readFile(image, png, HEADER_BYTES);
    if (renderer.wantsPixels()) {
        if (!havePng) {
            setError(error, "cannot read atlas picture " + image.string());
            return nullptr;
        }
        auto bitmap = media::PictureCodec::decode(png, &why);
        if (!bitmap) {
            setError(error, image.string() + ": " + why);
            return nullptr;
        }
        return made(bitmap->width(), bitmap->height(), bitmap->data());
    }
    // Sizes only: the header when the picture is there, else what the regions cover.
    int w = static_cast<int>(std::ceil(parsed.extentW));
    // Rounded up, so that a region ending at a fraction of a pixel is still covered.
    int h = static_cast<int>(std::ceil(parsed.extentH));
    if (havePng) {
        // When the header cannot be made out, the size taken from the regions stands.
        if (auto info = media::PictureCodec::probe(png.data(), png.size())) {
            w = info->width;
            h = info->height;
        }
    }
    // A description without frames covers 0 x 0, and the texture still gets at least one pixel
    // each way.
    return made(std::max(1, w), std::max(1, h), nullptr);
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromXml(const std::string& xml, TexturePtr texture,
                                                    const std::string& name, std::string* error) {
    // A list of one is treated as unbanded, whatever bandHeight the XML gives, so the regions stay
    // in whole-picture pixels.
    return fromXml(xml, std::vector<TexturePtr>{std::move(texture)}, name, error);
}

int TextureAtlas::Description::bandRows(int pictureHeight) const {
    // With a bandHeight of 1024, a picture of 1500 rows is cut into 1024 and 476, while one of
    // exactly 1024 stays whole.
    if (bandHeight <= 0 || pictureHeight <= bandHeight) return 0;
    // A single frame across an edge gives up the bands for the whole picture, since a frame can
    // refer to one texture only.
    for (const auto& [name, frame] : frames)
        if (bandOf(frame.region, bandHeight) < 0) return 0;
    return bandHeight;
}

std::optional<TextureAtlas::Description> TextureAtlas::describe(const std::string& xml,
                                                                std::string* error) {
    Description d;
    if (!parse(xml, d, error)) return std::nullopt;
    return d;
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromDescription(Description description,
                                                            std::vector<TexturePtr> bands,
                                                            const std::string& name,
                                                            std::string* error) {
    // The first texture's height is taken as the band height, because only the last band may be
    // shorter. With one texture or none this stays 0 and no region is moved.
    int rows = 0;
    if (bands.size() > 1) {
        rows = bands.front() ? bands.front()->height() : 0;
        if (rows <= 0) {
            setError(error, "bands without texture");
            return nullptr;
        }
    }
    auto atlas =
        make(name, description.imagePath, std::move(description.frames), std::move(bands), rows);
    // make() returns null for this one reason, so the message can name it.
    if (!atlas) setError(error, "a frame lies outside the bands");
    return atlas;
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromXml(const std::string& xml,
                                                    std::vector<TexturePtr> bands,
                                                    const std::string& name, std::string* error) {
    auto description = describe(xml, error);
    if (!description) return nullptr;
    return fromDescription(std::move(*description), std::move(bands), name, error);
}

std::shared_ptr<TextureAtlas> TextureAtlas::make(const std::string& name,
                                                 const std::string& imagePath,
                                                 std::map<std::string, Frame>&& frames,
                                                 std::vector<TexturePtr> textures, int bandRows) {
    // The constructor is private, which keeps make_shared from being used here.
    std::shared_ptr<TextureAtlas> atlas(new TextureAtlas());
    atlas->_name = name;
    atlas->_imagePath = imagePath;
    atlas->_textures = std::move(textures);
    atlas->_frames = std::move(frames);
    for (auto& [key, frame] : atlas->_frames) {
        // The regions are already in the one texture's pixels. Without any texture the frames get
        // a null one and count as missing().
        if (bandRows <= 0) {
            frame.texture = atlas->texture();
            continue;
        }
        const int band = bandOf(frame.region, bandRows);
        // Returning here drops the half-built atlas, and the frames moved into it go with it.
        if (band < 0 || std::size_t(band) >= atlas->_textures.size()) return nullptr;
        // With bands of 1024 rows, a region at y 1100 lies in band 1 and moves to y 76 of that
        // band's texture.
        frame.region.y -= float(band * bandRows);
        frame.texture = atlas->_textures[std::size_t(band)];
    }
    return atlas;
}

Frame TextureAtlas::getFrame(const std::string& frame) const {
    auto it = _frames.find(frame);
    if (it == _frames.end()) return missingFrame(_name, frame);
    return it->second;
}

std::vector<Frame> TextureAtlas::getFrames(const std::string& prefix) const {
    std::vector<Frame> out;
    // The map is sorted, so names with the same prefix sit side by side, starting at the first one
    // not below the prefix. An empty prefix matches every frame.
    for (auto it = _frames.lower_bound(prefix);
         it != _frames.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
        out.push_back(it->second);
    }
    if (out.empty()) reportMissing(_name, prefix + "*");
    return out;
}

std::vector<std::string> TextureAtlas::names() const {
    std::vector<std::string> out;
    out.reserve(_frames.size());
    for (const auto& [key, frame] : _frames) out.push_back(key);
    return out;
}

TextureAtlas::MissingHook TextureAtlas::setMissingHook(MissingHook h) {
    // The hook set before goes back to the caller, who can put it back later.
    MissingHook old = std::move(hook());
    hook() = std::move(h);
    return old;
}

const std::vector<std::string>& TextureAtlas::missingFrames() {
    return missingList();
}

void TextureAtlas::clearMissingFrames() {
    missingList().clear();
}

void TextureAtlas::reportMissing(const std::string& atlas, const std::string& frame) {
    // Each name once: a scene that asks for a missing frame every frame must not grow this.
    std::string key = atlas + ":" + frame;
    auto& list = missingList();
    // A linear search, whose cost grows with the number of different names missed and not with the
    // number of requests.
    if (std::find(list.begin(), list.end(), key) == list.end()) list.push_back(std::move(key));
    if (hook()) hook()(atlas, frame);
}

Frame TextureAtlas::missingFrame(const std::string& atlas, const std::string& frame) {
    reportMissing(atlas, frame);
    // The texture stays null, which is what missing() tests, and the name asked for is kept for
    // whoever draws or logs the frame.
    Frame f;
    f.name = frame;
    f.region = {0, 0, MISSING_FRAME_SIZE, MISSING_FRAME_SIZE};
    return f;
}

}  // namespace engine::render
