#include "engine/render/GLLoader.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine::render {

namespace {
// Rows premultiplied and sent at a time: small enough to stay in the cache, and to stop soon.
constexpr std::size_t STRIP_BYTES = 256 * 1024;
using Clock = std::chrono::steady_clock;

// The longest a byte took lately: each step's time, or the last estimate a little less.
void learn(double& nsPerByte, Clock::time_point since, std::size_t bytes) {
    const double took =
        double(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - since).count()) /
        double(std::max<std::size_t>(bytes, 1));
    nsPerByte = std::max(took, nsPerByte * 0.9);
}

// The whole pages of a picture's bytes in [from, to) go back to the system: rows already sent
// are never read again, so a big picture shrinks as its texture grows instead of the two
// standing side by side until the last row is in. Its allocation is freed as usual later.
void letGoOfSent(uint8_t* from, uint8_t* to) {
#ifdef __linux__
    static const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(from) + page - 1) & ~(page - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(to) & ~(page - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
#else
    (void)from;
    (void)to;
#endif
}

void deleteBands(std::vector<GLLoader::Band>& bands) {
    for (const auto& b : bands)
        if (b.id) glDeleteTextures(1, &b.id);
    bands.clear();
}
}  // namespace

struct GLLoader::Job {
    enum class State { Queued, Sending, Sent, Taken, Dropped };
    media::Bitmap picture;
    std::unique_ptr<RowSource> rows;  // instead of the picture
    int bandRows = 0;
    State state = State::Queued;
    std::vector<Band> bands;  // once sent
};

void allocTexture(unsigned id, int width, int height, bool coverage) {
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!coverage) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        return;
    }
    // Premultiplied white of that alpha: every channel reads the one byte kept.
    const GLint swizzle[4] = {GL_RED, GL_RED, GL_RED, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
}

bool premultiplyInto(const uint8_t* rgba, std::size_t pixels, uint8_t* out) {
    bool opaque = true;
    for (std::size_t i = 0; i < pixels * 4; i += 4) {
        unsigned a = rgba[i + 3];
        // Most pixels of a picture are opaque or clear; both come out as the sums below would.
        if (a == 255) {
            std::memcpy(out + i, rgba + i, 4);
            continue;
        }
        opaque = false;
        if (a == 0) {
            std::memset(out + i, 0, 4);
            continue;
        }
        out[i] = static_cast<uint8_t>((rgba[i] * a + 127) / 255);
        out[i + 1] = static_cast<uint8_t>((rgba[i + 1] * a + 127) / 255);
        out[i + 2] = static_cast<uint8_t>((rgba[i + 2] * a + 127) / 255);
        out[i + 3] = static_cast<uint8_t>(a);
    }
    return opaque;
}

GLLoader::GLLoader(std::unique_ptr<GLContext::Shared> context, int maxTextureSize)
    : _context(std::move(context)), _maxTextureSize(maxTextureSize) {}

std::unique_ptr<GLLoader> GLLoader::start(std::unique_ptr<GLContext::Shared> context,
                                          int maxTextureSize, std::string* error) {
    if (!context) return nullptr;
    std::unique_ptr<GLLoader> loader(new GLLoader(std::move(context), maxTextureSize));
    std::promise<bool> up;
    auto isUp = up.get_future();
    loader->_thread = std::thread([l = loader.get(), &up] { l->run(&up); });
    if (!isUp.get()) {
        loader->_thread.join();
        if (error) *error = "the loader's context cannot be made current on its thread";
        return nullptr;
    }
    return loader;
}

GLLoader::~GLLoader() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

GLLoader::JobPtr GLLoader::send(media::Bitmap picture, int bandRows) {
    auto job = std::make_shared<Job>();
    job->picture = std::move(picture);
    return queue(std::move(job), bandRows);
}

GLLoader::JobPtr GLLoader::send(std::unique_ptr<RowSource> rows, int bandRows) {
    auto job = std::make_shared<Job>();
    job->rows = std::move(rows);
    return queue(std::move(job), bandRows);
}

GLLoader::JobPtr GLLoader::queue(JobPtr job, int bandRows) {
    job->bandRows = bandRows;
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(job);
        ++_pending;
    }
    _wake.notify_one();
    return job;
}

bool GLLoader::done(const Job& job) const {
    std::lock_guard lock(_mutex);
    return job.state == Job::State::Sent;
}

