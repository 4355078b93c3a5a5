#include "engine/render/AtlasPrefetch.h"

#include <climits>
#include <filesystem>
#include <utility>

#include "engine/render/PicturePreload.h"
#include "engine/render/PictureRows.h"

namespace engine::render {

AtlasPrefetch::AtlasPrefetch(Renderer& renderer, std::vector<Want> atlases)
    : _renderer(renderer), _rendererLife(renderer.lifeToken()) {
    add(std::move(atlases));
}

void AtlasPrefetch::add(std::vector<Want> atlases) {
    // The preload reads the descriptions on its workers and queues each once.
    std::vector<std::string> queue;
    for (auto& want : atlases) {
        if (has(want.name)) continue;
        queue.push_back(want.xmlPath);
        _entries.push_back({std::move(want)});
    }
    if (queue.empty() || !_rendererLife.alive() || !_renderer.wantsPixels()) return;
    // Where the renderer reads a picture's rows as it sends them, only the descriptions are
    // read ahead: a picture decoded whole stood beside the storage made for it.
    if (streams())
        PicturePreload::describe(std::move(queue));
    else
        PicturePreload::start(std::move(queue));
}

bool AtlasPrefetch::begin(Entry& e, bool wait) {
    if (!wait && !PicturePreload::atlasReady(e.want.xmlPath)) return false;
    // Read by a worker once: the picture it names, the bands its textures are made in, then
    // the frames that refer to them.
    std::optional<TextureAtlas::Description> description =
        PicturePreload::takeDescription(e.want.xmlPath);
    if (!description) description = TextureAtlas::describeFile(e.want.xmlPath);
    const std::string path =
        description ? TextureAtlas::picturePathOf(e.want.xmlPath, *description) : std::string();
    if (!path.empty() && streams() && PicturePreload::takeUndecoded(e.want.xmlPath)) {
        e.description = std::move(description);
        // Its bands whatever its height: a picture no taller than one is sent as one.
        e.upload = std::make_unique<TextureUpload>(_renderer, std::make_unique<PngRows>(path),
                                                   e.description->bandRows(INT_MAX));
        return true;
    }
    std::optional<media::Bitmap> picture;
    if (!path.empty()) picture = PicturePreload::take(path);
    if (!picture) {
        // Not decoded ahead (or not decodable): loaded the usual way, which says why it fails.
        e.atlas = TextureAtlas::load(_renderer, e.want.xmlPath);
        e.failed = !e.atlas;
        return true;
    }
    e.description = std::move(description);
    const int bandRows = e.description->bandRows(picture->height());
    e.upload = std::make_unique<TextureUpload>(_renderer, std::move(*picture), bandRows);
    return true;
}

void AtlasPrefetch::complete(Entry& e) {
    std::vector<TexturePtr> textures = e.upload->textures();
    e.upload.reset();
    if (!textures.empty() && textures.front() && e.description)
        e.atlas =
            TextureAtlas::fromDescription(std::move(*e.description), std::move(textures),
                                          std::filesystem::path(e.want.xmlPath).stem().string());
    e.description.reset();
    e.failed = !e.atlas;
    // The decoded pictures are all let go of: their heaps' pages go back, between frames where
    // the renderer can (a trim holds each heap's lock for milliseconds, stalling a frame that
    // allocates).
    if (idle() && _renderer.wantsPixels() &&
        !_renderer.runBetweenFrames([] { PicturePreload::trimHere(); }))
        PicturePreload::trim();
}

void AtlasPrefetch::advance(std::size_t budget) {
    if (!_rendererLife.alive()) return;
    if (!_renderer.wantsPixels()) {
        for (auto& e : _entries) {
            if (e.finished()) continue;
            begin(e, true);
            return;
        }
        return;
    }
    // An upload goes on before another begins (on this thread or the renderer's own): its
    // picture is let go before the next is taken, so at most one waits to be sent.
    for (auto& e : _entries) {
        if (!e.upload) continue;
        if (e.upload->advance(budget)) complete(e);
        return;
    }
    // One begins a frame, made from the description a worker read.
    for (auto& e : _entries) {
        if (e.finished() || e.upload || !begin(e, false)) continue;
        if (e.upload && e.upload->advance(budget)) complete(e);
        return;
    }
}

std::shared_ptr<TextureAtlas> AtlasPrefetch::get(const std::string& name) {
    if (!_rendererLife.alive()) return nullptr;
    for (auto& e : _entries) {
        if (e.want.name != name) continue;
        if (!e.finished() && !e.upload) begin(e, true);
        if (e.upload) {
            e.upload->finish();
            complete(e);
        }
        return e.atlas;
    }
    return nullptr;
}

bool AtlasPrefetch::ready(const std::string& name) const {
    for (const auto& e : _entries)
        if (e.want.name == name) return e.atlas != nullptr;
    return false;
}

bool AtlasPrefetch::has(const std::string& name) const {
    for (const auto& e : _entries)
        if (e.want.name == name) return true;
    return false;
}

void AtlasPrefetch::drop(const std::string& name) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if (it->want.name != name) continue;
        if (!it->finished() && !it->upload) PicturePreload::drop(it->want.xmlPath);
        _entries.erase(it);
        return;
    }
}

bool AtlasPrefetch::idle() const {
    for (const auto& e : _entries)
        if (!e.finished()) return false;
    return true;
}

}  // namespace engine::render
