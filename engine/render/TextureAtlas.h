#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine::render {

// Named sub-pictures of one picture, read from an XML description:
//   <TextureAtlas imagePath="name.png" bandHeight="1024">
//     <SubTexture name="f" x="0" y="0" width="10" height="10"
//                 frameX="-2" frameY="-3" frameWidth="14" frameHeight="16"/>
//   </TextureAtlas>
// frameX/frameY are the negative offset of the region inside the untrimmed picture. A picture
// taller than its bandHeight, none of whose frames crosses a band's edge, is kept in one
// texture per band (a 16 MB page as two of 8 MB, each made in a frame of its own); each frame
// then refers to its band's texture.
class TextureAtlas {
  public:
    // Size of the stand-in for a frame no atlas has.
    static constexpr float MISSING_FRAME_SIZE = 32;

    // The picture file an atlas description names (beside it); empty when it cannot be read.
    // Reads only files, so any thread may ask.
    static std::string picturePathOf(const std::string& xmlPath);
    // The XML file and the picture it names (relative to the XML's folder). A renderer that
    // wants no pixels gets a texture of the right size without the picture being decoded.
    // Null on a missing or bad file, with the reason in `error`.
    static std::shared_ptr<TextureAtlas> load(Renderer& renderer, const std::string& xmlPath,
                                              std::string* error = nullptr);
    // An XML text over a texture made elsewhere.
    static std::shared_ptr<TextureAtlas> fromXml(const std::string& xml, TexturePtr texture,
                                                 const std::string& name = "",
                                                 std::string* error = nullptr);
    // A description read once, before the textures its frames are drawn from are made.
    struct Description {
        std::string imagePath;
        std::map<std::string, Frame> frames;  // regions in the whole picture's pixels
        float extentW = 0, extentH = 0;       // what the regions cover
        int bandHeight = 0;
        // Rows of each texture a picture of that height is kept in; 0 for one texture (no
        // bands, a picture no taller than one, or a frame crossing a band's edge).
        int bandRows(int pictureHeight) const;
    };
    static std::optional<Description> describe(const std::string& xml,
                                               std::string* error = nullptr);
    // The same read from a file (any thread may ask); nullopt when it cannot be read.
    static std::optional<Description> describeFile(const std::string& xmlPath);
    // The picture file a description read from `xmlPath` names; empty when it names none.
    static std::string picturePathOf(const std::string& xmlPath, const Description& description);
    // A description over the textures of its picture's bands made elsewhere, top first, each of
    // bandRows() rows (the last one the rest); null when a frame lies outside them.
    static std::shared_ptr<TextureAtlas> fromDescription(Description description,
                                                         std::vector<TexturePtr> bands,
                                                         const std::string& name = "",
                                                         std::string* error = nullptr);
    // The same from an XML text.
    static std::shared_ptr<TextureAtlas> fromXml(const std::string& xml,
                                                 std::vector<TexturePtr> bands,
                                                 const std::string& name = "",
                                                 std::string* error = nullptr);

    const std::string& name() const { return _name; }
    const std::string& imagePath() const { return _imagePath; }
    // The texture of the first (or only) band; null for an atlas without one.
    TexturePtr texture() const { return _textures.empty() ? nullptr : _textures.front(); }
    const std::vector<TexturePtr>& textures() const { return _textures; }

    bool has(const std::string& frame) const { return _frames.count(frame) > 0; }
    // A frame no atlas has comes back without texture (drawn as a magenta box) and is reported.
    Frame getFrame(const std::string& frame) const;
    // Every frame whose name starts with `prefix`, in name order; none at all is reported.
    std::vector<Frame> getFrames(const std::string& prefix) const;
    // All frame names in order.
    std::vector<std::string> names() const;
    std::size_t size() const { return _frames.size(); }

    // Missing frames: each name is recorded once ("atlas:frame", a prefix as "atlas:prefix*")
    // and every request is passed to the hook, so tests can fail on them.
    using MissingHook = std::function<void(const std::string& atlas, const std::string& frame)>;
    static MissingHook setMissingHook(MissingHook hook);
    static const std::vector<std::string>& missingFrames();
    static void clearMissingFrames();
    static void reportMissing(const std::string& atlas, const std::string& frame);
    // The stand-in frame, reported as missing.
    static Frame missingFrame(const std::string& atlas, const std::string& frame);

  private:
    TextureAtlas() = default;
    // Null when a frame lies outside the bands of `bandRows` rows (0: one texture).
    static std::shared_ptr<TextureAtlas> make(const std::string& name, const std::string& imagePath,
                                              std::map<std::string, Frame>&& frames,
                                              std::vector<TexturePtr> textures, int bandRows);

    std::string _name;
    std::string _imagePath;
    std::vector<TexturePtr> _textures;
    std::map<std::string, Frame> _frames;
};

}  // namespace engine::render
