#pragma once

// Counts calls to malloc, calloc and realloc of a whole process (operator new comes through
// malloc), into a counter that another process can read: a server run as a child with this in
// LD_PRELOAD counts into the file named by PELIO_BENCH_ALLOC_FILE, which the benchmark maps too.
// Include in exactly one file of a program: it replaces the C allocator's entry points (glibc's
// own allocator does the work). Threads that set bench::malloc_counter::ignored are not counted.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);
}

namespace bench::malloc_counter {

inline constexpr const char* FILE_ENV = "PELIO_BENCH_ALLOC_FILE";

// The counter itself: in the shared file when one is named, else in this process.
inline std::atomic<long> own{0};
inline std::atomic<std::atomic<long>*> shared{nullptr};
inline std::atomic<int> state{0};  // 0 not looked, 1 looking, 2 done
// A preloaded library's thread-locals may take memory on a thread's first use: there, every
// thread counts.
#ifdef PELIO_MALLOC_COUNTER_EVERY_THREAD
inline constexpr bool ignored = false;
#else
inline thread_local bool ignored = false;
#endif

// Maps a counter file (8 bytes, made by the reader); nullptr when it cannot. No allocation.
inline std::atomic<long>* mapFile(const char* path, bool create) {
    int fd = ::open(path, create ? O_RDWR | O_CREAT : O_RDWR, 0600);
    if (fd < 0) return nullptr;
    if (create && ::ftruncate(fd, sizeof(long)) != 0) {
        ::close(fd);
        return nullptr;
    }
    void* p = ::mmap(nullptr, sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    return p == MAP_FAILED ? nullptr : static_cast<std::atomic<long>*>(p);
}

inline std::atomic<long>& counter() {
    if (state.load(std::memory_order_acquire) != 2) {
        int expected = 0;
        if (state.compare_exchange_strong(expected, 1)) {
            if (const char* path = std::getenv(FILE_ENV)) shared = mapFile(path, false);
            state.store(2, std::memory_order_release);
        } else if (expected == 1) {
            return own;  // another thread is looking: its first few calls count here
        }
    }
    std::atomic<long>* s = shared.load(std::memory_order_relaxed);
    return s ? *s : own;
}

inline void count() {
    if (!ignored) counter().fetch_add(1, std::memory_order_relaxed);
}

// What this process has counted so far.
inline long counted() {
    return counter().load(std::memory_order_relaxed);
}

}  // namespace bench::malloc_counter

// A sanitizer brings its own allocator: there, nothing is counted.
#ifndef __SANITIZE_ADDRESS__
extern "C" {
void* malloc(std::size_t n) {
    bench::malloc_counter::count();
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
    bench::malloc_counter::count();
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) {
    bench::malloc_counter::count();
    return __libc_realloc(p, n);
}
void free(void* p) {
    __libc_free(p);
}
}
#endif