int GLLoader::pending() const {
    std::lock_guard lock(_mutex);
    return _pending;
}

std::vector<GLLoader::Band> GLLoader::take(Job& job) {
    std::unique_lock lock(_mutex);
    if (job.state == Job::State::Queued) {
        // Waited for: it goes before the others.
        auto it = std::find_if(_queue.begin(), _queue.end(),
                               [&](const JobPtr& j) { return j.get() == &job; });
        if (it != _queue.end()) {
            JobPtr keep = *it;
            _queue.erase(it);
            _queue.push_front(std::move(keep));
        }
    }
    ++_waitedFor;
    _wake.notify_all();
    _made.wait(lock,
               [&] { return job.state != Job::State::Queued && job.state != Job::State::Sending; });
    --_waitedFor;
    if (job.state != Job::State::Sent) return {};
    job.state = Job::State::Taken;
    std::erase_if(_untaken, [&](const JobPtr& j) { return j.get() == &job; });
    return std::exchange(job.bands, {});
}

void GLLoader::drop(Job& job) {
    std::vector<Band> bands;
    {
        std::lock_guard lock(_mutex);
        switch (job.state) {
            case Job::State::Queued:
                std::erase_if(_queue, [&](const JobPtr& j) { return j.get() == &job; });
                --_pending;
                break;
            case Job::State::Sent:
                std::erase_if(_untaken, [&](const JobPtr& j) { return j.get() == &job; });
                bands = std::exchange(job.bands, {});
                break;
            default:  // being sent: the thread deletes what it made
                break;
        }
        job.state = Job::State::Dropped;
    }
    // The names are shared: deleting them here deletes the loader's textures.
    deleteBands(bands);
}

bool GLLoader::stopped() const {
    std::lock_guard lock(_mutex);
    return _stop;
}

void GLLoader::setPaced(bool paced) {
    {
        std::lock_guard lock(_mutex);
        _paced = paced;
    }
    _wake.notify_all();
}

void GLLoader::frameSent(Clock::time_point nextFrame) {
    {
        std::lock_guard lock(_mutex);
        _between = true;
        _betweenSince = Clock::now();
        _nextFrame = nextFrame;
    }
    _wake.notify_all();
}

void GLLoader::frameBegins() {
    std::lock_guard lock(_mutex);
    _between = false;
}

bool GLLoader::mayWork(const Job& job, std::size_t bytes, bool storage) {
    const double nsPerByte = storage ? _storageNs : job.rows ? _readNs : _rowsNs;
    const auto cost = std::chrono::nanoseconds(int64_t(double(bytes) * nsPerByte));
    std::unique_lock lock(_mutex);
    waitForRoom(lock, cost, &job);
    return !_stop && job.state != Job::State::Dropped;
}

void GLLoader::waitForRoom(std::unique_lock<std::mutex>& lock, std::chrono::nanoseconds cost,
                           const Job* job) {
    _wake.wait(lock, [&] {
        if (_stop || (job && job->state == Job::State::Dropped) || !_paced) return true;
        // The frame's thread waits for a picture: it draws nothing meanwhile. A chore gives way
        // to any picture.
        if (job ? _waitedFor > 0 : !_queue.empty()) return true;
        if (!_between) return false;
        const auto now = Clock::now();
        if (now + cost < _nextFrame) return true;
        // Longer than any wait between frames: begun as the wait begins.
        return cost > _nextFrame - _betweenSince &&
               now - _betweenSince < std::chrono::milliseconds(1);
    });
}

void GLLoader::runBetweenFrames(std::function<void()> chore) {
    {
        std::lock_guard lock(_mutex);
        _chores.push_back(std::move(chore));
    }
    _wake.notify_all();
}

bool GLLoader::runChore(std::unique_lock<std::mutex>& lock) {
    waitForRoom(lock, std::chrono::nanoseconds(int64_t(_choreNs)), nullptr);
    if (_stop || _chores.empty() || !_queue.empty()) return false;
    std::function<void()> chore = std::move(_chores.front());
    _chores.pop_front();
    lock.unlock();
    const auto began = Clock::now();
    chore();
    learn(_choreNs, began, 1);
    lock.lock();
    return true;
}

