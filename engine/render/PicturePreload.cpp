#include "engine/render/PicturePreload.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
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
    std::string xml;
    uint64_t batch = 0;
    // Read from the description by a worker, or by a caller that needs it first; guarded by
    // the work's mutex.
    bool resolved = false;
    bool reading = false;       // a worker is reading it
    bool describeOnly = false;  // no worker decodes its picture
    std::string picture;
    std::size_t bytes = 0;  // decoded, as its file's header tells (0: unknown)
    // What the worker read, for the atlas's loader to take (the frame then parses nothing).
    std::optional<TextureAtlas::Description> description;
    std::promise<Picture> promise;
};

// One future a picture, so a load waits only for its own picture; the workers read every
// description queued, then decode the pictures in the order queued.
struct Work {
    struct Entry {
        std::shared_ptr<Job> job;
        std::future<Picture> picture;
    };
    std::mutex mutex;
    std::condition_variable_any taken;       // a begun picture was taken or let go
    std::deque<std::shared_ptr<Job>> queue;  // not begun by any worker
    std::vector<Entry> pictures;             // queued and not taken
    int running = 0;                         // workers that have not seen the queue empty
    uint64_t nextBatch = 1;
    std::size_t aheadBytes = PicturePreload::AHEAD_BYTES;
    std::atomic<bool> trimming = false;
    std::mutex releaseMutex;
    std::vector<media::Bitmap> released;  // guarded by releaseMutex
    bool releasing = false;               // a releaser takes what is added; guarded too
    // The threads end first (members end in reverse order), before what they use.
    std::jthread trimmer;
    std::jthread releaser;
    std::vector<std::jthread> workers;
};

Work& work() {
    static Work w;
    return w;
}

bool begun(const Work& w, const std::shared_ptr<Job>& job) {
    return !job->describeOnly && std::find(w.queue.begin(), w.queue.end(), job) == w.queue.end();
}

// Under the lock: the pictures a worker began (decoding, or decoded) that nobody took yet.
std::size_t begunUntaken(const Work& w, std::size_t* bytes = nullptr) {
    std::size_t n = 0;
    if (bytes) *bytes = 0;
    for (const auto& e : w.pictures)
        if (begun(w, e.job)) {
            ++n;
            if (bytes) *bytes += e.job->bytes;
        }
    return n;
}

// Under the lock: whether the first picture queued may begin now.
bool roomFor(const Work& w) {
    if (w.queue.empty()) return true;
    std::size_t bytes = 0;
    return begunUntaken(w, &bytes) == 0 || bytes + w.queue.front()->bytes <= w.aheadBytes;
}

// The decoded size of a picture from its file's first bytes; 0 when they do not tell.
std::size_t decodedBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> head(64 * 1024);
    in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
    const auto info = media::PictureCodec::probe(head.data(), std::size_t(in.gcount()));
    return info ? std::size_t(info->width) * std::size_t(info->height) * 4 : 0;
}

// Under the lock: forgets a job that is not begun and not to be taken.
void forget(Work& w, const std::shared_ptr<Job>& job) {
    if (auto q = std::find(w.queue.begin(), w.queue.end(), job); q != w.queue.end())
        w.queue.erase(q);
    std::erase_if(w.pictures, [&](const Work::Entry& e) { return e.job == job; });
    w.taken.notify_all();
}

// Under the lock: records a description and what it names; one without a picture is forgotten.
void settle(Work& w, const std::shared_ptr<Job>& job,
            std::optional<TextureAtlas::Description> description) {
    if (job->resolved) return;
    job->resolved = true;
    if (description) job->picture = TextureAtlas::picturePathOf(job->xml, *description);
    job->description = std::move(description);
    if (job->picture.empty()) forget(w, job);
}

// Reads a description (outside the lock) and records it.
void resolve(Work& w, const std::shared_ptr<Job>& job) {
    auto description = TextureAtlas::describeFile(job->xml);
    const std::string picture =
        description ? TextureAtlas::picturePathOf(job->xml, *description) : std::string();
    const std::size_t bytes = picture.empty() ? 0 : decodedBytes(picture);
    std::lock_guard lock(w.mutex);
    if (!job->resolved) job->bytes = bytes;
    settle(w, job, std::move(description));
    w.taken.notify_all();
}

