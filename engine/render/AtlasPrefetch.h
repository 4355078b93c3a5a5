#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureUpload.h"

namespace engine::render {

// Atlases made ahead of the frame that first asks for them: their pictures decoded on the
// preload's workers, then sent to the GPU a budget of bytes a frame, so no frame waits for a
// decoder or pays for a whole upload. Where the renderer reads a picture's rows as it sends them
// on a thread of its own, only the descriptions are read ahead and the pictures go to it
// undecoded (one a screen had decoded already goes as it is). Each atlas is handed out only once
// complete (finished at once when asked for before) and kept while this lives, however often it is
// asked for. On a renderer that keeps no pixels, an atlas is loaded whole, one an advance. Owned by
// the screen that needs the atlases: dropping it drops what it made and what it had still to send.
class AtlasPrefetch {
  public:
    // What a frame sends at most: a few milliseconds on a software rasteriser.
    static constexpr std::size_t FRAME_BUDGET = 4u << 20;

    struct Want {
        std::string name;     // what get() is asked with ("Cut")
        std::string xmlPath;  // the atlas description; its picture lies beside it
    };
    // Queues the pictures of these atlases on the preload (those not queued yet).
    AtlasPrefetch(Renderer& renderer, std::vector<Want> atlases);
    AtlasPrefetch(const AtlasPrefetch&) = delete;
    AtlasPrefetch& operator=(const AtlasPrefetch&) = delete;

    // Asks for more atlases, after those asked for (a name already asked for is left as it is):
    // a screen whose later parts want atlases its first ones do not.
    void add(std::vector<Want> atlases);

    // One frame's share: makes the storage of one texture (of a band, for a tall atlas), or sends
    // at most `budget` bytes, of the atlas being sent, or begins the first (in the order given)
    // whose picture is decoded; never waits. Where the renderer loads in the background, the
    // atlas it has sent is made, and the next picture handed to it a frame later.
    void advance(std::size_t budget = FRAME_BUDGET);
    // The atlas of that name, finished now if need be (waiting for its picture); null for a name
    // not asked for, an atlas that cannot be read, or once the renderer is gone.
    std::shared_ptr<TextureAtlas> get(const std::string& name);
    // Whether that atlas is complete.
    bool ready(const std::string& name) const;
    // Whether that atlas was asked for.
    bool has(const std::string& name) const;
    // Lets that atlas go: what was made of it, what was still to send, and its picture if still
    // decoding ahead (a getter asked later loads it anew).
    void drop(const std::string& name);
    // Whether every atlas is complete (or failed).
    bool idle() const;
    // Whether its atlases are for that renderer (alive): another one set since draws nothing
    // of them.
    bool madeFor(const Renderer& renderer) const {
        return _rendererLife.alive() && &renderer == &_renderer;
    }

  private:
    struct Entry {
        Want want;
        std::unique_ptr<TextureUpload> upload;
        std::optional<TextureAtlas::Description> description;  // read when the upload begins
        std::shared_ptr<TextureAtlas> atlas;
        bool failed = false;
        bool finished() const { return atlas || failed; }
    };
    // Takes the entry's picture from the preload (waiting when `wait`); false when it is not
    // decoded yet and may not wait.
    bool begin(Entry& e, bool wait);
    // Whether pictures go to the renderer read a few rows at a time rather than decoded whole.
    bool streams() const {
        return _rendererLife.alive() && _renderer.wantsPixels() && _renderer.streamsInBackground();
    }
    void complete(Entry& e);

    Renderer& _renderer;
    core::LifeToken _rendererLife;
    std::vector<Entry> _entries;
};

}  // namespace engine::render
