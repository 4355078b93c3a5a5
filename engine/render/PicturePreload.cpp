#include "engine/render/PicturePreload.h"

#include <malloc.h>

#include <future>
#include <thread>
#include <utility>
#include <vector>

#include "engine/media/PictureCodec.h"
#include "engine/render/TextureAtlas.h"

namespace engine::render {

namespace {

struct Picture {
    bool ok = false;
    media::Bitmap bitmap;
};

// One future a picture, so a load waits only for its own picture; the worker decodes them in
// the order asked.
struct Work {
    std::vector<std::pair<std::string, std::future<Picture>>> pictures;
    std::jthread worker;  // ends first (members end in reverse order), before its futures
};

Work& work() {
    static Work w;
    return w;
}

}  // namespace

void PicturePreload::start(std::vector<std::string> atlasXmlPaths) {
    Work& w = work();
    if (!w.pictures.empty()) return;
    if (w.worker.joinable()) w.worker.join();
    std::vector<std::pair<std::string, std::promise<Picture>>> jobs;
    for (const auto& xml : atlasXmlPaths) {
        std::string picture = TextureAtlas::picturePathOf(xml);
        if (picture.empty()) continue;
        std::promise<Picture> promise;
        w.pictures.emplace_back(picture, promise.get_future());
        jobs.emplace_back(picture, std::move(promise));
    }
    if (jobs.empty()) return;
    w.worker = std::jthread([jobs = std::move(jobs)](std::stop_token stop) mutable {
        for (auto& [path, promise] : jobs) {
            Picture p;
            if (!stop.stop_requested()) {
                if (auto b = media::PictureCodec::decodeFile(path)) {
                    p.ok = true;
                    p.bitmap = std::move(*b);
                }
            }
            promise.set_value(std::move(p));
        }
    });
}

std::optional<media::Bitmap> PicturePreload::take(const std::string& picturePath) {
    Work& w = work();
    for (size_t i = 0; i < w.pictures.size(); ++i) {
        if (w.pictures[i].first != picturePath) continue;
        // Asked for before the worker is done with it: wait for this one.
        Picture p = w.pictures[i].second.get();
        w.pictures.erase(w.pictures.begin() + long(i));
        if (w.pictures.empty() && w.worker.joinable()) {
            w.worker.join();
            // The worker's decoding buffers came from a heap of its own, which keeps its pages
            // until trimmed.
            malloc_trim(0);
        }
        if (p.ok) return std::optional<media::Bitmap>(std::move(p.bitmap));
        break;
    }
    return std::nullopt;
}

bool PicturePreload::pending() {
    return !work().pictures.empty();
}

void PicturePreload::cancel() {
    Work& w = work();
    if (w.worker.joinable()) {
        w.worker.request_stop();
        w.worker.join();
    }
    w.pictures.clear();
}

}  // namespace engine::render
