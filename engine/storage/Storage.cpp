/*
 * Keeps named files in one folder, passing saves and deletions to a queue that one background
 * thread works through in order. _mutex guards the queue, the running job, the open group and the
 * failure count, while _cv wakes both that thread and callers waiting in flush(). A save goes from
 * saveFile() through push() and worker() to writeAtomically(); inside a group it collects in
 * _group until the outermost endGroup() queues the lot for commitGroup(). Readers ask pending()
 * first and turn to the disk only when nothing is in flight for the name. The worker reads the
 * write hook without the lock, so set it before queuing the first job.
 */
#include "engine/storage/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace engine::storage {

namespace fs = std::filesystem;

namespace {

constexpr size_t CHUNK = 64 * 1024;
constexpr const char* TMP_SUFFIX = ".tmp";
constexpr const char* DEL_SUFFIX = ".del";

// The process id separates running processes and the counter separates calls within one, so two
// writes of the same name never share a temporary file. The third call in process 1234 gives
// ".1234.2".
std::string uniqueSuffix() {
    static std::atomic<uint64_t> counter{0};
    return "." + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1));
}

// Leaves in done the bytes written even when it fails. For 150000 bytes with no short writes, the
// hook sees 65536, 131072 and 150000; an empty input succeeds without calling it.
bool writeAll(int fd, const uint8_t* p, size_t n, size_t& done,
              const std::function<void(size_t)>& hook) {
    while (n > 0) {
        const size_t step = std::min(n, CHUNK);
        ssize_t w = ::write(fd, p, step);
        if (w < 0) {
            // A signal arrived before anything was written, so p and n are still right and the
            // same step is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write() may take fewer bytes than asked, so the position advances by w rather than by
        // step.
        p += w;
        n -= static_cast<size_t>(w);
        done += static_cast<size_t>(w);
        if (hook) hook(done);
    }
    return true;
}

// A rename is an entry in the directory, and syncing the file alone does not make that entry
// survive a power loss. Best effort: a failure here is not reported, since the new file is already
// in place.
void syncDir(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A group's journal: "PJ01", the number of files, then each file's name (two-byte length) and
// bytes (four-byte length), all big-endian.
constexpr char JOURNAL_MAGIC[4] = {'P', 'J', '0', '1'};

// Emits the highest byte first: 258 in two bytes shifts by 8, then 0, and appends 1, 2.
void putBE(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int s = (bytes - 1) * 8; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// Needs pos <= in.size(), or the unsigned subtraction would wrap; callers keep this by checking a
// length before adding it to pos. On failure pos and v are untouched.
bool getBE(const std::vector<uint8_t>& in, size_t& pos, int bytes, uint64_t& v) {
    if (in.size() - pos < static_cast<size_t>(bytes)) return false;
    v = 0;
    for (int k = 0; k < bytes; ++k) v = v << 8 | in[pos++];
    return true;
}

// One file "a" of 3 bytes takes 4 + 4 + 2 + 1 + 4 + 3 = 18 bytes. A name passed by validName() has
// at most 255 bytes, so its length fits the two-byte field.
std::vector<uint8_t> encodeJournal(
    const std::vector<std::pair<std::string, std::vector<uint8_t>>>& files) {
    std::vector<uint8_t> out(std::begin(JOURNAL_MAGIC), std::end(JOURNAL_MAGIC));
    putBE(out, files.size(), 4);
    for (const auto& [name, bytes] : files) {
        putBE(out, name.size(), 2);
        out.insert(out.end(), name.begin(), name.end());
        putBE(out, bytes.size(), 4);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

// Nothing when the journal is not one of ours or names a file that is not plain.
std::optional<std::vector<std::pair<std::string, std::vector<uint8_t>>>> decodeJournal(
    const std::vector<uint8_t>& in) {
    if (in.size() < 4 ||
        !std::equal(std::begin(JOURNAL_MAGIC), std::end(JOURNAL_MAGIC), in.begin()))
        return std::nullopt;
    size_t pos = 4;
    uint64_t count = 0;
    if (!getBE(in, pos, 4, count)) return std::nullopt;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
    // The count is not used to reserve memory: a damaged, huge value simply ends at the first read
    // that runs out of bytes.
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t len = 0;
        if (!getBE(in, pos, 2, len) || in.size() - pos < len) return std::nullopt;
        std::string name(in.begin() + static_cast<std::ptrdiff_t>(pos),
                         in.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
        // Names are joined to the folder when the journal is replayed, so one like "../x" must be
        // refused here. The checks run left to right, and len now becomes the content length.
        if (!Storage::validName(name) || !getBE(in, pos, 4, len) || in.size() - pos < len)
            return std::nullopt;
        files.emplace_back(
            std::move(name),
            std::vector<uint8_t>(in.begin() + static_cast<std::ptrdiff_t>(pos),
                                 in.begin() + static_cast<std::ptrdiff_t>(pos + len)));
        pos += len;
    }
    // Bytes left over mean the count and the contents disagree. The list is returned only after
    // the whole buffer has parsed, so a damaged journal causes no writes at all.
    if (pos != in.size()) return std::nullopt;
    return files;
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
    // Runs before the background thread exists, hence without the lock. The sweep above spares a
    // finished journal, whose name ends in neither suffix, but removes one still under its
    // temporary name.
    finishJournal();
}

Storage::~Storage() {
    {
        // The last group and _stop are set under one lock, so the worker cannot see the stop flag
        // and quit before the group is queued.
        std::lock_guard lock(_mutex);
        // A group left open is still saved, together.
        if (!_group.empty()) {
            push({Job::Kind::Group, {}, {}, {}, std::move(_group)});
            _group.clear();
        }
        _stop = true;
    }
    _cv.notify_all();
    // The thread finishes what was asked for before it stops: no save is lost at exit.
    if (_thread.joinable()) _thread.join();
}

fs::path Storage::defaultDataDir() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "pelio";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / "pelio";
    }
    return fs::path("pelio-data");
}

// Refusing a leading dot covers "." and "..", and also keeps callers' files apart from the hidden
// temporaries and the journal. A NUL would cut the path short in the system calls.
bool Storage::validName(const std::string& name) {
    if (name.empty() || name.size() > 255 || name[0] == '.') return false;
    return name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

bool Storage::writeAtomically(const fs::path& target, std::span<const uint8_t> bytes,
                              const std::function<void(size_t)>& hook, unsigned mode) {
    const fs::path dir = target.parent_path();
    // In the target's own folder, because rename() cannot cross file systems. "save" becomes
    // something like ".save.1234.0.tmp", which the constructor's sweep recognises by its dot and
    // suffix.
    const fs::path tmp = dir / ("." + target.filename().string() + uniqueSuffix() + TMP_SUFFIX);
    int fd =
        ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) return false;
    size_t done = 0;
    // The contents are synced before the rename; otherwise a power loss could leave the new name
    // on a file whose bytes never reached the disk.
    bool ok = writeAll(fd, bytes.data(), bytes.size(), done, hook) && ::fsync(fd) == 0;
    // close() comes first in the expression so that the descriptor is released even when the write
    // failed, and its own error counts too.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // A bare file name has an empty parent path, which open() would reject; "." names the same
    // folder.
    syncDir(dir.empty() ? fs::path(".") : dir);
    return true;
}

void Storage::finishJournal() {
    const fs::path journal = _dir / JOURNAL;
    std::error_code ec;
    if (!fs::exists(journal, ec)) return;
    // The journal is complete (it is renamed into place whole): what a kill cut short is
    // written again. One that is not ours is dropped.
    std::optional<std::vector<uint8_t>> bytes;
    // When the size cannot be read, file_size() returns the largest value, so the test fails and
    // bytes stays empty.
    if (fs::file_size(journal, ec) <= MAX_READ) {
        std::ifstream in(journal, std::ios::binary);
        bytes.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool ok = true;
    if (auto files = bytes ? decodeJournal(*bytes) : std::nullopt)
        for (const auto& [name, content] : *files) ok = writeAtomically(_dir / name, content) && ok;
    // Kept when a file could not be written, so that the next start tries again.
    if (ok) {
        fs::remove(journal, ec);
        syncDir(_dir);
    }
}

// Runs on the worker with _mutex released. The journal write, the file writes and the unlink must
// keep this order: the journal is what lets a restart complete a half-written group.
bool Storage::commitGroup(const Files& files) {
    std::error_code ec;
    fs::create_directories(_dir, ec);
    const fs::path journal = _dir / JOURNAL;
    // Until the journal is in place nothing of the group is written; after it, all of it is,
    // now or at the next start.
    if (!writeAtomically(journal, encodeJournal(files), _writeHook)) return false;
    bool ok = true;
    for (const auto& [name, bytes] : files)
        ok = writeAtomically(_dir / name, bytes, _writeHook) && ok;
    // Dropped even when a file failed (the disk full): replayed at the next start, it would undo
    // the saves of that file made after it.
    ::unlink(journal.c_str());
    syncDir(_dir);
    return ok;
}

void Storage::beginGroup() {
    std::lock_guard lock(_mutex);
    ++_groupDepth;
}

void Storage::endGroup() {
    {
        std::lock_guard lock(_mutex);
        // Only the outermost call goes on: at depth 2 the count drops to 1 and returns, at depth 1
        // it reaches 0 and queues. An unmatched call is ignored, and a group with no files queues
        // nothing.
        if (_groupDepth == 0 || --_groupDepth > 0 || _group.empty()) return;
        // A single file is already replaced as a whole by its rename, so it needs no journal.
        if (_group.size() == 1)
            push({Job::Kind::Save, _group[0].first, std::move(_group[0].second), {}});
        else
            push({Job::Kind::Group, {}, {}, {}, std::move(_group)});
        _group.clear();
    }
    _cv.notify_all();
}

void Storage::dropFromGroup(const std::string& name) {
    std::erase_if(_group, [&](const auto& f) { return f.first == name; });
}

bool Storage::writeFile(const std::string& name, std::span<const uint8_t> bytes) {
    if (!validName(name)) return false;
    {
        // Written now: the open group's older bytes must not follow it.
        std::lock_guard lock(_mutex);
        dropFromGroup(name);
    }
    // Must be called without _mutex held, as flush() takes it and the worker needs it to finish
    // its jobs.
    flush();  // after the saves asked for before it
    std::error_code ec;
    fs::create_directories(_dir, ec);
    return writeAtomically(_dir / name, bytes, _writeHook);
}

bool Storage::saveFile(const std::string& name, std::vector<uint8_t> bytes) {
    if (!validName(name)) return false;
    {
        std::lock_guard lock(_mutex);
        if (_groupDepth > 0) {
            auto it = std::find_if(_group.begin(), _group.end(),
                                   [&](const auto& f) { return f.first == name; });
            // The last save of a name within a group wins, so a group holds a name at most once.
            if (it != _group.end())
                it->second = std::move(bytes);
            else
                _group.emplace_back(name, std::move(bytes));
            return true;
        }
        push({Job::Kind::Save, name, std::move(bytes), {}});
    }
    _cv.notify_all();
    return true;
}

void Storage::push(Job job) {
    _jobs.push_back(std::move(job));
    // The thread starts with the first job, so a Storage that only reads never has one. It blocks
    // on _mutex until the caller lets go.
    if (!_thread.joinable()) _thread = std::thread([this] { worker(); });
}

// The pointer refers into the group or a job and is valid only while the lock is held, which is
// why readFile() copies the bytes before releasing it.
bool Storage::pending(const std::string& name, const std::vector<uint8_t>*& bytes) const {
    auto in = [&](const Files& files) {
        for (const auto& f : files)
            if (f.first == name) {
                bytes = &f.second;
                return true;
            }
        return false;
    };
    auto about = [&](const Job& job) {
        switch (job.kind) {
            case Job::Kind::Save:
                if (job.name != name) return false;
                bytes = &job.bytes;
                return true;
            case Job::Kind::Remove:
                if (job.name != name) return false;
                bytes = nullptr;
                return true;
            case Job::Kind::Group:
                return in(job.files);
            case Job::Kind::Unlink:
                return false;
        }
        return false;
    };
    // Searched from newest to oldest: the open group, the queue from its back, then the running
    // job. With a save of "a" queued and a removal of "a" behind it, the removal is found first
    // and the file counts as gone.
    if (in(_group)) return true;
    for (auto it = _jobs.rbegin(); it != _jobs.rend(); ++it)
        if (about(*it)) return true;
    return _running && about(*_running);
}

void Storage::flush() {
    std::unique_lock lock(_mutex);
    // An empty queue is not enough, since the worker takes a job off it before doing the work;
    // _running covers that time.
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
        const std::vector<uint8_t>* bytes = nullptr;
        if (pending(name, bytes)) {
            if (!bytes || bytes->size() > maxBytes) return std::nullopt;
            return *bytes;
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
        // out never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 100 and 90
        // bytes read, a further 11 is refused and 10 is accepted.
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
        const std::vector<uint8_t>* bytes = nullptr;
        if (pending(name, bytes)) return bytes != nullptr;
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
        dropFromGroup(name);
        // With nothing queued or running, the file can be renamed away at once and only the unlink
        // is left to the thread. The lock is held throughout, so no save can be queued between the
        // test and the rename.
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
        // _stop alone does not end the loop: the remaining jobs are run first.
        if (_jobs.empty()) return;  // stopping with nothing left
        // The job stays visible to pending() while it runs, so readers get its bytes before the
        // file is in place. Only this thread sets or resets _running, so job remains valid with
        // the lock released.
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
            case Job::Kind::Group:
                ok = commitGroup(job.files);
                break;
        }
        lock.lock();
        // Counts jobs, not files: a group in which two files fail adds one. Failed deletions leave
        // ok true and are not counted.
        if (!ok) ++_failedSaves;
        _running.reset();
        // Wakes flush(), which waits on the same condition variable as this loop.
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
    // create_directories() also returns false when the folder already exists, so its result says
    // little; this test decides.
    if (!fs::is_directory(_photoDir, ec)) return std::nullopt;
    return _photoDir;
}

// Written on the calling thread, past the queue, the groups and the hook, so flush() and
// failedSaves() know nothing of it.
bool Storage::writePhoto(const std::string& name, std::span<const uint8_t> bytes) const {
    if (!validName(name)) return false;
    auto dir = photoDir();
    return dir && writeAtomically(*dir / name, bytes);
}

}  // namespace engine::storage