void runWorker(std::stop_token stop) {
    Work& w = work();
    for (;;) {
        std::shared_ptr<Job> job;
        bool read = false;
        {
            std::unique_lock lock(w.mutex);
            // A picture is decoded only a few ahead of the one taken last: the others would wait
            // in memory beside the textures made of those before them.
            w.taken.wait(lock, stop, [&] {
                return roomFor(w) ||
                       std::any_of(w.pictures.begin(), w.pictures.end(), [](const auto& e) {
                           return !e.job->resolved && !e.job->reading;
                       });
            });
            if (stop.stop_requested()) {
                --w.running;
                return;
            }
            // The descriptions first: a take then finds every queued picture by its path.
            for (const auto& e : w.pictures)
                if (!e.job->resolved && !e.job->reading) {
                    job = e.job;
                    job->reading = read = true;
                    break;
                }
            if (!job) {
                if (w.queue.empty()) {
                    --w.running;
                    return;
                }
                job = std::move(w.queue.front());
                w.queue.pop_front();
            }
        }
        if (read) {
            resolve(w, job);
            continue;
        }
        // Begun, so no caller reads it: one not read yet (its entry taken) is read here.
        if (!job->resolved) resolve(w, job);
        job->promise.set_value(job->picture.empty() ? Picture{} : decode(job->picture));
    }
}

// Reads, in the caller, the descriptions no worker has read yet (a call right after queuing).
void resolveAll(Work& w) {
    std::vector<std::shared_ptr<Job>> unread;
    {
        std::lock_guard lock(w.mutex);
        for (const auto& e : w.pictures)
            if (!e.job->resolved) unread.push_back(e.job);
    }
    for (auto& job : unread) resolve(w, job);
}

std::vector<Work::Entry>::iterator find(Work& w, const std::string& picture) {
    return std::find_if(w.pictures.begin(), w.pictures.end(), [&](const Work::Entry& e) {
        return e.job->resolved && e.job->picture == picture;
    });
}

// A picture not among those read may be named by a description no worker has read yet.
void resolveUnlessKnown(Work& w, const std::string& picture) {
    {
        std::lock_guard lock(w.mutex);
        if (find(w, picture) != w.pictures.end()) return;
    }
    resolveAll(w);
}

uint64_t queue(std::vector<std::string> atlasXmlPaths, bool ownBatch, bool decode = true) {
    Work& w = work();
    std::lock_guard lock(w.mutex);
    const uint64_t batch = ownBatch ? w.nextBatch : 0;
    bool queued = false;
    for (auto& xml : atlasXmlPaths) {
        if (xml.empty() || std::any_of(w.pictures.begin(), w.pictures.end(),
                                       [&](const Work::Entry& e) { return e.job->xml == xml; }))
            continue;
        auto job = std::make_shared<Job>();
        job->xml = std::move(xml);
        job->batch = batch;
        job->describeOnly = !decode;
        w.pictures.push_back({job, job->promise.get_future()});
        if (decode) w.queue.push_back(std::move(job));
        queued = true;
    }
    w.taken.notify_all();
    // Threads that saw the queue empty have ended or are about to: joined before new ones.
    if (w.running == 0) w.workers.clear();
    const auto unread =
        std::size_t(std::count_if(w.pictures.begin(), w.pictures.end(), [](const Work::Entry& e) {
            return e.job->describeOnly && !e.job->resolved;
        }));
    while (w.running < PicturePreload::WORKERS && size_t(w.running) < w.queue.size() + unread) {
        ++w.running;
        w.workers.emplace_back(runWorker);
    }
    if (!ownBatch || !queued) return 0;
    return w.nextBatch++;
}

}  // namespace

void PicturePreload::start(std::vector<std::string> atlasXmlPaths) {
    queue(std::move(atlasXmlPaths), false);
}

uint64_t PicturePreload::begin(std::vector<std::string> atlasXmlPaths) {
    return queue(std::move(atlasXmlPaths), true);
}

void PicturePreload::describe(std::vector<std::string> atlasXmlPaths) {
    queue(std::move(atlasXmlPaths), false, false);
}

bool PicturePreload::takeUndecoded(const std::string& atlasXmlPath) {
    Work& w = work();
    std::lock_guard lock(w.mutex);
    for (auto it = w.pictures.begin(); it != w.pictures.end(); ++it) {
        if (it->job->xml != atlasXmlPath) continue;
        // One queued to be decoded is left to the workers: they decode pictures side by side.
        if (!it->job->describeOnly) return false;
        w.pictures.erase(it);
        w.taken.notify_all();
        return true;
    }
    return false;
}

std::optional<media::Bitmap> PicturePreload::take(const std::string& picturePath) {
    Work& w = work();
    resolveUnlessKnown(w, picturePath);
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
        w.taken.notify_all();
        // Not begun by a worker: decoded here rather than after the pictures queued before it.
        if (auto q = std::find(w.queue.begin(), w.queue.end(), job); q != w.queue.end()) {
            w.queue.erase(q);
            begun = false;
        }
        if (job->describeOnly) begun = false;
        last = w.pictures.empty();
    }
    Picture p = begun ? future.get() : decode(job->picture);
    if (last) trim();
    if (p.ok) return std::optional<media::Bitmap>(std::move(p.bitmap));
    return std::nullopt;
}

