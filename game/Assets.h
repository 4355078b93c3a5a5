#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Image.h"
#include "engine/media/Bitmap.h"
#include "engine/render/AtlasPrefetch.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"

namespace game {

// The registry of the game's atlases and data files. An atlas is made on the first call of
// its getter and kept until its screen group is freed (removeTextureAtlas).
class Assets {
  public:
    // The renderer atlases are made for; without one a size-only renderer is used.
    static void setRenderer(engine::render::Renderer* renderer);
    // The renderer in use (a size-only one when none was set).
    static engine::render::Renderer& renderer();
    // Folder of the built assets (default: $PELIO_ASSET_DIR, else the build's folder).
    static void setAssetDir(std::string dir);
    static const std::string& assetDir();
    // Full path of a file of the asset folder; data files not built fall back to the sources.
    static std::string path(const std::string& relative);

    // A new display object of the embedded picture `name` (the start logos).
    static std::shared_ptr<engine::display::Image> create(const std::string& name);
    // The text of an embedded XML file (skeleton data, particle configurations, sheets).
    static std::optional<std::string> getXmlText(const std::string& name);
    static std::optional<std::string> getXml(const std::string& name) { return getXmlText(name); }
    // The texture of an embedded picture, cached by name; null when it cannot be read.
    static engine::render::TexturePtr getTexture(const std::string& name);
    // One shared display object per picture name, kept while in use (see removeTextureAtlas).
    static std::shared_ptr<engine::display::Image> getBitmap(const std::string& name);
    // A new bitmap of the picture at every call; nothing when it cannot be read.
    static std::optional<engine::media::Bitmap> getBitmap2(const std::string& name);

    static std::shared_ptr<engine::render::TextureAtlas> getIntro();
    static std::shared_ptr<engine::render::TextureAtlas> getStreet();
    static std::shared_ptr<engine::render::TextureAtlas> getAtlas();
    static std::shared_ptr<engine::render::TextureAtlas> getBoard();
    // The contest's popups and photo card (cooking king, random vote); never freed.
    static std::shared_ptr<engine::render::TextureAtlas> getContest();
    static std::shared_ptr<engine::render::TextureAtlas> getLumi();
    static std::shared_ptr<engine::render::TextureAtlas> getLumi2();
    static std::shared_ptr<engine::render::TextureAtlas> getPopup();
    // The quest popup's own pictures, so the reward a dish opens never makes the whole popups'
    // page; never freed, like theirs.
    static std::shared_ptr<engine::render::TextureAtlas> getQuest();
    // The kitchen ranking's own pictures (title, rows, labels); never freed, like the popups'.
    static std::shared_ptr<engine::render::TextureAtlas> getHouse();
    static std::shared_ptr<engine::render::TextureAtlas> getAtlasPng();
    static std::shared_ptr<engine::render::TextureAtlas> getAtlasTable();
    static std::shared_ptr<engine::render::TextureAtlas> getAtlasToolR();
    static std::shared_ptr<engine::render::TextureAtlas> getAtlasToolS();
    static std::shared_ptr<engine::render::TextureAtlas> getAtlasCookUI();
    static std::shared_ptr<engine::render::TextureAtlas> getAtlasCut();
    static std::shared_ptr<engine::render::TextureAtlas> getAtlasCook(int n);
    static std::shared_ptr<engine::render::TextureAtlas> getAtlasDeco();
    static std::shared_ptr<engine::render::TextureAtlas> getAtlasDecoFood(int n);
    // Starts decoding these atlases' pictures (by their embed names: atlas descriptions or
    // logos) on a worker thread, so that loading them later only uploads them: the start-up,
    // for the logo and what the title shows. Before a renderer is set the caller says whether
    // pixels will be wanted; once one is, the renderer says.
    static void preloadAtlases(const std::vector<std::string>& embeds, bool pixelsWanted = true);
    // The atlases of these (atlas name, embed name) pairs ({"Cut", "AtlasTextureCutXml"}) made
    // ahead, a part each frame, by a prefetch the caller owns and advances (the cooking screen):
    // while it lives, a getter whose atlas is not resident takes it from there (finished at once
    // if need be) instead of loading it. Atlases already resident are left out.
    static std::shared_ptr<engine::render::AtlasPrefetch> prefetchAtlases(
        const std::vector<std::pair<std::string, std::string>>& atlases);
    // More atlases for a prefetch made by prefetchAtlases (those not resident): wanted by a later
    // part of its screen.
    static void prefetchMore(engine::render::AtlasPrefetch& prefetch,
                             const std::vector<std::pair<std::string, std::string>>& atlases);
    // Lets go of the pictures of these (atlas name, embed name) atlases decoded or queued ahead
    // and not resident: wanted later than the preload would keep them.
    static void dropAhead(const std::vector<std::pair<std::string, std::string>>& atlases);
    // The atlas of that name from the prefetch under way (finished now if need be), for a loader
    // that keeps its atlases itself; null when the prefetch has none of that name.
    static std::shared_ptr<engine::render::TextureAtlas> prefetched(const std::string& name);
    // The same as a batch of its own beside any running (a screen's pictures decoded while the
    // cover before it shows): its id for PicturePreload, 0 when nothing is decoded (no pixels
    // wanted).
    static uint64_t preloadAhead(const std::vector<std::string>& embeds);
    // Whether loading the atlas of this description now would not wait for a picture worker.
    static bool atlasReady(const std::string& xmlEmbed);
    // The description file of an atlas embed, as the picture worker names it (empty: none).
    static std::string atlasXmlPath(const std::string& xmlEmbed);
    // An atlas made from an embedded picture and description pair (e.g. "CharTextureT",
    // "CharTextureX"); not cached.
    static std::shared_ptr<engine::render::TextureAtlas> makeAtlas(const std::string& xmlName);

