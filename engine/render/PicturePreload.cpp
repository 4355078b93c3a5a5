#include "engine/render/PicturePreload.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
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

Picture decode(const std::string& path) {
    Picture p;
    if (auto b = media::PictureCodec::decodeFile(path)) {
        p.ok = true;
        p.bitmap = std::move(*b);
    }
    return p;
}

struct Job {
    std::string path;
    std::promise<Picture> promise;
};

// One future a picture, so a load waits only for its own picture; the workers take the jobs in
// the order queued.
struct Work {
    struct Entry {
        std::string path;
        std::shared_ptr<Job> job;
        std::future<Picture> picture;
    };
    std::mutex mutex;
    std::deque<std::shared_ptr<Job>> queue;  // not begun by any worker
    std::vector<Entry> pictures;             // queued and not taken
    int running = 0;                         // workers that have not seen the queue empty
    std::atomic<bool> trimming = false;
    // The threads end first (members end in reverse order), before what they use.
    std::jthread trimmer;
    std::vector<std::jthread> workers;
};

Work& work() {
    static Work w;
    return w;
}

void runWorker(std::stop_token stop) {
    Work& w = work();
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::lock_guard lock(w.mutex);
            if (w.queue.empty() || stop.stop_requested()) {
                --w.running;
                return;
            }
            job = std::move(w.queue.front());
            w.queue.pop_front();
        }
        job->promise.set_value(decode(job->path));
    }
}

std::vector<Work::Entry>::iterator find(Work& w, const std::string& path) {
    return std::find_if(w.pictures.begin(), w.pictures.end(),
                        [&](const Work::Entry& e) { return e.path == path; });
}

}  // namespace

void PicturePreload::start(std::vector<std::string> atlasXmlPaths) {
    std::vector<std::string> paths;
    for (const auto& xml : atlasXmlPaths) {
        std::string picture = TextureAtlas::picturePathOf(xml);
        if (!picture.empty()) paths.push_back(std::move(picture));
    }
    Work& w = work();
    std::lock_guard lock(w.mutex);
    for (auto& path : paths) {
        if (find(w, path) != w.pictures.end()) continue;
        auto job = std::make_shared<Job>();
        job->path = path;
        w.pictures.push_back({path, job, job->promise.get_future()});
        w.queue.push_back(std::move(job));
    }
    // Threads that saw the queue empty have ended or are about to: joined before new ones.
    if (w.running == 0) w.workers.clear();
    while (w.running < WORKERS && size_t(w.running) < w.queue.size()) {
        ++w.running;
        w.workers.emplace_back(runWorker);
    }
}

std::optional<media::Bitmap> PicturePreload::take(const std::string& picturePath) {
    Work& w = work();
    std::shared_ptr<Job> job;
    std::future<Picture> future;
    bool begun = true, last = false;
    {
        std::lock_guard lock(w.mutex);
        auto it = find(w, picturePath);
        if (it == w.pictures.end()) return std::nullopt;
        job = it->job;
        future = std::move(it->picture);
        w.pictures.erase(it);
        // Not begun by a worker: decoded here rather than after the pictures queued before it.
        if (auto q = std::find(w.queue.begin(), w.queue.end(), job); q != w.queue.end()) {
            w.queue.erase(q);
            begun = false;
        }
        last = w.pictures.empty();
    }
    Picture p = begun ? future.get() : decode(job->path);
    if (last) trim();
    if (p.ok) return std::optional<media::Bitmap>(std::move(p.bitmap));
    return std::nullopt;
}

bool PicturePreload::has(const std::string& picturePath) {
    Work& w = work();
    std::lock_guard lock(w.mutex);
    return find(w, picturePath) != w.pictures.end();
}

bool PicturePreload::ready(const std::string& picturePath) {
    Work& w = work();
    std::lock_guard lock(w.mutex);
    auto it = find(w, picturePath);
    return it != w.pictures.end() &&
           it->picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool PicturePreload::pending() {
    Work& w = work();
    std::lock_guard lock(w.mutex);
    return !w.pictures.empty();
}

void PicturePreload::cancel() {
    Work& w = work();
    std::vector<std::jthread> workers;
    {
        std::lock_guard lock(w.mutex);
        workers = std::move(w.workers);
        w.workers.clear();
        for (auto& t : workers) t.request_stop();
    }
    workers.clear();  // joined
    std::lock_guard lock(w.mutex);
    w.queue.clear();
    w.pictures.clear();
}

void PicturePreload::trim() {
    Work& w = work();
    // One at a time; a trim asked while one runs is covered by it.
    if (w.trimming.exchange(true)) return;
    if (w.trimmer.joinable()) w.trimmer.join();
    w.trimmer = std::jthread([&w] {
        malloc_trim(0);
        w.trimming = false;
    });
}

}  // namespace engine::render
