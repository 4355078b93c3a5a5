/*
 * Turns asset names into atlases, textures, images and text, and caches what is costly to make. A
 * getter looks in the atlas cache, then in a live prefetch, and only then loads from disk through
 * AssetEmbeds_1x and path(). Atlases leave the cache by name or by screen group, while single
 * pictures leave once the cache is their last holder. The caches are static and have no lock, and
 * their contents belong to the current renderer, so changing it empties them.
 */
#include "game/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BuildPaths.h"
#include "engine/media/PictureCodec.h"
#include "engine/render/AtlasPrefetch.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PicturePreload.h"
#include "game/AssetEmbeds_1x.h"
#include "game/manager/Lang.h"

namespace game {

namespace {

// Not owned: whoever sets the renderer must keep it alive until another one, or null, is set.
engine::render::Renderer* g_renderer = nullptr;

engine::render::Renderer& renderer() {
    if (g_renderer) return *g_renderer;
    static engine::render::NullRenderer null;
    return null;
}

// The folder is settled on the first call, so a later change of the environment variable has no
// effect, while setAssetDir can still assign through the reference. A variable that is set but
// empty counts as unset.
std::string& dirRef() {
    static std::string dir = [] {
        const char* env = std::getenv("PELIO_ASSET_DIR");
        return std::string(env && *env ? env : PELIO_ASSET_DIR);
    }();
    return dir;
}

// Binary mode keeps the bytes as they are on disk, without line-end translation. An empty file
// gives an empty string; nullopt means that it could not be opened.
std::optional<std::string> readText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

void Assets::setRenderer(engine::render::Renderer* r) {
    // Setting the same renderer again keeps the caches. For a different one they are emptied
    // before the switch, because their textures were made by the old renderer.
    if (r != g_renderer) {
        _atlases.clear();
        _textures.clear();
        _bitmaps.clear();
    }
    g_renderer = r;
}

engine::render::Renderer& Assets::renderer() {
    return game::renderer();
}

void Assets::setAssetDir(std::string dir) {
    dirRef() = std::move(dir);
}
const std::string& Assets::assetDir() {
    return dirRef();
}

std::string Assets::path(const std::string& relative) {
    namespace fs = std::filesystem;
    fs::path built = fs::path(assetDir()) / relative;
    // With an error code, exists() reports a failure as false instead of throwing, so an
    // unreadable folder simply leads to the next candidate.
    std::error_code ec;
    if (fs::exists(built, ec)) return built.string();
    fs::path source = fs::path(PELIO_SOURCE_DIR) / "assets" / relative;
    if (fs::exists(source, ec)) return source.string();
    // When neither file exists the built path is returned all the same, so the failure shows up
    // where the file is opened.
    return built.string();
}

// An unknown name, an entry of another kind and a failed load all end in the same empty atlas; the
// error text is not passed on.
std::shared_ptr<engine::render::TextureAtlas> Assets::makeAtlas(const std::string& xmlName) {
    const auto* e = AssetEmbeds_1x::find(xmlName);
    std::string err;
    std::shared_ptr<engine::render::TextureAtlas> atlas;
    if (e && e->kind == AssetEmbeds_1x::Kind::AtlasXml)
        atlas = engine::render::TextureAtlas::load(renderer(), path(e->file), &err);
    // An atlas that was never drawn is empty: its frames show as missing, nothing crashes.
    if (!atlas) atlas = engine::render::TextureAtlas::fromXml("<TextureAtlas/>", nullptr, xmlName);
    return atlas;
}

// Names that are unknown or of another kind are skipped, so the result may be shorter than the
// input and positions need not match. Logos get ".xml" added because their entries hold only the
// stem.
std::vector<std::string> Assets::xmlPathsOf(const std::vector<std::string>& embeds) {
    using K = AssetEmbeds_1x::Kind;
    std::vector<std::string> paths;
    for (const auto& name : embeds) {
        const auto* e = AssetEmbeds_1x::find(name);
        if (e && e->kind == K::AtlasXml) paths.push_back(path(e->file));
        if (e && e->kind == K::Logo) paths.push_back(path(e->file + ".xml"));
    }
    return paths;
}

// Asks g_renderer directly instead of renderer(): the fallback would answer in place of a renderer
// not yet set, and pixelsWanted would never be consulted.
void Assets::preloadAtlases(const std::vector<std::string>& embeds, bool pixelsWanted) {
    // Size-only renderers never decode pictures at all.
    if (g_renderer ? !g_renderer->wantsPixels() : !pixelsWanted) return;
    engine::render::PicturePreload::start(xmlPathsOf(embeds));
}

uint64_t Assets::preloadAhead(const std::vector<std::string>& embeds) {
    if (!renderer().wantsPixels()) return 0;
    return engine::render::PicturePreload::begin(xmlPathsOf(embeds));
}

std::string Assets::atlasXmlPath(const std::string& xmlEmbed) {
    auto paths = xmlPathsOf({xmlEmbed});
    return paths.empty() ? std::string() : paths.front();
}

bool Assets::atlasReady(const std::string& xmlEmbed) {
    const std::string xml = atlasXmlPath(xmlEmbed);
    // An embed without a description file has nothing to wait for, so it counts as ready.
    return xml.empty() || engine::render::PicturePreload::atlasReady(xml);
}

// The first name of each pair has to be the cache name its getter uses, such as "Cut" in
// getAtlasCut. It serves for the resident check here and later as the key by which prefetched()
// finds the atlas.
std::vector<engine::render::AtlasPrefetch::Want> Assets::wantsOf(
    const std::vector<std::pair<std::string, std::string>>& atlases) {
    std::vector<engine::render::AtlasPrefetch::Want> wants;
    for (const auto& [name, embed] : atlases) {
        const auto* e = AssetEmbeds_1x::find(embed);
        if (!isResident(name) && e && e->kind == AssetEmbeds_1x::Kind::AtlasXml)
            wants.push_back({name, path(e->file)});
    }
    return wants;
}

std::shared_ptr<engine::render::AtlasPrefetch> Assets::prefetchAtlases(
    const std::vector<std::pair<std::string, std::string>>& atlases) {
    auto prefetch = std::make_shared<engine::render::AtlasPrefetch>(renderer(), wantsOf(atlases));
    // Only a weak reference is kept, so the prefetch ends when the caller drops the returned
    // pointer. A second call makes getters look in the newer prefetch only.
    _prefetch = prefetch;
    return prefetch;
}

void Assets::prefetchMore(engine::render::AtlasPrefetch& prefetch,
                          const std::vector<std::pair<std::string, std::string>>& atlases) {
    prefetch.add(wantsOf(atlases));
}

// Pictures are dropped by the path that xmlPathsOf also gives the preload, so both sides name the
// same atlas. Names with no description file are passed over.
void Assets::dropAhead(const std::vector<std::pair<std::string, std::string>>& atlases) {
    for (const auto& [name, embed] : atlases)
        if (!isResident(name))
            if (const std::string xml = atlasXmlPath(embed); !xml.empty())
                engine::render::PicturePreload::drop(xml);
}

std::shared_ptr<engine::render::TextureAtlas> Assets::prefetched(const std::string& name) {
    // The caller may hold a prefetch across a change of renderer, so its atlases are used only if
    // they were made for the current one.
    if (auto prefetch = _prefetch.lock(); prefetch && prefetch->madeFor(renderer()))
        return prefetch->get(name);
    return nullptr;
}

std::shared_ptr<engine::render::TextureAtlas> Assets::get(const std::string& name,
                                                          const std::string& xmlEmbed) {
    if (_askHook) _askHook(name);
    auto it = _atlases.find(name);
    if (it != _atlases.end()) return it->second;
    std::shared_ptr<engine::render::TextureAtlas> atlas = prefetched(name);
    if (!atlas) atlas = makeAtlas(xmlEmbed);
    _atlases[name] = atlas;
    return atlas;
}

// Nothing is cached here: each call loads the atlas again and returns a separate image. The
// placeholder is labelled "embeds" when the name is not a logo or mask, and "logo" when the atlas
// fails to load.
std::shared_ptr<engine::display::Image> Assets::create(const std::string& name) {
    const auto* e = AssetEmbeds_1x::find(name);
    if (!e || (e->kind != AssetEmbeds_1x::Kind::Logo && e->kind != AssetEmbeds_1x::Kind::Mask)) {
        return std::make_shared<engine::display::Image>(
            engine::render::TextureAtlas::missingFrame("embeds", name));
    }
    std::string err;
    auto atlas = engine::render::TextureAtlas::load(renderer(), path(e->file + ".xml"), &err);
    if (!atlas)
        return std::make_shared<engine::display::Image>(
            engine::render::TextureAtlas::missingFrame("logo", e->frame));
    return std::make_shared<engine::display::Image>(atlas->getFrame(e->frame));
}

std::optional<std::string> Assets::getXmlText(const std::string& name) {
    const auto* e = AssetEmbeds_1x::find(name);
    using K = AssetEmbeds_1x::Kind;
    // These kinds store a complete path to a text file. Logos and masks store only a stem, so they
    // are refused.
    if (!e || (e->kind != K::AtlasXml && e->kind != K::Skeleton && e->kind != K::Particle))
        return std::nullopt;
    return readText(path(e->file));
}

std::optional<engine::media::Bitmap> Assets::getBitmap2(const std::string& name) {
    const auto* e = AssetEmbeds_1x::find(name);
    if (!e ||
        (e->kind != AssetEmbeds_1x::Kind::Bitmap && e->kind != AssetEmbeds_1x::Kind::AtlasPicture))
        return std::nullopt;
    return engine::media::PictureCodec::decodeFile(path(e->file));
}

engine::render::TexturePtr Assets::getTexture(const std::string& name) {
    auto it = _textures.find(name);
    if (it != _textures.end()) return it->second;
    auto bitmap = getBitmap2(name);
    // A failure is not cached, so the next call tries to read the file again.
    if (!bitmap) return nullptr;
    // The picture is decoded even for a renderer that wants no pixels, because the texture still
    // needs its width and height.
    auto tex = renderer().createTexture(bitmap->width(), bitmap->height(),
                                        renderer().wantsPixels() ? bitmap->data() : nullptr);
    _textures[name] = tex;
    return tex;
}

// Unlike getTexture, this caches the placeholder too, so a missing picture keeps returning the
// same image until it is released. As the image is shared, callers asking for one name all change
// the same object.
std::shared_ptr<engine::display::Image> Assets::getBitmap(const std::string& name) {
    auto it = _bitmaps.find(name);
    if (it != _bitmaps.end()) return it->second;
    auto tex = getTexture(name);
    auto img = tex ? std::make_shared<engine::display::Image>(tex)
                   : std::make_shared<engine::display::Image>(
                         engine::render::TextureAtlas::missingFrame("embeds", name));
    _bitmaps[name] = img;
    return img;
}

// In these getters the first string is the cache key and the second the embed name. The key must
// match what takeTextureAtlases drops, or freeing the group would leave the atlas resident.
std::shared_ptr<engine::render::TextureAtlas> Assets::getIntro() {
    return get("Intro", "AtlasTextureIntroXml");
}
std::shared_ptr<engine::render::TextureAtlas> Assets::getStreet() {
    return get("Street", "AtlasTextureStreetXml");
}
std::shared_ptr<engine::render::TextureAtlas> Assets::getAtlas() {
    return get("Game", "AtlasTextureGameXml");
}
std::shared_ptr<engine::render::TextureAtlas> Assets::getBoard() {
    return get("Board", "AtlasTextureBoardXml");
}
std::shared_ptr<engine::render::TextureAtlas> Assets::getContest() {
    return get("Contest", "AtlasTextureContestXml");
}
std::shared_ptr<engine::render::TextureAtlas> Assets::getLumi() {
    return get("Lumi", "AtlasTextureLumiXml");
}
std::shared_ptr<engine::render::TextureAtlas> Assets::getLumi2() {
    return get("Lumi2", "AtlasTextureLumiXml2");
}
std::shared_ptr<engine::render::TextureAtlas> Assets::getPopup() {
    return get("Popup", "AtlasTexturePopupXml");
}
std::shared_ptr<engine::render::TextureAtlas> Assets::getQuest() {
    return get("Quest", "AtlasTextureQuestXml");
}
std::shared_ptr<engine::render::TextureAtlas> Assets::getHouse() {
    return get("House", "AtlasTextureHouseXml");
}
std::shared_ptr<engine::render::TextureAtlas> Assets::getAtlasPng() {
    return get("Png", "AtlasTexturePngXml");
}
std::shared_ptr<engine::render::TextureAtlas> Assets::getAtlasTable() {
    return get("Table", "AtlasTextureTableXml");
}
std::shared_ptr<engine::render::TextureAtlas> Assets::getAtlasToolR() {
    return get("ToolR", "AtlasTextureToolRXml");
}
std::shared_ptr<engine::render::TextureAtlas> Assets::getAtlasToolS() {
    return get("ToolS", "AtlasTextureToolSXml");
}
std::shared_ptr<engine::render::TextureAtlas> Assets::getAtlasCookUI() {
    return get("CookUI", "AtlasTextureCookUIXml");
}
std::shared_ptr<engine::render::TextureAtlas> Assets::getAtlasCut() {
    return get("Cut", "AtlasTextureCutXml");
}
std::shared_ptr<engine::render::TextureAtlas> Assets::getAtlasDeco() {
    return get("Deco", "AtlasTextureDecoXml");
}

std::shared_ptr<engine::render::TextureAtlas> Assets::getAtlasCook(int n) {
    // Numbers outside the table fall back to the first atlas: 7 asks for "Cook7", while 13 and -1
    // both ask for "Cook0".
    if (n < 0 || n > 12) n = 0;
    return get("Cook" + std::to_string(n), "AtlasTextureCookXml" + std::to_string(n));
}

std::shared_ptr<engine::render::TextureAtlas> Assets::getAtlasDecoFood(int n) {
    // The same fallback with a smaller range: 11 is the last valid number, and 12 gives
    // "DecoFood0".
    if (n < 0 || n > 11) n = 0;
    return get("DecoFood" + std::to_string(n), "AtlasTextureDecoFoodXml" + std::to_string(n));
}

void Assets::removeTextureAtlas(const std::string& group) {
    // The returned vector is dropped at the end of this statement, before the pictures are
    // checked. An atlas held elsewhere lives on, but the next getter call makes another one.
    takeTextureAtlases(group);  // freed here, as they leave
    releaseUnusedPictures();
}

// Moves the group's atlases from the cache to the caller. An unknown group, or one with nothing
// resident, gives an empty vector. Single pictures are left alone, so a caller that wants those
// freed too calls releaseUnusedPictures itself.
std::vector<std::shared_ptr<engine::render::TextureAtlas>> Assets::takeTextureAtlases(
    const std::string& group) {
    std::vector<std::shared_ptr<engine::render::TextureAtlas>> taken;
    auto drop = [&taken](const std::string& name) {
        if (auto it = _atlases.find(name); it != _atlases.end()) {
            taken.push_back(std::move(it->second));
            _atlases.erase(it);
        }
    };
    auto dropPrefix = [&taken](const std::string& prefix) {
        for (auto it = _atlases.begin(); it != _atlases.end();) {
            // rfind with position 0 tests only the start of the key, so it means "begins with".
            // erase() returns the next entry, which is why the iterator is advanced only in the
            // other branch.
            if (it->first.rfind(prefix, 0) == 0) {
                taken.push_back(std::move(it->second));
                it = _atlases.erase(it);
            } else {
                ++it;
            }
        }
    };
    if (group == "intro")
        drop("Intro");
    else if (group == "street")
        drop("Street");
    else if (group == "board")
        drop("Board");
    else if (group == "lumi")
        drop("Lumi");
    else if (group == "lumi2")
        drop("Lumi2");
    else if (group == "cut")
        drop("Cut");
    else if (group == "deco") {
        drop("Deco");
        dropPrefix("DecoFood");
    } else if (group == "cook") {
        // "Cut" is also a group of its own, so it leaves with whichever of the two is freed first;
        // drop() ignores names that are not resident.
        for (const char* n : {"Table", "ToolR", "ToolS", "CookUI", "Cut"}) drop(n);
        dropPrefix("Cook");  // CookUI went above; every per-shop cooking atlas
    }
    return taken;
}

void Assets::releaseUnusedPictures() {
    // Single pictures are not tied to one group: freeing any group lets go of those that
    // nothing outside the cache holds any more (a picture still shown stays).
    for (auto it = _bitmaps.begin(); it != _bitmaps.end();) {
        // A count of 1 means that only the cache holds the image. The parent is checked as well,
        // so an image still placed in a display tree is kept whatever its count.
        if (it->second.use_count() == 1 && !it->second->parent())
            it = _bitmaps.erase(it);
        else
            ++it;
    }
    // Textures come after the images, so a reference that went with an erased image no longer
    // counts here and both can leave in one call.
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.use_count() == 1)
            it = _textures.erase(it);
        else
            ++it;
    }
}