    // Frees the atlases of a screen group: "intro", "street", "board", "lumi", "lumi2", "deco",
    // "cut", "cook"; "game" and any other name free no atlas. Every call also lets go of the
    // cached single pictures and bitmaps that nothing else holds any more.
    static void removeTextureAtlas(const std::string& group);
    // The same group's atlases out of the cache but not freed: the caller lets them go when it
    // chooses (a large texture's free costs the driver milliseconds). Asked for again, an atlas
    // is made anew.
    static std::vector<std::shared_ptr<engine::render::TextureAtlas>> takeTextureAtlases(
        const std::string& group);
    // Lets go of the cached single pictures and bitmaps that nothing else holds any more.
    static void releaseUnusedPictures();
    // Names of the atlases made and not freed ("Intro", "Cook3", ...), in name order.
    static std::vector<std::string> resident();
    static bool isResident(const std::string& atlas);
    // Frees one atlas by its name ("Table"), as its group's removal would.
    static void removeAtlas(const std::string& atlas);
    // The same atlas out of the cache but not freed (null when not resident): the caller lets
    // it go when it chooses. Asked for again, it is made anew.
    static std::shared_ptr<engine::render::TextureAtlas> takeAtlas(const std::string& atlas);
    // A single picture or bitmap of that name is cached.
    static bool isPictureResident(const std::string& name);

    static int contentScaleFactor() { return _scale; }
    static void setContentScaleFactor(double factor);

    // A button frame with the language suffix: "0000" Korean, "0001" English, "0002" Japanese.
    static std::string langFrame(const std::string& prefix);

    // Forgets every atlas (tests).
    static void reset();
    // Told the name of every atlas a getter is asked for, resident or not (tests).
    using AskHook = std::function<void(const std::string& atlas)>;
    static AskHook setAskHook(AskHook hook);

  private:
    static std::vector<std::string> xmlPathsOf(const std::vector<std::string>& embeds);
    static std::vector<engine::render::AtlasPrefetch::Want> wantsOf(
        const std::vector<std::pair<std::string, std::string>>& atlases);
    static std::shared_ptr<engine::render::TextureAtlas> get(const std::string& atlas,
                                                             const std::string& xmlEmbed);
    static inline std::map<std::string, std::shared_ptr<engine::render::TextureAtlas>> _atlases;
    static inline std::map<std::string, engine::render::TexturePtr> _textures;
    static inline std::map<std::string, std::shared_ptr<engine::display::Image>> _bitmaps;
    static inline std::weak_ptr<engine::render::AtlasPrefetch> _prefetch;
    static inline AskHook _askHook;
    static inline int _scale = 1;
};

}  // namespace game
