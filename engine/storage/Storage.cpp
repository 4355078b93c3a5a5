#include "engine/storage/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace engine::storage {

namespace fs = std::filesystem;

namespace {

constexpr size_t CHUNK = 64 * 1024;
constexpr const char* TMP_SUFFIX = ".tmp";
constexpr const char* DEL_SUFFIX = ".del";

std::string uniqueSuffix() {
    static std::atomic<uint64_t> counter{0};
    return "." + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1));
}

bool writeAll(int fd, const uint8_t* p, size_t n, size_t& done,
              const std::function<void(size_t)>& hook) {
    while (n > 0) {
        const size_t step = std::min(n, CHUNK);
        ssize_t w = ::write(fd, p, step);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
        done += static_cast<size_t>(w);
        if (hook) hook(done);
    }
    return true;
}

void syncDir(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

Storage::Storage(fs::path dir) : _dir(std::move(dir)) {
    std::error_code ec;
    fs::create_directories(_dir, ec);
    // Hidden temporaries are ours: the remains of a write or deletion cut short.
    for (const auto& entry : fs::directory_iterator(_dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.empty() && name[0] == '.' &&
            (endsWith(name, TMP_SUFFIX) || endsWith(name, DEL_SUFFIX))) {
            fs::remove(entry.path(), ec);
        }
    }
}

Storage::~Storage() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _cv.notify_all();
    // The thread finishes what was asked for before it stops: no save is lost at exit.
    if (_thread.joinable()) _thread.join();
}

fs::path Storage::defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "pelio";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / "pelio";
    }
    return fs::path("pelio-data");
}

bool Storage::validName(const std::string& name) {
    if (name.empty() || name.size() > 255 || name[0] == '.') return false;
    return name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

bool Storage::writeAtomically(const fs::path& target, std::span<const uint8_t> bytes,
                              const std::function<void(size_t)>& hook, unsigned mode) {
    const fs::path dir = target.parent_path();
    const fs::path tmp = dir / ("." + target.filename().string() + uniqueSuffix() + TMP_SUFFIX);
    int fd =
        ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) return false;
    size_t done = 0;
    bool ok = writeAll(fd, bytes.data(), bytes.size(), done, hook) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    syncDir(dir.empty() ? fs::path(".") : dir);
    return true;
}

bool Storage::writeFile(const std::string& name, std::span<const uint8_t> bytes) {
    if (!validName(name)) return false;
    flush();  // after the saves asked for before it
    std::error_code ec;
    fs::create_directories(_dir, ec);
    return writeAtomically(_dir / name, bytes, _writeHook);
}

bool Storage::saveFile(const std::string& name, std::vector<uint8_t> bytes) {
    if (!validName(name)) return false;
    {
        std::lock_guard lock(_mutex);
        push({Job::Kind::Save, name, std::move(bytes), {}});
    }
    _cv.notify_all();
    return true;
}

void Storage::push(Job job) {
    _jobs.push_back(std::move(job));
    if (!_thread.joinable()) _thread = std::thread([this] { worker(); });
}

const Storage::Job* Storage::pending(const std::string& name) const {
    for (auto it = _jobs.rbegin(); it != _jobs.rend(); ++it)
        if (it->kind != Job::Kind::Unlink && it->name == name) return &*it;
    if (_running && _running->kind != Job::Kind::Unlink && _running->name == name)
        return &*_running;
    return nullptr;
}

void Storage::flush() {
    std::unique_lock lock(_mutex);
    _cv.wait(lock, [this] { return _jobs.empty() && !_running; });
}

int Storage::failedSaves() const {
    std::lock_guard lock(_mutex);
    return _failedSaves;
}

std::optional<std::vector<uint8_t>> Storage::readFile(const std::string& name,
                                                      size_t maxBytes) const {
    if (!validName(name)) return std::nullopt;
    {
        // What is still on its way to the disk is what a reader sees.
        std::lock_guard lock(_mutex);
        if (const Job* job = pending(name)) {
            if (job->kind != Job::Kind::Save || job->bytes.size() > maxBytes) return std::nullopt;
            return job->bytes;
        }
    }
    const fs::path path = _dir / name;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<uint8_t> out;
    uint8_t buf[CHUNK];
    for (;;) {
        ssize_t r = ::read(fd, buf, sizeof buf);
        if (r < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (r == 0) break;
        if (static_cast<size_t>(r) > maxBytes - out.size()) {
            ::close(fd);
            return std::nullopt;
        }
        out.insert(out.end(), buf, buf + r);
    }
    ::close(fd);
    return out;
}

bool Storage::exists(const std::string& name) const {
    if (!validName(name)) return false;
    {
        std::lock_guard lock(_mutex);
        if (const Job* job = pending(name)) return job->kind == Job::Kind::Save;
    }
    std::error_code ec;
    return fs::is_regular_file(_dir / name, ec);
}

bool Storage::moveAside(const std::string& name, fs::path& doomed) const {
    // The rename is what makes the deletion safe against later saves of the same name: from here
    // on only the moved-aside file is ever unlinked.
    doomed = _dir / ("." + name + uniqueSuffix() + DEL_SUFFIX);
    return ::rename((_dir / name).c_str(), doomed.c_str()) == 0;
}

void Storage::removeFile(const std::string& name) {
    if (!exists(name)) return;
    {
        std::lock_guard lock(_mutex);
        if (!_jobs.empty() || _running) {
            // Behind the saves still on their way, which would otherwise bring the file back.
            push({Job::Kind::Remove, name, {}, {}});
        } else {
            fs::path doomed;
            if (!moveAside(name, doomed)) return;
            push({Job::Kind::Unlink, {}, {}, std::move(doomed)});
        }
    }
    _cv.notify_all();
}

void Storage::worker() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _cv.wait(lock, [this] { return _stop || !_jobs.empty(); });
        if (_jobs.empty()) return;  // stopping with nothing left
        _running = std::move(_jobs.front());
        _jobs.pop_front();
        const Job& job = *_running;
        lock.unlock();
        bool ok = true;
        switch (job.kind) {
            case Job::Kind::Save: {
                std::error_code ec;
                fs::create_directories(_dir, ec);
                ok = writeAtomically(_dir / job.name, job.bytes, _writeHook);
                break;
            }
            case Job::Kind::Remove: {
                fs::path doomed;
                if (moveAside(job.name, doomed)) ::unlink(doomed.c_str());
                break;
            }
            case Job::Kind::Unlink:
                ::unlink(job.path.c_str());
                break;
        }
        lock.lock();
        if (!ok) ++_failedSaves;
        _running.reset();
        _cv.notify_all();
    }
}

std::vector<std::string> Storage::listFolder(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::error_code ec2;
        if (!entry.is_regular_file(ec2)) continue;
        std::string name = entry.path().filename().string();
        if (!name.empty() && name[0] != '.') names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<fs::path> Storage::photoDir() const {
    if (_photoDir.empty()) return std::nullopt;
    std::error_code ec;
    fs::create_directories(_photoDir, ec);
    if (!fs::is_directory(_photoDir, ec)) return std::nullopt;
    return _photoDir;
}

bool Storage::writePhoto(const std::string& name, std::span<const uint8_t> bytes) const {
    if (!validName(name)) return false;
    auto dir = photoDir();
    return dir && writeAtomically(*dir / name, bytes);
}

}  // namespace engine::storage
