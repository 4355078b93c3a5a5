#include "engine/render/PicturePreload.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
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
struct Entry {
    std::string xml;
    std::string picture;  // known once the batch's descriptions are read
    std::future<Picture> decoded;
};

struct Batch {
    uint64_t id = 0;
    std::vector<Entry> entries;
    // The picture of each entry, read by the worker before it decodes any.
    std::future<std::vector<std::string>> pictures;
    bool resolved = false;
    std::jthread worker;  // ends first (members end in reverse order), before its futures
};

struct Work {
    std::vector<std::unique_ptr<Batch>> batches;
    uint64_t next = 1;
};

Work& work() {
    static Work w;
    return w;
}

// Learns the batch's picture paths (the worker reads them first, so the wait is short) and
// forgets descriptions without a picture.
void resolve(Batch& b) {
    if (b.resolved) return;
    b.resolved = true;
    std::vector<std::string> pictures = b.pictures.get();
    std::vector<Entry> kept;
    for (size_t i = 0; i < b.entries.size(); ++i) {
        if (i >= pictures.size() || pictures[i].empty()) continue;
        b.entries[i].picture = std::move(pictures[i]);
        kept.push_back(std::move(b.entries[i]));
    }
    b.entries = std::move(kept);
}

// Batches with nothing left to take: their workers are done or about to be.
void dropFinished() {
    auto& batches = work().batches;
    bool trimmed = false;
    for (auto it = batches.begin(); it != batches.end();) {
        Batch& b = **it;
        if (!b.resolved || !b.entries.empty()) {
            ++it;
            continue;
        }
        if (b.worker.joinable()) b.worker.join();
        trimmed = true;
        it = batches.erase(it);
    }
    // The workers' decoding buffers came from heaps of their own, which keep their pages until
    // trimmed.
    if (trimmed) malloc_trim(0);
}

void stop(Batch& b) {
    if (b.worker.joinable()) {
        b.worker.request_stop();
        b.worker.join();
    }
}

}  // namespace

void PicturePreload::start(std::vector<std::string> atlasXmlPaths) {
    if (pending()) return;
    begin(std::move(atlasXmlPaths));
}

uint64_t PicturePreload::begin(std::vector<std::string> atlasXmlPaths) {
    if (atlasXmlPaths.empty()) return 0;
    Work& w = work();
    auto b = std::make_unique<Batch>();
    b->id = w.next++;
    std::promise<std::vector<std::string>> pictures;
    b->pictures = pictures.get_future();
    std::vector<std::promise<Picture>> jobs(atlasXmlPaths.size());
    for (size_t i = 0; i < atlasXmlPaths.size(); ++i)
        b->entries.push_back({atlasXmlPaths[i], {}, jobs[i].get_future()});
    b->worker = std::jthread([xmls = std::move(atlasXmlPaths), pictures = std::move(pictures),
                              jobs = std::move(jobs)](std::stop_token stop) mutable {
        std::vector<std::string> paths;
        for (const auto& xml : xmls)
            paths.push_back(stop.stop_requested() ? std::string()
                                                  : TextureAtlas::picturePathOf(xml));
        pictures.set_value(paths);
        for (size_t i = 0; i < jobs.size(); ++i) {
            Picture p;
            if (!stop.stop_requested() && !paths[i].empty()) {
                if (auto bitmap = media::PictureCodec::decodeFile(paths[i])) {
                    p.ok = true;
                    p.bitmap = std::move(*bitmap);
                }
            }
            jobs[i].set_value(std::move(p));
        }
    });
    const uint64_t id = b->id;
    w.batches.push_back(std::move(b));
    return id;
}

std::optional<media::Bitmap> PicturePreload::take(const std::string& picturePath) {
    std::optional<media::Bitmap> out;
    for (auto& batch : work().batches) {
        Batch& b = *batch;
        resolve(b);
        auto it = std::find_if(b.entries.begin(), b.entries.end(),
                               [&](const Entry& e) { return e.picture == picturePath; });
        if (it == b.entries.end()) continue;
        // Asked for before the worker is done with it: wait for this one.
        Picture p = it->decoded.get();
        b.entries.erase(it);
        if (p.ok) out = std::move(p.bitmap);
        break;
    }
    dropFinished();
    return out;
}

bool PicturePreload::ready(const std::string& atlasXmlPath) {
    for (auto& b : work().batches)
        for (auto& e : b->entries)
            if (e.xml == atlasXmlPath)
                return e.decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return true;
}

bool PicturePreload::pending() {
    for (auto& b : work().batches) resolve(*b);
    dropFinished();
    return !work().batches.empty();
}

bool PicturePreload::pending(uint64_t batch) {
    return !queued(batch).empty();
}

std::vector<std::string> PicturePreload::queued(uint64_t batch) {
    std::vector<std::string> out;
    for (auto& b : work().batches) {
        if (b->id != batch) continue;
        resolve(*b);
        for (const auto& e : b->entries) out.push_back(e.xml);
    }
    dropFinished();
    return out;
}

void PicturePreload::cancel() {
    for (auto& b : work().batches) stop(*b);
    work().batches.clear();
}

void PicturePreload::cancel(uint64_t batch) {
    auto& batches = work().batches;
    for (auto it = batches.begin(); it != batches.end(); ++it) {
        if ((*it)->id != batch) continue;
        stop(**it);
        batches.erase(it);
        return;
    }
}

}  // namespace engine::render