bool PicturePreload::has(const std::string& picturePath) {
    Work& w = work();
    resolveUnlessKnown(w, picturePath);
    std::lock_guard lock(w.mutex);
    return find(w, picturePath) != w.pictures.end();
}

bool PicturePreload::ready(const std::string& picturePath) {
    Work& w = work();
    resolveUnlessKnown(w, picturePath);
    std::lock_guard lock(w.mutex);
    auto it = find(w, picturePath);
    return it != w.pictures.end() &&
           it->picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<TextureAtlas::Description> PicturePreload::takeDescription(
    const std::string& atlasXmlPath) {
    Work& w = work();
    std::lock_guard lock(w.mutex);
    std::optional<TextureAtlas::Description> out;
    for (const auto& e : w.pictures)
        if (e.job->xml == atlasXmlPath && e.job->resolved) {
            out.swap(e.job->description);
            break;
        }
    return out;
}

bool PicturePreload::atlasReady(const std::string& atlasXmlPath) {
    Work& w = work();
    std::lock_guard lock(w.mutex);
    for (const auto& e : w.pictures)
        if (e.job->xml == atlasXmlPath)
            return e.job->describeOnly
                       ? e.job->resolved
                       : e.picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return true;
}

std::size_t PicturePreload::decodingAhead() {
    Work& w = work();
    std::lock_guard lock(w.mutex);
    return begunUntaken(w);
}

bool PicturePreload::held() {
    Work& w = work();
    std::lock_guard lock(w.mutex);
    return !roomFor(w);
}

std::size_t PicturePreload::bytesAhead() {
    Work& w = work();
    std::lock_guard lock(w.mutex);
    std::size_t bytes = 0;
    begunUntaken(w, &bytes);
    return bytes;
}

void PicturePreload::limitAhead(std::size_t bytes) {
    Work& w = work();
    {
        std::lock_guard lock(w.mutex);
        w.aheadBytes = bytes ? bytes : AHEAD_BYTES;
    }
    w.taken.notify_all();
}

bool PicturePreload::pending() {
    Work& w = work();
    resolveAll(w);
    std::lock_guard lock(w.mutex);
    return !w.pictures.empty();
}

bool PicturePreload::pending(uint64_t batch) {
    return !queued(batch).empty();
}

std::vector<std::string> PicturePreload::queued(uint64_t batch) {
    Work& w = work();
    resolveAll(w);
    std::vector<std::string> out;
    std::lock_guard lock(w.mutex);
    for (const auto& e : w.pictures)
        if (batch != 0 && e.job->batch == batch) out.push_back(e.job->xml);
    return out;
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

void PicturePreload::drop(const std::string& atlasXmlPath) {
    Work& w = work();
    std::vector<Work::Entry> dropped;
    {
        std::lock_guard lock(w.mutex);
        std::erase_if(w.queue,
                      [&](const std::shared_ptr<Job>& j) { return j->xml == atlasXmlPath; });
        for (auto it = w.pictures.begin(); it != w.pictures.end();) {
            if (it->job->xml != atlasXmlPath) {
                ++it;
                continue;
            }
            dropped.push_back(std::move(*it));
            it = w.pictures.erase(it);
        }
        w.taken.notify_all();
    }
    // A decoded picture is let go off this thread (a big one unmaps for milliseconds); one still
    // decoding is freed by its worker.
    for (auto& e : dropped)
        if (e.picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            release(std::move(e.picture.get().bitmap));
}

void PicturePreload::cancel(uint64_t batch) {
    if (batch == 0) return;
    Work& w = work();
    bool last = false;
    {
        std::lock_guard lock(w.mutex);
        std::erase_if(w.queue, [&](const std::shared_ptr<Job>& j) { return j->batch == batch; });
        const size_t before = w.pictures.size();
        std::erase_if(w.pictures, [&](const Work::Entry& e) { return e.job->batch == batch; });
        last = before > 0 && w.pictures.empty();
        w.taken.notify_all();
    }
    if (last) trim();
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

void PicturePreload::trimHere() {
    malloc_trim(0);
}

void PicturePreload::release(media::Bitmap picture) {
    if (picture.empty()) return;
    Work& w = work();
    std::lock_guard lock(w.releaseMutex);
    w.released.push_back(std::move(picture));
    if (w.releasing) return;
    w.releasing = true;
    // One that said it had nothing left has only to return.
    if (w.releaser.joinable()) w.releaser.join();
    w.releaser = std::jthread([&w] {
        for (;;) {
            std::vector<media::Bitmap> going;
            {
                std::lock_guard lock(w.releaseMutex);
                if (w.released.empty()) {
                    w.releasing = false;
                    return;
                }
                going.swap(w.released);
            }
        }
    });
}

bool PicturePreload::releasing() {
    Work& w = work();
    std::lock_guard lock(w.releaseMutex);
    return w.releasing || !w.released.empty();
}

}  // namespace engine::render