bool GLLoader::make(Job& job, std::vector<Band>& bands) {
    const media::Bitmap& p = job.picture;
    // A source that cannot be opened leaves the picture without textures.
    if (job.rows && !job.rows->open()) return true;
    const int w = std::max(1, job.rows ? job.rows->width() : p.width());
    const int h = std::max(1, job.rows ? job.rows->height() : p.height());
    const int bandRows = job.bandRows > 0 && job.bandRows < h ? job.bandRows : h;
    const std::size_t rowBytes = std::size_t(w) * 4;
    const int strip = int(std::clamp<std::size_t>(STRIP_BYTES / rowBytes, 1, std::size_t(h)));
    std::vector<uint8_t> buffer(rowBytes * std::size_t(strip));
    std::vector<uint8_t> read(job.rows ? buffer.size() : 0);
    // The sent rows' pages go back a megabyte at a time (each call costs a system call).
    constexpr std::size_t LET_GO_BYTES = 1u << 20;
    uint8_t* sentFrom = job.picture.data();
    for (int top = 0; top < h; top += bandRows) {
        Band b;
        b.width = w;
        b.height = std::min(bandRows, h - top);
        const std::size_t bandBytes = rowBytes * std::size_t(b.height);
        if (!mayWork(job, bandBytes, true)) {
            deleteBands(bands);
            return !stopped();
        }
        glGenTextures(1, &b.id);
        bands.push_back(b);
        if (w > _maxTextureSize || b.height > _maxTextureSize) {
            // Too big for the GPU: the size kept for layout, nothing drawn (as the renderer does).
            allocTexture(b.id, 1, 1);
            std::memset(buffer.data(), 0, 4);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, buffer.data());
            continue;
        }
        const auto made = Clock::now();
        allocTexture(b.id, w, b.height);
        learn(_storageNs, made, bandBytes);
        bool opaque = true;
        for (int row = 0; row < b.height; row += strip) {
            const int n = std::min(strip, b.height - row);
            const std::size_t bytes = rowBytes * std::size_t(n);
            if (!mayWork(job, bytes, false)) {
                deleteBands(bands);
                return !stopped();
            }
            const auto sent = Clock::now();
            const uint8_t* straight = read.data();
            if (!job.rows)
                straight = p.data() + rowBytes * std::size_t(top + row);
            else if (!job.rows->read(read.data(), n)) {
                deleteBands(bands);
                return true;
            }
            opaque =
                premultiplyInto(straight, std::size_t(w) * std::size_t(n), buffer.data()) && opaque;
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, w, n, GL_RGBA, GL_UNSIGNED_BYTE,
                            buffer.data());
            learn(job.rows ? _readNs : _rowsNs, sent, bytes);
            if (!sentFrom) continue;
            uint8_t* sentEnd = job.picture.data() + rowBytes * std::size_t(top + row + n);
            if (std::size_t(sentEnd - sentFrom) >= LET_GO_BYTES) {
                letGoOfSent(sentFrom, sentEnd);
                sentFrom = sentEnd;
            }
        }
        bands.back().opaque = opaque;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    // Complete before the drawing context first binds them.
    glFinish();
    return true;
}

void GLLoader::run(std::promise<bool>* up) {
    if (!_context->makeCurrent()) {
        up->set_value(false);
        return;
    }
    up->set_value(true);
    for (;;) {
        JobPtr job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [&] { return _stop || !_queue.empty() || !_chores.empty(); });
            if (_stop) break;
            // Pictures first: a frame may be waiting for one.
            if (_queue.empty()) {
                runChore(lock);
                continue;
            }
            job = std::move(_queue.front());
            _queue.pop_front();
            job->state = Job::State::Sending;
        }
        std::vector<Band> bands;
        const bool made = make(*job, bands);
        // The pixels are on the GPU: the picture's pages go back here, off the frame's thread.
        job->picture = media::Bitmap();
        job->rows.reset();
        std::unique_lock lock(_mutex);
        --_pending;
        if (!made) break;
        if (job->state == Job::State::Dropped) {
            lock.unlock();
            deleteBands(bands);
            continue;
        }
        job->bands = std::move(bands);
        job->state = Job::State::Sent;
        _untaken.push_back(std::move(job));
        lock.unlock();
        _made.notify_all();
    }
    // What was sent and never taken goes with the loader.
    {
        std::lock_guard lock(_mutex);
        for (auto& j : _untaken) {
            deleteBands(j->bands);
            j->state = Job::State::Dropped;
        }
        _untaken.clear();
    }
    glFinish();
    _context->release();
}

}  // namespace engine::render
