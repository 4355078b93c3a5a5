#pragma once

// How long the threads of this process were kept waiting for a CPU: the scheduler's own count
// of the time each spent runnable but not running (/proc/self/task/*/schedstat, second field).
// A frame in which one of the rasteriser's threads waited milliseconds was delayed by whatever
// else the machine ran on its CPU, not by what the frame drew.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

class CpuWaits {
  public:
    CpuWaits() { rescan(); }
    ~CpuWaits() { closeAll(); }
    CpuWaits(const CpuWaits&) = delete;
    CpuWaits& operator=(const CpuWaits&) = delete;

    // The longest any thread waited since the last call (or since it was first seen), in
    // milliseconds. Threads started since the last look are found every RESCAN calls.
    double longestSinceLast() {
        if (++_calls % RESCAN == 0) rescan();
        long long longest = 0;
        for (Thread& t : _threads) {
            const long long w = waited(t.fd);
            if (w < 0) continue;
            if (t.waited >= 0 && w - t.waited > longest) longest = w - t.waited;
            t.waited = w;
        }
        return double(longest) / 1e6;
    }

  private:
    static constexpr int RESCAN = 60;
    struct Thread {
        std::string id;
        int fd = -1;
        long long waited = -1;  // nanoseconds, as last read
    };

    static long long waited(int fd) {
        char buf[128];
        const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
        if (n <= 0) return -1;
        buf[n] = 0;
        char* end = nullptr;
        std::strtoll(buf, &end, 10);  // time on the CPU
        if (end == buf) return -1;
        return std::strtoll(end, nullptr, 10);
    }

    void rescan() {
        std::vector<Thread> found;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator("/proc/self/task", ec)) {
            Thread t;
            t.id = e.path().filename().string();
            for (Thread& old : _threads)
                if (old.id == t.id) std::swap(t, old);
            if (t.fd < 0) t.fd = ::open((e.path() / "schedstat").c_str(), O_RDONLY | O_CLOEXEC);
            if (t.fd >= 0) found.push_back(std::move(t));
        }
        closeAll();
        _threads = std::move(found);
    }

    void closeAll() {
        for (Thread& t : _threads)
            if (t.fd >= 0) ::close(t.fd);
        _threads.clear();
    }

    std::vector<Thread> _threads;
    long long _calls = 0;
};

}  // namespace bench