bool Assets::isPictureResident(const std::string& name) {
    return _textures.count(name) > 0 || _bitmaps.count(name) > 0;
}

// The map sorts its keys as text, so "Cook10" comes before "Cook2".
std::vector<std::string> Assets::resident() {
    std::vector<std::string> out;
    for (const auto& [name, atlas] : _atlases) out.push_back(name);
    return out;
}

bool Assets::isResident(const std::string& atlas) {
    return _atlases.count(atlas) > 0;
}

// Also runs the picture check, which takeAtlas does not. A name that is not resident is ignored,
// but the check still happens.
void Assets::removeAtlas(const std::string& atlas) {
    _atlases.erase(atlas);
    releaseUnusedPictures();
}

std::shared_ptr<engine::render::TextureAtlas> Assets::takeAtlas(const std::string& atlas) {
    auto it = _atlases.find(atlas);
    if (it == _atlases.end()) return nullptr;
    // The pointer is moved out before the erase, which would otherwise give up the cache's share
    // and could free the atlas at once.
    auto taken = std::move(it->second);
    _atlases.erase(it);
    return taken;
}

void Assets::setContentScaleFactor(double factor) {
    _atlases.clear();
    _textures.clear();
    // Only two scales exist: 1.25 gives 1, while 1.5 and 3.0 both give 2.
    _scale = factor < 1.5 ? 1 : 2;
}

std::string Assets::langFrame(const std::string& prefix) {
    // Every language other than KO and JA takes the "0001" frame, so "play" becomes "play0002" for
    // JA and "play0001" for one not listed here.
    switch (manager::LangSetting::get()) {
        case manager::Lang::KO:
            return prefix + "0000";
        case manager::Lang::JA:
            return prefix + "0002";
        default:
            return prefix + "0001";
    }
}

Assets::AskHook Assets::setAskHook(AskHook hook) {
    // Returns the previous hook so that the caller can put it back afterwards; an empty hook turns
    // the reports off.
    return std::exchange(_askHook, std::move(hook));
}

void Assets::reset() {
    // Pictures decoded ahead and never asked for go too (the worker is stopped first).
    engine::render::PicturePreload::cancel();
    _atlases.clear();
    _textures.clear();
    _bitmaps.clear();
    // Only the link is cut: a prefetch its owner still holds lives on, but getters no longer look
    // in it. The renderer, the asset folder and the ask hook also outlast a reset.
    _prefetch.reset();
    _scale = 1;
}

}  // namespace game
