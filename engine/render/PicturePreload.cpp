#include "engine/render/PicturePreload.h"

#include <future>
#include <thread>
#include <utility>

#include "engine/media/PictureCodec.h"
#include "engine/render/TextureAtlas.h"

namespace engine::render {

namespace {

using Decoded = std::vector<std::pair<std::string, std::optional<media::Bitmap>>>;

struct Work {
    std::future<Decoded> result;  // ends after the worker (members end in reverse order)
    std::jthread worker;
    Decoded pictures;  // taken over from the worker
};

Work& work() {
    static Work w;
    return w;
}

}  // namespace

void PicturePreload::start(std::vector<std::string> atlasXmlPaths) {
    Work& w = work();
    if (w.result.valid() || !w.pictures.empty()) return;
    std::promise<Decoded> promise;
    w.result = promise.get_future();
    w.worker = std::jthread([paths = std::move(atlasXmlPaths),
                             promise = std::move(promise)](std::stop_token stop) mutable {
        Decoded out;
        for (const auto& xml : paths) {
            if (stop.stop_requested()) break;
            std::string picture = TextureAtlas::picturePathOf(xml);
            if (picture.empty()) continue;
            out.emplace_back(picture, media::PictureCodec::decodeFile(picture));
        }
        promise.set_value(std::move(out));
    });
}

std::optional<media::Bitmap> PicturePreload::take(const std::string& picturePath) {
    Work& w = work();
    if (w.result.valid()) {
        // Asked for before the worker is done: wait for it.
        w.pictures = w.result.get();
        w.worker.join();
    }
    for (auto it = w.pictures.begin(); it != w.pictures.end(); ++it) {
        if (it->first != picturePath) continue;
        std::optional<media::Bitmap> picture = std::move(it->second);
        w.pictures.erase(it);
        return picture;
    }
    return std::nullopt;
}

bool PicturePreload::pending() {
    const Work& w = work();
    return w.result.valid() || !w.pictures.empty();
}

void PicturePreload::cancel() {
    Work& w = work();
    if (w.worker.joinable()) {
        w.worker.request_stop();
        w.worker.join();
    }
    w.result = {};
    w.pictures.clear();
}

}  // namespace engine::render
